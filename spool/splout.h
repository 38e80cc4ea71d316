#pragma once

#include "ginterface.h"
#include "pagespool_global.h"
#include "spldoc.h"
#include "spljobinfo.h"

#include <QByteArray>
#include <QImage>

#include <memory>

class CSpool;
class QPainter;

// Forwards the page numbers a document reports to the CSpool that owns the view.
class PAGESPOOL_EXPORT SplGdiEvent : public GdiEvent
{
public:
    explicit SplGdiEvent(CSpool *owner) : m_owner(owner) {}
    void Event(long kind, long value) override;

private:
    CSpool *m_owner;
};

// The view of a page document: it owns the document, maps document coordinates (0.01 mm, pages
// stacked) to device pixels and paints pages, through a cached image unless told otherwise.
class PAGESPOOL_EXPORT SplOut : public GInterface
{
public:
    enum BufferMode { SplBmpBufferOff = 0, SplBmpBufferOn = 1 };

    explicit SplOut(CSpool *owner);
    ~SplOut() override;

    void TransformPoint(GPoint *p) const override;
    void ReTransformPoint(GPoint *p) const override;
    void FitPage() override;
    void ComputeViewBounds() override;
    int SetCurrentPage(long n) override;

    void ScrollToPage(long n);
    int PageCount(long *count) const;
    GdiEmf *Page(int index);
    SplDoc *Document() { return m_doc.get(); }
    int ErasePage(int index);
    int FileOperation(const QString &path, int mode);
    // Paints the current page (or all pages) into the target rectangle of the painter.
    void Paint(QPainter *dc, const EmfRectL *target, int width, bool allPages);
    // How often the document itself was drawn (the cached image spares the others).
    int DocumentPaints() const { return m_documentPaints; }

    SplJobInfo jobInfo;
    quint32 pageColor = 0xFFFFFF;
    quint32 fillColor = 0xFFFFFF;
    long bufferMode = SplBmpBufferOn;
    QByteArray printerName = "QpfPrinter";

private:
    SplGdiEvent m_events;
    std::unique_ptr<SplDoc> m_doc;
    const GdiEmf *m_remembered = nullptr;
    QImage m_cache;
    GPoint m_paintOrigin;
    int m_documentPaints = 0;
};
