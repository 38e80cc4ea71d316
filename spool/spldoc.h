#pragma once

#include "gdiemf.h"
#include "pagespool_global.h"
#include "splfonttable.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <list>

class GMatrix;
class QBrush;
class QIODevice;
class QPainter;
class SplOut;

// Receives the number of every page a document reads or writes.
class PAGESPOOL_EXPORT GdiEvent
{
public:
    virtual ~GdiEvent() = default;
    virtual void Event(long kind, long value) = 0;
};

// A page document: the pages of one print job or one page-document file, laid out top to bottom,
// and the fonts its text uses.
class PAGESPOOL_EXPORT SplDoc
{
    Q_DECLARE_TR_FUNCTIONS(SplDoc)

public:
    enum { CurrentVersion = 4 };
    enum SerializeMode { ReadFile = 1, WriteFile = 2, ReadHeader = 3 };

    explicit SplDoc(GdiEvent *sink = nullptr, SplOut *view = nullptr);
    ~SplDoc();
    SplDoc(const SplDoc &) = delete;
    SplDoc &operator=(const SplDoc &) = delete;

    // Deletes every page (detaching the handles on them) and every font (uninstalling it).
    void Clear();
    int PageCount() const { return int(m_pages.size()); }
    GdiEmf *GetPage(int index);
    const GdiEmf *GetPage(int index) const;
    GdiEmf &AppendPage();
    int ErasePage(int index);
    int GetPageRect(EmfRectL *rect, int index, int mode) const;
    // Gives page i the position (0, sum of the heights of the pages before it).
    void LayoutPages();
    std::list<GdiEmf> &Pages() { return m_pages; }
    void Paint(QPainter *painter, const QRect *clip, const GMatrix &pageToDevice, const QBrush *background,
               int centringWidth, bool allPages, int pageIndex);
    int WritePageAsEmf(int index, const QString &path);
    // Mode 0: Windows-1252 lines; any other mode: UTF-16 with a byte order mark.
    int WriteText(const QString &path, int mode);
    int InsertFromFile(const QString &path, int first, int count, int position);
    void AddViewFlags(long flags);

    // The page-document file. Reading answers 0 (and leaves no pages) at the first count, length
    // or offset that does not fit the file; LastError says which.
    int SerializeFile(const QString &path, int mode);
    int Serialize(QIODevice *device, int mode);
    QString LastError() const { return m_lastError; }

    // Print jobs of the virtual printer, read from its spool folder.
    int ReadSpoolJob(int index, const QByteArray &printer);
    // The next whole metafile in bytes [start, end); false when there is none.
    static bool FindEmfHeader(const QByteArray &bytes, qint64 start, qint64 end, qint64 *offset,
                              EmfHeader *header);
    int ReadEmfRange(const QByteArray &bytes, qint64 start, qint64 end);
    GdiEmf *AppendPageFromEmf(const char *bytes, qint64 size);

    // The symbol translation flag of the document's text.
    bool FirstFontFlag() const { return fonts.FirstFontFlag(); }
    // After a print job or a file was read: collects the characters each font shows and embeds and
    // installs the fonts the way the document's format version asks.
    void PrepareFonts(bool printJob);

    SplFontTable fonts;
    qint32 version = CurrentVersion;
    GMatrix *matrix = nullptr; // not owned: the transform of the current paint or read
    GdiEvent *sink = nullptr;  // not owned
    SplOut *view = nullptr;    // not owned: the view that owns this document

private:
    bool Read(const QByteArray &bytes);
    bool Write(QIODevice *device);
    bool ReadSpoolNt(int jobId, const QString &folder);
    bool ReadSpool9x(int jobId, const QString &folder);
    void Report(long page);
    void LogSkippedRecords(const GdiEmf &page);

    // A list, so that page handles keep pointing at their pages while others come and go.
    std::list<GdiEmf> m_pages;
    QString m_lastError;
    // Record kinds a paint could not draw reach the message log once in a document's life.
    bool m_skipsLogged = false;
};
