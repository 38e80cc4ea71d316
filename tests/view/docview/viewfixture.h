#pragma once

#include "docviewbase.h"
#include "scrollarea.h"

#include <QProgressBar>
#include <QSignalSpy>
#include <memory>

class TileManager;

namespace DocTest {

// A document view with its protected state open to the tests.
class TestView : public DocViewBase
{
public:
    explicit TestView(ScrollArea *area) : DocViewBase(nullptr, area, false, false, false) {}

    TileManager *Standard() const { return m_pStandardTiles; }
    TileManager *Temp() const { return m_pTempTiles; }
    TileManager *Overlay() const { return m_pOverlayTiles; }
    QList<QSize> PageSizes() const { return m_lstPageSizes; }
    int LoadedPage() const { return m_iLoadedPage; }
    QByteArray Tag() const { return m_baScaleText; }
    void SetTag(const QByteArray &tag) { m_baScaleText = tag; }
    void SetLoadedPage(int page) { m_iLoadedPage = page; }
    void SetPrintPreparing(bool preparing) { m_bPrintPreparing = preparing; }
    bool Uniform() const { return m_bUniformPages; }
    QString PostponedOpen() const { return m_strPostponedOpen; }
    QString PostponedLoaded() const { return m_strPostponedLoaded; }
    void SetZone(const ZoneInfo &zone) { m_Zone = zone; }
    int ContentWidth() const { return m_iContentWidth; }
    int ContentHeight() const { return m_iContentHeight; }
    bool ErrorOffered() const { return m_errorOffered; }
    void RefuseErrors(bool refuse) { m_refuseErrors = refuse; }
    void SetPageWheel(bool on) { m_bPageWheel = on; }
    QProgressBar *ViewProgress() const { return m_pViewProgress; }

    bool SetErrorString(const QString &message, int window) override
    {
        m_errorOffered = true;
        return m_refuseErrors ? false : DocViewBase::SetErrorString(message, window);
    }

private:
    bool m_errorOffered = false;
    bool m_refuseErrors = false;
};

// A shown scroll area of a fixed size with a view inside.
struct ShownView
{
    explicit ShownView(const QSize &size = QSize(640, 480), bool show = true);
    ~ShownView();

    // Opens the file and waits until its first page is loaded and painted.
    bool Open(const QString &file);
    // Waits until no tile arrived for quietMs.
    void Settle(int quietMs = 400);
    // True when the standard tiles cover the visible rectangle (in page-image coordinates).
    bool TilesCoverVisible();
    bool WaitCovered();

    std::unique_ptr<ScrollArea> area;
    TestView *view;
    QSignalSpy tiles;
    QSignalSpy pages;
    bool exposed = false;
};

} // namespace DocTest
