#include "nolutestsupport.h"

#include "dozdelayedupdater.h"

#include <QElapsedTimer>
#include <QSignalSpy>

class TestDozDelayedUpdater : public QObject
{
    Q_OBJECT
private slots:
    void burstGivesOneUpdate();
    void disabledRequestIsReplayed();
    void droppedRequests_data();
    void droppedRequests();
    void executeNow();
};

void TestDozDelayedUpdater::burstGivesOneUpdate()
{
    DozDelayedUpdater updater;
    QCOMPARE(updater.UpdateDelay(), 50u);
    // Room for a loaded machine: requests 20 ms apart must never let a countdown run out.
    updater.SetUpdateDelay(150);
    QSignalSpy spy(&updater, &DozDelayedUpdater::onDelayedUpdate);
    QElapsedTimer sinceLast;
    for (int i = 0; i < 3; ++i) {
        if (i > 0)
            QTest::qWait(20);
        updater.ScheduleUpdate();
        sinceLast.start();
    }
    QVERIFY(spy.wait(1000));
    // The countdown restarts with every request, so the one update comes a full delay after the last
    // (coarse timers may fire up to 5 % early); without the restart it would come 40 ms sooner.
    QVERIFY2(sinceLast.elapsed() >= 135, qPrintable(QString::number(sinceLast.elapsed())));
    QTest::qWait(200);
    QCOMPARE(spy.count(), 1);
}

void TestDozDelayedUpdater::disabledRequestIsReplayed()
{
    DozDelayedUpdater updater;
    updater.SetUpdateDelay(10);
    QSignalSpy spy(&updater, &DozDelayedUpdater::onDelayedUpdate);
    updater.SetEnabled(false);
    updater.ScheduleUpdate();
    QTest::qWait(40);
    QCOMPARE(spy.count(), 0);
    updater.SetEnabled(true);
    QVERIFY(spy.wait(1000));
    // The pending request was used up: enabling again starts nothing.
    updater.SetEnabled(false);
    updater.SetEnabled(true);
    QTest::qWait(60);
    QCOMPARE(spy.count(), 1);
}

void TestDozDelayedUpdater::droppedRequests_data()
{
    QTest::addColumn<bool>("byReset");
    QTest::newRow("switched off while counting down") << false;
    QTest::newRow("reset") << true;
}

void TestDozDelayedUpdater::droppedRequests()
{
    QFETCH(bool, byReset);
    DozDelayedUpdater updater;
    updater.SetUpdateDelay(10);
    QSignalSpy spy(&updater, &DozDelayedUpdater::onDelayedUpdate);
    updater.ScheduleUpdate();
    if (byReset) {
        updater.Reset();
    } else {
        updater.SetEnabled(false);
        updater.SetEnabled(true);
    }
    QTest::qWait(60);
    QCOMPARE(spy.count(), 0);
}

void TestDozDelayedUpdater::executeNow()
{
    DozDelayedUpdater updater;
    updater.SetUpdateDelay(10);
    QSignalSpy spy(&updater, &DozDelayedUpdater::onDelayedUpdate);
    updater.SetEnabled(false);
    updater.ExecuteUpdateNow();
    QCOMPARE(spy.count(), 0);
    updater.SetEnabled(true);
    updater.ScheduleUpdate();
    updater.ExecuteUpdateNow();
    QCOMPARE(spy.count(), 1);
    // The running countdown was stopped by the immediate update.
    QTest::qWait(60);
    QCOMPARE(spy.count(), 1);
}

NOLU_TEST_MAIN(TestDozDelayedUpdater)
#include "tst_dozdelayedupdater.moc"
