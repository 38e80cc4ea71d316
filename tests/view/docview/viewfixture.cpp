#include "viewfixture.h"

#include "tileinfo.h"
#include "tilemanager.h"
#include "vadthread.h"

#include <QElapsedTimer>
#include <QMutexLocker>
#include <QRegion>
#include <QtTest>

namespace DocTest {

ShownView::ShownView(const QSize &size, bool show)
    : area(new ScrollArea), view(new TestView(area.get())), tiles(view->GetVadThread(), &VadThread::TileReady),
      pages(view->GetVadThread(), &VadThread::PageLoaded)
{
    area->setWidget(view);
    area->resize(size);
    if (show) {
        area->show();
        exposed = QTest::qWaitForWindowExposed(area.get());
    }
}

ShownView::~ShownView() = default;

bool ShownView::Open(const QString &file)
{
    view->OpenFile(file, false);
    if (!QTest::qWaitFor([this] { return view->LoadedPage() > 0 && !view->CurrentFile().isEmpty(); }, 20000))
        return false;
    return WaitCovered();
}

void ShownView::Settle(int quietMs)
{
    int count = -1;
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 20000) {
        count = tiles.count();
        QTest::qWait(quietMs);
        if (tiles.count() == count)
            return;
    }
}

bool ShownView::TilesCoverVisible()
{
    const QRect visible = view->VisibleRect().translated(-view->XShift(), -view->YShift());
    QRegion covered;
    QMutexLocker locker(view->Standard()->Mutex());
    QMap<int, TileInfo *> copy;
    view->Standard()->CopyTilesTo(copy);
    for (const TileInfo *tile : qAsConst(copy))
        covered += tile->rect;
    return !visible.isEmpty() && QRegion(visible).subtracted(covered).isEmpty();
}

bool ShownView::WaitCovered()
{
    return QTest::qWaitFor([this] { return TilesCoverVisible(); }, 20000);
}

} // namespace DocTest
