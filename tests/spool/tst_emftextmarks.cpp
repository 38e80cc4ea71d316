#include "emfrecords.h"
#include "gdiemftxt.h"
#include "nolutestsupport.h"

using Ranges = QList<QPair<int, int>>;
Q_DECLARE_METATYPE(Ranges)
Q_DECLARE_METATYPE(EmfTxtInside)

class TestEmfTextMarks : public QObject
{
    Q_OBJECT
private slots:
    void merging_data();
    void merging();
    void mergedPiecesKeepTheirFlags();
    void resetAndCount();
    void combinedMark_data();
    void combinedMark();
    void undrawnRunHasNoGeometry();
    void boxMatching_data();
    void boxMatching();
    void hitTestFindsTheFirstCell();
};

namespace {
// A run of n characters, each a 10 x 20 cell side by side from x = 0, built as the first draw
// builds them (baseline cells: corner 0 at the bottom left).
GdiEmfTxt runOf(int n, double y = 100)
{
    GdiEmfTxt run;
    run.text = QString(n, QLatin1Char('x'));
    for (int i = 0; i < n; ++i) {
        const double x = 10.0 * i;
        run.frames.push_back(GPoint(x, y));
        run.frames.push_back(GPoint(x + 10, y));
        run.frames.push_back(GPoint(x + 10, y - 20));
        run.frames.push_back(GPoint(x, y - 20));
    }
    return run;
}

Ranges rangesOf(const GdiEmfTxt &run, int layer)
{
    Ranges out;
    EmfTxtInside r;
    for (int i = 0; run.GetMark(layer, i, &r); ++i)
        out.append({r.start, r.end});
    return out;
}
} // namespace

void TestEmfTextMarks::merging_data()
{
    QTest::addColumn<Ranges>("marks");
    QTest::addColumn<Ranges>("expected");
    QTest::newRow("overlap at the end") << Ranges{{2, 5}, {4, 8}} << Ranges{{2, 3}, {4, 8}};
    QTest::newRow("covering all") << Ranges{{2, 5}, {4, 8}, {0, 9}} << Ranges{{0, 9}};
    QTest::newRow("inside an older range") << Ranges{{0, 9}, {3, 4}} << Ranges{{0, 2}, {3, 4}, {5, 9}};
    QTest::newRow("overlap at the start") << Ranges{{2, 9}, {0, 3}} << Ranges{{0, 3}, {4, 9}};
    QTest::newRow("apart") << Ranges{{5, 6}, {0, 1}} << Ranges{{0, 1}, {5, 6}};
    QTest::newRow("bridging two") << Ranges{{0, 3}, {6, 9}, {2, 7}} << Ranges{{0, 1}, {2, 7}, {8, 9}};
    QTest::newRow("same range twice") << Ranges{{3, 4}, {3, 4}} << Ranges{{3, 4}};
}

void TestEmfTextMarks::merging()
{
    QFETCH(Ranges, marks);
    QFETCH(Ranges, expected);
    GdiEmfTxt run = runOf(10);
    int flags = 1;
    for (const auto &m : marks)
        run.Mark(EmfTxtInside(m.first, m.second, flags++ * 2), 0);
    QCOMPARE(rangesOf(run, 0), expected);
}

void TestEmfTextMarks::mergedPiecesKeepTheirFlags()
{
    GdiEmfTxt run = runOf(10);
    run.Mark(EmfTxtInside(0, 9, EmfTxtInside::Bold), 0);
    run.Mark(EmfTxtInside(3, 4, EmfTxtInside::UseTextColor, 0, 0xFF), 0);
    EmfTxtInside r;
    QVERIFY(run.GetMark(0, 0, &r));
    QCOMPARE(r.flags, qint32(EmfTxtInside::Bold));
    QVERIFY(run.GetMark(0, 1, &r));
    QCOMPARE(r.flags, qint32(EmfTxtInside::UseTextColor));
    QCOMPARE(r.textColor, 0xFFu);
    QVERIFY(run.GetMark(0, 2, &r));
    QCOMPARE(r.flags, qint32(EmfTxtInside::Bold));
    QVERIFY(!run.GetMark(0, 3, &r));
}

void TestEmfTextMarks::resetAndCount()
{
    GdiEmfTxt run = runOf(10);
    run.Mark(EmfTxtInside(0, 1), 0);
    run.Mark(EmfTxtInside(4, 5), 0);
    run.Mark(EmfTxtInside(0, 9), 3);
    QCOMPARE(run.MarkCount(0), 2);
    QCOMPARE(run.MarkCount(3), 1);
    QCOMPARE(run.MarkCount(7), 0);
    run.ResetMark(7);
    run.ResetMark(0);
    QCOMPARE(run.MarkCount(0), 0);
    QCOMPARE(run.MarkCount(3), 1);
}

void TestEmfTextMarks::combinedMark_data()
{
    QTest::addColumn<QList<EmfTxtInside>>("layers"); // one range per layer id 0, 1, 2 ...
    QTest::addColumn<int>("flags");
    QTest::addColumn<quint32>("text");
    QTest::addColumn<quint32>("back");
    using M = EmfTxtInside;
    QTest::newRow("bold over a text colour") << QList<M>{M(0, 9, M::UseTextColor, 0, 0x0000FF), M(0, 9, M::Bold)}
                                             << int(M::UseTextColor | M::Bold) << 0x0000FFu << 0u;
    QTest::newRow("invert over a text colour")
        << QList<M>{M(0, 9, M::UseTextColor, 0x123456, 0x0000FF), M(0, 9, M::Invert)}
        << int(M::UseTextColor) << 0xFFFF00u << 0u;
    QTest::newRow("colour over an invert") << QList<M>{M(0, 9, M::Invert), M(0, 9, M::UseBackColor, 0x00FF00, 0)}
                                           << int(M::UseBackColor) << 0u << 0x00FF00u;
    QTest::newRow("invert over a background colour")
        << QList<M>{M(0, 9, M::UseBackColor, 0x00FF00, 0), M(0, 9, M::Invert)}
        << int(M::UseBackColor) << 0u << 0xFF00FFu;
}

void TestEmfTextMarks::combinedMark()
{
    QFETCH(QList<EmfTxtInside>, layers);
    QFETCH(int, flags);
    QFETCH(quint32, text);
    QFETCH(quint32, back);
    GdiEmfTxt run = runOf(10);
    for (int id = 0; id < layers.size(); ++id)
        run.Mark(layers[id], id);
    int count = 0;
    const EmfTxtInside m = run.CombinedMark(4, &count);
    QCOMPARE(count, layers.size());
    QCOMPARE(m.flags, flags);
    QCOMPARE(m.textColor, text);
    if (flags & EmfTxtInside::UseBackColor)
        QCOMPARE(m.backColor, back);
    run.CombinedMark(12, &count);
    QCOMPARE(count, 0);
}

void TestEmfTextMarks::undrawnRunHasNoGeometry()
{
    GdiEmfTxt run;
    run.text = QStringLiteral("abc");
    qint32 corners[8];
    QVERIFY(!run.GetFrame(0, corners));
    QCOMPARE(run.HitTest(GPoint(1, 1)), -1);
    QVERIFY(!run.MarkRect(EmfRectL{-100, -100, 100, 100}, EmfTxtInside(), 0, 1));
    EmfRectL r{0, 0, 0, 0};
    run.GetRangeRect(-1, -1, &r);
    QCOMPARE(r.left + r.top + r.right + r.bottom, 0);
}

void TestEmfTextMarks::boxMatching_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QRect>("drag"); // (x1, y1) to (x2, y2) as left, top, right, bottom
    QTest::addColumn<QString>("matches"); // per line of five boxes, 'x' for a match
    // Three lines of five 10 x 20 boxes: line k spans y 20k + 5 .. 20k + 25, x 0 .. 50.
    QTest::newRow("rectangle touching an edge") << 1 << QRect(QPoint(10, 25), QPoint(10 + 5, 25 + 3)) << "xx...|xx...|.....";
    // The upper line takes the boxes that end right of the upper end, the lower line those that end
    // left of the lower end.
    QTest::newRow("flow down to the right") << 2 << QRect(QPoint(25, 15), QPoint(26, 55)) << "..xxx|xxxxx|xx...";
    QTest::newRow("flow up to the left") << 2 << QRect(QPoint(26, 55), QPoint(25, 15)) << "..xxx|xxxxx|xx...";
    QTest::newRow("flow up to the right") << 2 << QRect(QPoint(5, 55), QPoint(25, 15)) << "...xx|xxxxx|.....";
    QTest::newRow("flow within one line") << 2 << QRect(QPoint(12, 30), QPoint(33, 40)) << ".....|.xxx.|.....";
    QTest::newRow("zero height") << 1 << QRect(QPoint(0, 30), QPoint(50, 30)) << ".....|.....|.....";
}

void TestEmfTextMarks::boxMatching()
{
    QFETCH(int, mode);
    QFETCH(QRect, drag);
    QFETCH(QString, matches);
    const EmfRectL rect{drag.left(), drag.top(), drag.right(), drag.bottom()};
    QString got;
    for (int line = 0; line < 3; ++line) {
        if (line)
            got += QLatin1Char('|');
        for (int i = 0; i < 5; ++i) {
            const GPoint bmin(10 * i, 20 * line + 5), bmax(10 * i + 10, 20 * line + 25);
            got += GdiEmfTxt::BoxMatches(bmin, bmax, rect, mode) ? QLatin1Char('x') : QLatin1Char('.');
        }
    }
    QCOMPARE(got, matches);
}

void TestEmfTextMarks::hitTestFindsTheFirstCell()
{
    GdiEmfTxt run = runOf(5);
    QCOMPARE(run.HitTest(GPoint(25, 90)), 2);
    QCOMPARE(run.HitTest(GPoint(20, 90)), -1); // on the edge between two cells
    QCOMPARE(run.HitTest(GPoint(25, 110)), -1);
    // Cells whose box starts at the top turn the other way round in page coordinates.
    GdiEmfTxt top;
    top.text = QStringLiteral("ab");
    top.frames = {GPoint(0, 0), GPoint(10, 0), GPoint(10, 20), GPoint(0, 20),
                  GPoint(10, 0), GPoint(20, 0), GPoint(20, 20), GPoint(10, 20)};
    QCOMPARE(top.HitTest(GPoint(15, 5)), 1);
}

NOLU_TEST_MAIN(TestEmfTextMarks)
#include "tst_emftextmarks.moc"
