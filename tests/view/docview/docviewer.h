#pragma once

#include "pageinfo.h"
#include "vadthread.h"

#include <QMap>
#include <QSignalSpy>

class QWidget;

namespace DocTest {

const int kWindow = 101;
const int kWait = 20000;

// Reports of the worker reach a spy as they are emitted, maybe before a wait would begin: this
// waits until the spy holds count reports and lets what was queued before them arrive.
bool WaitForCount(QSignalSpy &spy, int count);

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
    QSignalSpy loaded;
    QSignalSpy pageLoaded;
    QSignalSpy failed;
    QSignalSpy errors;
    QSignalSpy progress;
};

} // namespace DocTest
