#include "nolutestsupport.h"

#include "dozcronjob.h"
#include "dozcronjobmanager.h"

#include <QDialog>
#include <QSignalSpy>
#include <QTimer>

namespace {
class CountingJob : public DozCronJob
{
public:
    explicit CountingJob(const QUuid &id = QUuid::createUuid()) : m_id(id) {}
    QUuid Id() const override { return m_id; }
    QString Description() const override { return QStringLiteral("counting"); }
    bool WantsExecutionNow() const override { return wantsNow; }
    bool Execute() override
    {
        ++runs;
        return result;
    }
    bool LoadSettings() override
    {
        ++loads;
        return true;
    }

    int runs = 0;
    int loads = 0;
    bool wantsNow = false;
    bool result = true;

private:
    QUuid m_id;
};

// A clock the test moves by hand.
struct ManualClock
{
    QDateTime now = QDateTime(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC);
    DozCronJobManager::Clock function()
    {
        return [this] { return now; };
    }
};

void tick(DozCronJobManager &manager)
{
    QVERIFY(QMetaObject::invokeMethod(&manager, "OnTimer"));
}
} // namespace

class TestDozCronJobManager : public QObject
{
    Q_OBJECT
private slots:
    void dueOnlyAfterMoreThanTheInterval_data();
    void dueOnlyAfterMoreThanTheInterval();
    void runsAcrossMidnight();
    void firstCheckAndWantsNow();
    void disabledJobIsCheckedButNeverRuns();
    void failedJobWaitsForNextInterval();
    void skipsWhileModalDialogIsOpen();
    void realTimerRunsDueJob();
    void registry();
};

void TestDozCronJobManager::dueOnlyAfterMoreThanTheInterval_data()
{
    QTest::addColumn<int>("elapsedMs");
    QTest::addColumn<int>("expectedRuns");
    QTest::newRow("before") << 999 << 0;
    QTest::newRow("exactly the interval") << 1000 << 0;
    QTest::newRow("just after") << 1001 << 1;
}

void TestDozCronJobManager::dueOnlyAfterMoreThanTheInterval()
{
    QFETCH(int, elapsedMs);
    QFETCH(int, expectedRuns);
    ManualClock clock;
    DozCronJobManager manager;
    manager.SetClock(clock.function());
    auto *job = new CountingJob;
    job->SetInterval(1000);
    manager.AddJob(job, true);
    manager.Initialize();
    QCOMPARE(job->runs, 0);
    clock.now = clock.now.addMSecs(elapsedMs);
    tick(manager);
    QCOMPARE(job->runs, expectedRuns);
    QCOMPARE(job->LastCheck(), clock.now);
    QCOMPARE(manager.NextExecutionTime(*job),
             expectedRuns ? clock.now.addMSecs(1000) : clock.now.addMSecs(1000 - elapsedMs));
    manager.Shutdown();
}

void TestDozCronJobManager::runsAcrossMidnight()
{
    ManualClock clock;
    clock.now = QDateTime(QDate(2026, 3, 1), QTime(23, 59, 30), Qt::UTC);
    DozCronJobManager manager;
    manager.SetClock(clock.function());
    auto *job = new CountingJob;
    job->SetInterval(60000);
    job->SetExecuteOnFirstCheck(true);
    manager.AddJob(job, true);
    manager.Initialize();
    QCOMPARE(job->runs, 1);
    clock.now = clock.now.addSecs(61); // 00:00:31 the next day
    tick(manager);
    QCOMPARE(job->runs, 2);
    manager.Shutdown();
}

void TestDozCronJobManager::firstCheckAndWantsNow()
{
    ManualClock clock;
    DozCronJobManager manager;
    manager.SetClock(clock.function());
    auto *first = new CountingJob;
    first->SetExecuteOnFirstCheck(true);
    auto *plain = new CountingJob;
    auto *eager = new CountingJob;
    eager->wantsNow = true;
    manager.AddJob(first, true);
    manager.AddJob(plain, true);
    manager.AddJob(eager, true);
    QSignalSpy executed(&manager, &DozCronJobManager::onJobExecuted);
    manager.Initialize();
    QCOMPARE(first->runs, 1);
    QCOMPARE(plain->runs, 0);
    QCOMPARE(eager->runs, 1);
    QCOMPARE(executed.count(), 2);
    // Execute on first check does not repeat; wanting to run now does.
    tick(manager);
    QCOMPARE(first->runs, 1);
    QCOMPARE(eager->runs, 2);
    manager.Shutdown();
}

void TestDozCronJobManager::disabledJobIsCheckedButNeverRuns()
{
    ManualClock clock;
    DozCronJobManager manager;
    manager.SetClock(clock.function());
    auto *job = new CountingJob;
    job->SetEnabled(false);
    job->wantsNow = true;
    job->SetInterval(10);
    manager.AddJob(job, true);
    manager.Initialize();
    for (int i = 0; i < 3; ++i) {
        clock.now = clock.now.addSecs(1);
        tick(manager);
        QCOMPARE(job->LastCheck(), clock.now);
    }
    QCOMPARE(job->runs, 0);
    manager.Shutdown();
}

void TestDozCronJobManager::failedJobWaitsForNextInterval()
{
    ManualClock clock;
    DozCronJobManager manager;
    manager.SetClock(clock.function());
    auto *job = new CountingJob;
    job->result = false;
    job->SetInterval(1000);
    manager.AddJob(job, true);
    manager.Initialize();
    clock.now = clock.now.addMSecs(1500);
    tick(manager);
    QCOMPARE(job->runs, 1);
    QCOMPARE(job->LastExecution(), clock.now);
    clock.now = clock.now.addMSecs(500);
    tick(manager);
    QCOMPARE(job->runs, 1);
    manager.Shutdown();
}

void TestDozCronJobManager::skipsWhileModalDialogIsOpen()
{
    ManualClock clock;
    DozCronJobManager manager;
    manager.SetClock(clock.function());
    auto *job = new CountingJob;
    job->SetInterval(1000);
    manager.AddJob(job, true);
    manager.Initialize();
    clock.now = clock.now.addSecs(5);

    QDialog dialog;
    int runsWhileOpen = -1;
    QTimer::singleShot(0, &dialog, [&] {
        tick(manager);
        tick(manager);
        runsWhileOpen = job->runs;
        dialog.reject();
    });
    dialog.exec();
    QCOMPARE(runsWhileOpen, 0);
    tick(manager);
    QCOMPARE(job->runs, 1);
    manager.Shutdown();
}

void TestDozCronJobManager::realTimerRunsDueJob()
{
    DozCronJobManager manager;
    auto *job = new CountingJob;
    job->SetInterval(100);
    manager.AddJob(job, true);
    manager.Initialize();
    QTRY_COMPARE_WITH_TIMEOUT(job->runs, 1, 3000);
    manager.Shutdown();
}

void TestDozCronJobManager::registry()
{
    DozCronJobManager manager;
    QSignalSpy added(&manager, &DozCronJobManager::onJobAdded);
    QSignalSpy removed(&manager, &DozCronJobManager::onJobRemoved);
    const QUuid id = QUuid::createUuid();
    CountingJob shared(id);
    manager.AddJob(&shared, false);
    manager.AddJob(&shared, false);
    QCOMPARE(shared.loads, 2);
    QCOMPARE(added.count(), 2);
    QCOMPARE(manager.FindJobById(id), &shared);
    QCOMPARE(manager.FindJobById(QUuid::createUuid()), nullptr);
    manager.RemoveJob(&shared);
    QCOMPARE(removed.count(), 1);
    QVERIFY(manager.Jobs().isEmpty());
    QCOMPARE(manager.FindJobById(id), nullptr);
}

NOLU_TEST_MAIN(TestDozCronJobManager)
#include "tst_dozcronjobmanager.moc"
