#include "docviewer.h"

#include "kitstub.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>

namespace DocTest {

bool WaitForCount(QSignalSpy &spy, int count)
{
    QElapsedTimer timer;
    timer.start();
    while (spy.count() < count && timer.elapsed() < kWait)
        QTest::qWait(10);
    // What the job handed over before its report is queued already: let it arrive.
    QCoreApplication::sendPostedEvents();
    return spy.count() >= count;
}

Viewer::Viewer(QWidget *view)
    : thread(nullptr, &pages, view), loaded(&thread, &VadThread::FileLoaded),
      pageLoaded(&thread, &VadThread::PageLoaded), failed(&thread, &VadThread::OperationFailed),
      errors(&thread, &VadThread::SetErrorString), progress(&thread, &VadThread::SetProgressValueEx)
{
    thread.SetKit(KitStub::Table());
}

Viewer::~Viewer()
{
    thread.CloseFile();
}

bool Viewer::Open(const QString &file)
{
    const int before = loaded.count();
    thread.LoadFileAsync(file, kWindow, 1);
    return WaitForCount(loaded, before + 1);
}

} // namespace DocTest
