#pragma once

#include "actionshelperbase.h"
#include "docviewbase.h"
#include "scrollarea.h"

#include <QEvent>
#include <QProgressBar>
#include <QProgressDialog>
#include <QStringList>
#include <QSignalSpy>
#include <memory>

class TileManager;

namespace DocTest {

// A document view with its protected state open to the tests.
class TestView : public DocViewBase
{
public:
    explicit TestView(ScrollArea *area, bool actions = false, bool contextMenu = false)
        : DocViewBase(nullptr, area, actions, false, contextMenu)
    {
    }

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
    ZoneInfo Zone() const { return m_Zone; }
    bool PaintEnabled() const { return m_bPaintEnabled; }
    bool SearchPending() const { return m_bScrollToHit || m_iRequestedPage != m_iLoadedPage; }
    bool BookmarkPending() const { return m_bBookmarkPending; }
    int HitPage() const { return m_iHitPage; }
    int RequestedPage() const { return m_iRequestedPage; }
    QProgressDialog *SearchProgress() const { return m_pSearchProgress; }
    // Replaces the view's actions; the view takes the new ones.
    void SetActions(ActionsHelperBase *actions)
    {
        delete m_pActions;
        m_pActions = actions;
    }
    void SetCurrentPage(int page) { m_currentPage = page; }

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
    explicit ShownView(const QSize &size = QSize(640, 480), bool show = true, bool actions = false,
                       bool contextMenu = false);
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

// Answers the message boxes that come up while it lives with the given button, in order, and
// keeps their texts; a box beyond the list is answered with the last button.
class BoxAnswers : public QObject
{
public:
    explicit BoxAnswers(const QList<int> &buttons);
    QStringList texts;

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    QList<int> m_buttons;
};

// Sends a mouse event to the widget with the cursor placed at the position first.
void SendMouse(QWidget *widget, QEvent::Type type, const QPoint &pos, Qt::MouseButton button,
               Qt::MouseButtons buttons);

} // namespace DocTest
