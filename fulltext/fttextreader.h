#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// Turns a source file into words with their page and position. A line that, trimmed, reads
// "nolu_mark_pdf_page_<n>" starts page n and is not indexed; text before the first marker is
// page 1. A word is a maximal run of letters or digits, lower-cased and cut to 64 characters;
// positions count from 0 per page, continuing when a page's marker appears again.
class FtTextReader
{
public:
    using WordSink = std::function<void(int page, int position, const QString &word)>;

    static constexpr int MaxWordLength = 64;

    // Reads and splits a file by its kind (".htm" without markup, ".doc" by printable runs).
    static bool ReadFile(const QString &path, const WordSink &sink);
    static void SplitText(const QString &text, const WordSink &sink);

    // UTF-8 when the bytes are valid UTF-8, otherwise Windows-1252.
    static QString Decode(const QByteArray &bytes);
    static QString StripHtml(const QString &html);
    // Runs of three or more printable 8-bit characters, one per line.
    static QByteArray PrintableRuns(const QByteArray &bytes);
};
