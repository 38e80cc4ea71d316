// Work in a guarded child: its result comes back, and its faults, its hunger for memory and its
// endless loops end the child only.
#include "guardedchild.h"
#include "nolutestsupport.h"

#include <QElapsedTimer>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <vector>


using Work = std::function<bool(QByteArray &)>;
Q_DECLARE_METATYPE(Work)
Q_DECLARE_METATYPE(Guard::ChildOutcome)

class TestGuardedChild : public QObject
{
    Q_OBJECT
private slots:
    void resultComesBack();
    void outcomes_data();
    void outcomes();
};

namespace {


Guard::ChildLimits smallLimits()
{
    Guard::ChildLimits limits;
    limits.extraMemoryBytes = qint64(64) << 20;
    limits.timeoutMs = 1500;
    limits.maxResultBytes = qint64(1) << 20;
    return limits;
}

} // namespace

void TestGuardedChild::resultComesBack()
{
    // More than a pipe holds at once, so parent and child take turns.
    QByteArray expected;
    for (int i = 0; i < 200000; ++i)
        expected += char('a' + i % 26);
    QByteArray result("stale");
    const auto outcome = Guard::RunInChild(
        [&expected](QByteArray &out) {
            out = expected;
            return true;
        },
        smallLimits(), &result);
    QCOMPARE(outcome, Guard::ChildOutcome::Done);
    QCOMPARE(result, expected);
}

void TestGuardedChild::outcomes_data()
{
    QTest::addColumn<Work>("work");
    QTest::addColumn<Guard::ChildOutcome>("outcome");
    QTest::newRow("work fails") << Work([](QByteArray &out) {
        out = "partial";
        return false;
    }) << Guard::ChildOutcome::Refused;
    QTest::newRow("fault") << Work([](QByteArray &) {
        std::raise(SIGSEGV);
        return true;
    }) << Guard::ChildOutcome::Crashed;
    QTest::newRow("abort") << Work([](QByteArray &) -> bool { std::abort(); }) << Guard::ChildOutcome::Crashed;
    QTest::newRow("memory beyond the limit") << Work([](QByteArray &) {
        // Touched block by block until the data limit stops it; like most libraries, the work
        // cannot go on without the memory (under AddressSanitizer the allocator ends it first).
        std::vector<char *> blocks;
        for (int i = 0; i < 64; ++i) {
            char *block = static_cast<char *>(std::malloc(size_t(16) << 20));
            if (!block)
                std::abort();
            std::memset(block, 1, size_t(16) << 20);
            blocks.push_back(block);
        }
        return true;
    }) << Guard::ChildOutcome::Crashed;
    QTest::newRow("endless loop") << Work([](QByteArray &) {
        for (volatile bool spin = true; spin;) {
        }
        return true;
    }) << Guard::ChildOutcome::OutOfTime;
    QTest::newRow("result beyond the limit") << Work([](QByteArray &out) {
        out = QByteArray(2 << 20, 'x');
        return true;
    }) << Guard::ChildOutcome::Crashed;
}

void TestGuardedChild::outcomes()
{
    QFETCH(Work, work);
    QFETCH(Guard::ChildOutcome, outcome);
    QByteArray result("stale");
    QElapsedTimer clock;
    clock.start();
    // Only the endless loop is meant to meet the time limit; a child that dies otherwise may take
    // longer than that on a busy machine (a sanitizer writes its report before the end).
    Guard::ChildLimits limits = smallLimits();
    if (outcome != Guard::ChildOutcome::OutOfTime)
        limits.timeoutMs = 15000;
    QCOMPARE(Guard::RunInChild(work, limits, &result), outcome);
    QVERIFY(result.isEmpty());
    QVERIFY(clock.elapsed() < 20000);
}

NOLU_TEST_MAIN(TestGuardedChild)
#include "tst_guardedchild.moc"
