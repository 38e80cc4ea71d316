#pragma once

#include "nolu_view_global.h"
#include "rectf.h"

#include <QThread>

class DocViewBase;

// The print job of a document view. Until printing exists no job is ever prepared.
class NOLU_VIEW_EXPORT PrintHelper : public QThread
{
    Q_OBJECT
public:
    explicit PrintHelper(DocViewBase *view);

    bool PrepareJob(const RectF &region);
    bool NeedsRegionSelection() const { return false; }
    void SetPrintRegion(const RectF &region) { m_region = region; }
    void StartPrinting();
    int WindowId() const { return -1; }
    void Retranslate() {}

    RectF m_region;
    bool m_reload = false;

signals:
    void PrintFinished(const QString &text);
};
