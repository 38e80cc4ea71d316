#pragma once

#include "pagespool_global.h"

#include <memory>

class CSplPage;
class CSplRect;
class QPainter;
class SplOut;
struct SplJobInfo;

enum SplBmpBuffer { SplBmpBufferOff = 0, SplBmpBufferOn = 1 };
enum SplWriteTextMode { SplWriteTextAnsi = 0, SplWriteTextUnicode = 1 };
enum SplMarkRectMode { SplMarkRectIntersect = 1, SplMarkRectFlow = 2 };

// Receives the view's print job description.
struct PAGESPOOL_EXPORT CSplJob
{
    void *reserved = nullptr;
    SplJobInfo *info = nullptr;
};

// One open page document with its view: loading, painting, coordinates, page handles and writing.
// Every operation answers 0 on success and 1 when it cannot act (a null argument, or no view);
// failures of loads and writes show in the values read back, as the document's users expect.
// Paths are in the file system's 8-bit encoding.
class PAGESPOOL_EXPORT CSpool
{
public:
    using Callback = void (*)(long);

    CSpool();
    virtual ~CSpool();
    CSpool(const CSpool &) = delete;
    CSpool &operator=(const CSpool &) = delete;

    virtual long get_Build(char *buffer, long size);
    virtual long get_PrinterName(char *buffer, long size);
    virtual long put_PrinterName(const char *name);
    virtual long SetSystemFont(const char *face);
    virtual long SetInitColor(unsigned long color);
    virtual long Insert(const char *path, long first, long count, long position);
    virtual long ErasePage(long index);
    virtual long get_BitmapBuffer(SplBmpBuffer *mode);
    virtual long put_BitmapBuffer(SplBmpBuffer mode);
    virtual long RetransformRect(CSplRect *rect);
    virtual long TransformRect(CSplRect *rect);
    virtual long get_Pages(long *count);
    virtual long GetFmfPageCount(const char *path, long *count);
    virtual long GetPage(long index, CSplPage *page);
    virtual long WriteAsEmf(const char *base);
    virtual long WriteText(const char *path, SplWriteTextMode mode);
    virtual long GetJobInfo(CSplJob *job);
    virtual long SetJobA(long index);
    virtual long Transform(double *x, double *y);
    virtual long ReTransform(double *x, double *y);
    virtual long KillJob(long index);
    virtual long ReadFmf(const char *path);
    virtual long WriteFmf(const char *path);
    virtual long get_CurrentPage(long *index);
    virtual long put_CurrentPage(long index);
    virtual long Paint(QPainter *dc, CSplRect *target, int width);
    virtual long Paint(QPainter *dc, CSplRect *target, CSplRect *source, int width, bool allPages);
    virtual long ReadJob(long index);
    virtual long get_CurrentJobs(long *count);
    virtual long SetScale(double scale);
    virtual long GetScale(double &scale);

    static long get_TtfPath(char *buffer, long size);
    static long put_TtfPath(const char *path);

    void SetCallback(Callback callback) { m_callback = callback; }
    void FireCallback(long value);
    // The view behind the document (for the spool document helper and tests).
    SplOut *View() const { return m_view.get(); }

private:
    // A fresh view that keeps the printer name and device context of the old one.
    void NewView();

    Callback m_callback = nullptr;
    std::unique_ptr<SplOut> m_view;
    long m_busy = 0;
};
