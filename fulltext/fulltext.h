#pragma once

// Full-text index of the text files in registered folders: words with their page positions,
// kept in a Firebird database. A plain handle interface; texts are 8-bit.
//
// Query semantics: the query is split into terms at blanks, tabs, CR and LF; inside a term "*"
// stands for any run of characters within one word, and a term holding other separators than
// blanks is cut into words as the indexed text is. One term: every occurrence of a matching word
// is a hit. Several terms form a phrase: a hit is a position at which consecutive words of one
// page match the terms in order. A file matches when it has a hit; matches are numbered by the
// order in which the files entered the index, and each has one page entry per hit, ascending.

#include "fulltext_global.h"

#include <string>
#include <vector>

typedef int FTHANDLE;
// Runs on the caller's thread, inside CreateIndex or Search. The message follows the installed
// translation of the library's catalogue ":/fulltext/fulltext_de.qm" and is in the file-name encoding.
typedef void (*FTPROGRESS)(int handle, const char *message, int percent);

enum FtStatus {
    FT_OK = 0,
    FT_INVALID_HANDLE = 1,
    FT_INVALID_ARGUMENT = 2,
    FT_CANNOT_CREATE = 3,
    FT_CANNOT_OPEN = 4,
    FT_NOT_OPEN = 5,
    FT_DB_ERROR = 6,
    FT_NO_SUCH_MATCH = 7,
    FT_BUFFER_TOO_SMALL = 8,
    FT_IO_ERROR = 9
};

// A new handle, or 0 when none can be made.
FULLTEXT_EXPORT FTHANDLE CreateHnd();
FULLTEXT_EXPORT int DestroyHnd(FTHANDLE handle);
// Status of the last call on the handle; FT_INVALID_HANDLE for an unknown handle.
FULLTEXT_EXPORT int LastOpStatus(FTHANDLE handle);

// Registers a folder (scanned without descending); "\" becomes "/" and a trailing "/" is added.
FULLTEXT_EXPORT int AddDirectory(FTHANDLE handle, const char *folder, int unused = 0);
// Builds the index from the files of the registered folders matching one of the ";"-separated
// patterns. With update set and the index present, the index is extended: files already listed
// are not read again. The index is built in a new file that replaces the old one only on success.
// length 0 means the path runs up to its terminating zero.
FULLTEXT_EXPORT int CreateIndex(FTHANDLE handle, const char *indexPath, int length, const char *patterns,
                                FTPROGRESS progress, int update);
// Opens an index for reading; an index of another format counts as no index (FT_CANNOT_OPEN).
FULLTEXT_EXPORT int OpenIndex(FTHANDLE handle, const char *indexPath, int length);
// Searches the open index. With a filter only the named files are searched: names longer than
// four characters are compared with the file-name part of the indexed files, case-insensitively;
// shorter names are ignored. option is reserved (0).
FULLTEXT_EXPORT int Search(FTHANDLE handle, const char *query, int length, int option, int *matchCount,
                           FTPROGRESS progress, const std::vector<std::string> *fileFilter);
// Copies match number n's stored file name (at most size characters, then a zero byte, so the
// buffer needs size + 1 bytes) and appends its pages. Fails without touching the buffer when the
// name does not fit or the number is out of range.
FULLTEXT_EXPORT int GetMatch(FTHANDLE handle, int n, char *buffer, int size, std::vector<int> *pages);
FULLTEXT_EXPORT int CloseIndex(FTHANDLE handle);
