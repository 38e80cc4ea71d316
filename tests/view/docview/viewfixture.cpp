#include "viewfixture.h"

#include "tileinfo.h"
#include "tilemanager.h"
#include "vadthread.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QMouseEvent>
#include <QMutexLocker>
#include <QRegion>
#include <QtTest>

namespace DocTest {

ShownView::ShownView(const QSize &size, bool show, bool actions, bool contextMenu)
    : area(new ScrollArea), view(new TestView(area.get(), actions, contextMenu)), tiles(view->GetVadThread(), &VadThread::TileReady),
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

BoxAnswers::BoxAnswers(const QList<int> &buttons) : m_buttons(buttons)
{
    startTimer(20);
}

void BoxAnswers::timerEvent(QTimerEvent *)
{
    const QWidgetList widgets = QApplication::topLevelWidgets();
    for (QWidget *widget : widgets) {
        auto *box = qobject_cast<QMessageBox *>(widget);
        if (!box || !box->isVisible())
            continue;
        texts << box->text();
        const int button = m_buttons.size() > 1 ? m_buttons.takeFirst() : m_buttons.value(0, QMessageBox::Ok);
        if (QAbstractButton *target = box->button(QMessageBox::StandardButton(button)))
            target->click();
        else
            box->reject();
        return;
    }
}

void SendMouse(QWidget *widget, QEvent::Type type, const QPoint &pos, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    QCursor::setPos(widget->mapToGlobal(pos));
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

} // namespace DocTest
