#pragma once

#include "nolu_view_global.h"
#include "rectf.h"

#include <QThread>

class DocViewBase;

// The print job of a document view. Until printing exists its print dialog is always cancelled,
// so no job ever starts.
class NOLU_VIEW_EXPORT PrintHelper : public QThread
{
    Q_OBJECT
public:
    explicit PrintHelper(DocViewBase *view);

    // Stores the view's y scale as print scale and the region (page coordinates, divided by 100
    // for a spool page document); true when the print dialog was accepted.
    virtual bool PrepareJob(const RectF &region);
    virtual bool NeedsRegionSelection() const { return false; }
    // The placed region, divided by 100 for a spool page document.
    virtual void SetPrintRegion(const RectF &region);
    virtual void StartPrinting();
    virtual int WindowId() const { return -1; }
    virtual void Retranslate() {}
    double PrintScale() const { return m_printScale; }

    RectF m_region;
    bool m_reload = false;

signals:
    void PrintFinished(const QString &text);

protected:
    // The region in the job's units: a spool page document's hundredths become its own units.
    RectF JobRegion(const RectF &region) const;

    DocViewBase *m_view;
    double m_printScale = 1.0;
};
