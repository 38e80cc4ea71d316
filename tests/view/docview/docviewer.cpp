#include "docviewer.h"

#include "kitstub.h"

#include <QElapsedTimer>
#include <QTest>

namespace DocTest {

bool WaitForCount(QSignalSpy &spy, int count)
{
    QElapsedTimer timer;
    timer.start();
    while (spy.count() < count && timer.elapsed() < kWait)
        QTest::qWait(10);
    return spy.count() >= count;
}

Reports::Reports(VadThread *thread)
{
    connect(thread, &VadThread::SetProgressValueEx, this, &Reports::SetProgressValueEx);
    connect(thread, &VadThread::SetErrorString, this, &Reports::SetErrorString);
    connect(thread, &VadThread::OperationFailed, this, &Reports::OperationFailed);
    connect(thread, &VadThread::FileLoaded, this, &Reports::FileLoaded);
    connect(thread, &VadThread::PageLoaded, this, &Reports::PageLoaded);
}

Viewer::Viewer(QWidget *view)
    : thread(nullptr, &pages, view), reports(&thread), loaded(&reports, &Reports::FileLoaded),
      pageLoaded(&reports, &Reports::PageLoaded), failed(&reports, &Reports::OperationFailed),
      errors(&reports, &Reports::SetErrorString), progress(&reports, &Reports::SetProgressValueEx)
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
