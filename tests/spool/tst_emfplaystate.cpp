#include "emfplaystate.h"
#include "emfrecords.h"
#include "nolutestsupport.h"

#include <cmath>

Q_DECLARE_METATYPE(GPoint)

class TestEmfPlayState : public QObject
{
    Q_OBJECT
private slots:
    void restoreLevels_data();
    void restoreLevels();
    void restoreBringsBackTheFont();
    void worldTransformModes_data();
    void worldTransformModes();
    void zeroExtentsNeverDivideByZero();
    void pageMatrixAppliesWorldMappingThenPage();
    void fontSelection();
    void copiedStatesReferToTheirOwnTable();
};

namespace {
EmfXform xform(float m11, float m12, float m21, float m22, float dx, float dy)
{
    EmfXform x;
    x.eM11 = m11;
    x.eM12 = m12;
    x.eM21 = m21;
    x.eM22 = m22;
    x.eDx = dx;
    x.eDy = dy;
    return x;
}

bool near(const GPoint &a, const GPoint &b)
{
    return std::fabs(a.x - b.x) < 1e-6 && std::fabs(a.y - b.y) < 1e-6;
}
} // namespace

void TestEmfPlayState::restoreLevels_data()
{
    QTest::addColumn<int>("saves");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("states");
    QTest::addColumn<quint32>("align"); // alignment of the state in force afterwards
    // State k (from 0) carries alignment k, set right after the k-th save.
    QTest::newRow("-1 after one save") << 1 << -1 << 1 << 0u;
    QTest::newRow("-2 after three saves") << 3 << -2 << 2 << 1u;
    QTest::newRow("-3 after three saves") << 3 << -3 << 1 << 0u;
    // A level naming no saved state is ignored: the current state stays in force.
    QTest::newRow("more levels than saved") << 2 << -5 << 3 << 2u;
    QTest::newRow("lowest level") << 2 << int(0x80000000) << 3 << 2u;
    QTest::newRow("only one state") << 0 << -1 << 1 << 0u;
    QTest::newRow("absolute 1 restores the first save") << 3 << 1 << 1 << 0u;
    QTest::newRow("absolute 2 restores the second save") << 3 << 2 << 2 << 1u;
    QTest::newRow("absolute level equal to saves") << 3 << 3 << 3 << 2u;
    QTest::newRow("absolute beyond saves") << 3 << 4 << 4 << 3u;
    QTest::newRow("absolute far beyond saves") << 3 << 9 << 4 << 3u;
    QTest::newRow("absolute 1 without a save") << 0 << 1 << 1 << 0u;
    QTest::newRow("zero") << 2 << 0 << 3 << 2u;
}

void TestEmfPlayState::restoreLevels()
{
    QFETCH(int, saves);
    QFETCH(int, level);
    QFETCH(int, states);
    QFETCH(quint32, align);
    EmfPlayState s;
    s.ResetDcStates(nullptr);
    for (int k = 1; k <= saves; ++k) {
        s.SaveDcState();
        s.SetTextAlignment(quint32(k));
    }
    s.RestoreDcState(level);
    QCOMPARE(s.StateCount(), states);
    QCOMPARE(s.TextAlignment(), align);
}

void TestEmfPlayState::restoreBringsBackTheFont()
{
    EmfPlayState s;
    s.ResetDcStates(nullptr);
    auto *arial = reinterpret_cast<SplFont *>(0x10);
    auto *times = reinterpret_cast<SplFont *>(0x20);
    s.SetObject(1, arial, -40, 0);
    s.SetObject(2, times, -20, 0);
    s.SelectObjectEntry(1);
    s.SaveDcState();
    s.SelectObjectEntry(2);
    QCOMPARE(s.CurrentFont(), times);
    s.RestoreDcState(-1);
    QCOMPARE(s.CurrentFont(), arial);
}

void TestEmfPlayState::worldTransformModes_data()
{
    QTest::addColumn<quint32>("mode");
    QTest::addColumn<GPoint>("expected"); // where (1, 0) lands
    // Current world: scale 2; the record: move by (10, 0).
    QTest::newRow("identity whatever the transform") << 1u << GPoint(1, 0);
    QTest::newRow("record first, then current") << 2u << GPoint(22, 0);
    QTest::newRow("current first, then record") << 3u << GPoint(12, 0);
    QTest::newRow("replace") << 4u << GPoint(11, 0);
    QTest::newRow("unknown mode changes nothing") << 7u << GPoint(2, 0);
}

void TestEmfPlayState::worldTransformModes()
{
    QFETCH(quint32, mode);
    QFETCH(GPoint, expected);
    EmfPlayState s;
    s.ResetDcStates(nullptr);
    s.SetWorldMatrix(xform(2, 0, 0, 2, 0, 0));
    s.ModifyWorldMatrix(xform(1, 0, 0, 1, 10, 0), mode);
    double x = 1, y = 0;
    s.TransformByWorld(&x, &y);
    QVERIFY2(near(GPoint(x, y), expected), qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
}

void TestEmfPlayState::zeroExtentsNeverDivideByZero()
{
    EmfPlayState s;
    s.SetWindowExtent(0, 100);
    s.SetViewportExtent(50, 0);
    const EmfDcState &st = s.CurrentDcState();
    QCOMPARE(st.windowExtX, 1);
    QCOMPARE(st.viewportExtY, 1);
    const GMatrix m = EmfPlayState::MappingMatrix(st);
    QVERIFY(std::isfinite(m.m11) && std::isfinite(m.m22));
}

void TestEmfPlayState::pageMatrixAppliesWorldMappingThenPage()
{
    EmfPlayState s;
    s.ResetDcStates(nullptr);
    s.SetWindowOrigin(100, 0);
    s.SetWindowExtent(1000, 1000);
    s.SetViewportExtent(500, 500);
    s.SetViewportOrigin(7, 0);
    s.pageMatrix = GMatrix(10, 0, 0, 10, 0, 0);
    // Logical (300, 0): window-to-viewport gives (300 - 100) / 2 + 7 = 107, the page scale 1070.
    QVERIFY(near(s.PageMatrix().TransformPoint(GPoint(300, 0)), GPoint(1070, 0)));
    s.SetWorldMatrix(xform(1, 0, 0, 1, 100, 0));
    double x = 300, y = 0;
    s.TransformByWorld(&x, &y);
    QVERIFY(near(s.PageMatrix().TransformPoint(GPoint(x, y)), GPoint(1570, 0)));
}

void TestEmfPlayState::fontSelection()
{
    EmfPlayState s;
    s.ResetDcStates(nullptr);
    auto *font = reinterpret_cast<SplFont *>(0x10);
    s.SetObject(3, font, -40, 900);
    s.SelectObjectEntry(3);
    QCOMPARE(s.CurrentFont(), font);
    s.SelectObjectEntry(0x8000000Du); // a stock font
    QCOMPARE(s.CurrentFont(), font);
    s.SetObject(4, nullptr, 0, 0); // a pen
    s.SelectObjectEntry(4);
    QCOMPARE(s.CurrentFont(), font);
    s.SetObject(3, nullptr, 0, 0); // a pen created at the font's index
    QCOMPARE(s.CurrentFont(), static_cast<SplFont *>(nullptr));
}

void TestEmfPlayState::copiedStatesReferToTheirOwnTable()
{
    auto *font = reinterpret_cast<SplFont *>(0x10);
    auto copy = std::make_unique<EmfPlayState>();
    {
        EmfPlayState source;
        source.ResetDcStates(nullptr);
        source.SetObject(5, font, -12, 0);
        source.SelectObjectEntry(5);
        source.SaveDcState();
        source.SetTextAlignment(24);
        copy->CopyDcStates(source);
    }
    QCOMPARE(copy->StateCount(), 2);
    QCOMPARE(copy->TextAlignment(), 24u);
    QCOMPARE(copy->CurrentFont(), font);
    QCOMPARE(copy->CurrentDcState().font, copy->FindObject(5));
}

NOLU_TEST_MAIN(TestEmfPlayState)
#include "tst_emfplaystate.moc"
