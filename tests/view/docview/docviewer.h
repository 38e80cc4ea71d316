#pragma once

#include "pageinfo.h"
#include "vadthread.h"

#include <QMap>
#include <QSignalSpy>

class QWidget;

namespace DocTest {

const int kWindow = 101;
const int kWait = 20000;

// Waits until the spy holds count reports; a report may have arrived before the wait begins.
bool WaitForCount(QSignalSpy &spy, int count);

// The thread's reports, received in the test's thread as a view receives them (queued when the
// worker or the kit emits them), so that the spies are only ever touched there.
class Reports : public QObject
{
    Q_OBJECT
public:
    explicit Reports(VadThread *thread);

signals:
    void SetProgressValueEx(int iWindowID, int iPercent);
    void SetErrorString(const QString &strMessage, int iWindowID);
    void OperationFailed(const QString &strMessage, int iWindowID);
    void FileLoaded(const QString &strFile);
    void PageLoaded(int iPage);
};

// A rendering thread as a view holds it: its page records, spies on its reports, and the kit
// called through the recording wrapper.
struct Viewer
{
    explicit Viewer(QWidget *view = nullptr);
    ~Viewer();

    // Opens the file at page 1 and waits for the report.
    bool Open(const QString &file);

    QMap<int, PageInfo> pages;
    VadThread thread;
    Reports reports;
    QSignalSpy loaded;
    QSignalSpy pageLoaded;
    QSignalSpy failed;
    QSignalSpy errors;
    QSignalSpy progress;
};

} // namespace DocTest
