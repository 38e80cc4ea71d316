#include "nolutestsupport.h"
#include "qpffixtures.h"
#include "qpfhelper.h"

#include <QColor>
#include <QPainter>
#include <QPixmap>

using QpfTest::Page;
using QpfTest::Run;

class TestQpfHelper : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void pagesAreStacked();
    void pageTextWithOffsets();
    void selectionReadBack_data();
    void selectionReadBack();
    void selectionBoundsLieOnThePage();
    void colourGoesOverAsBgr();
    void missingPageAnswersEmpty();
    void unreadableDocumentHasNoPages();
    void drawsPixmapAtScale();
    void printsThroughThePrintersPainter();

private:
    QString m_stacked;
    QString m_text;
    NoluTest::TestFolder m_folder;
};

void TestQpfHelper::initTestCase()
{
    m_stacked = QpfTest::WriteQpf(m_folder.filePath(QStringLiteral("stacked.qpf")),
                                  {Page{QSize(100, 100), {Run{QPoint(50, 100), QStringLiteral("one")}}},
                                   Page{QSize(100, 120), {Run{QPoint(50, 100), QStringLiteral("two")}}},
                                   Page{QSize(100, 80), {Run{QPoint(50, 100), QStringLiteral("three")}}}});
    QVERIFY(!m_stacked.isEmpty());
    m_text = QpfTest::WriteQpf(m_folder.filePath(QStringLiteral("text.qpf")),
                               {Page{QSize(210, 297),
                                     {Run{QPoint(100, 200), QStringLiteral("ab")}, Run{QPoint(100, 300), QString()},
                                      Run{QPoint(100, 400), QStringLiteral("c")}}},
                                Page{QSize(210, 297),
                                     {Run{QPoint(100, 200), QStringLiteral("Hello")},
                                      Run{QPoint(100, 400), QStringLiteral("World")},
                                      Run{QPoint(100, 600), QStringLiteral("Foo")},
                                      Run{QPoint(400, 600), QStringLiteral("Bar")}}}});
    QVERIFY(!m_text.isEmpty());
}

void TestQpfHelper::pagesAreStacked()
{
    QpfHelper helper;
    QVERIFY(helper.LoadFile(m_stacked, Qt::white));
    QCOMPARE(helper.PagesCount(), 3L);
    double width = 0, height = 0;
    QVERIFY(helper.LoadPageSize(width, height, 2));
    QCOMPARE(width, 10000.0);
    QCOMPARE(height, 12000.0);
    QVERIFY(helper.GetMedia(3, width, height));
    QCOMPARE(height, 8000.0);

    QVERIFY(helper.SetCurrentPage(1));
    QCOMPARE(helper.GetPageTop(), 0L);
    QVERIFY(helper.SetCurrentPage(3));
    long index = -1;
    QVERIFY(helper.GetCurrentPage(&index));
    QCOMPARE(index, 2L);
    QCOMPARE(helper.GetPageTop(), 22000L);
}

void TestQpfHelper::pageTextWithOffsets()
{
    QpfHelper helper;
    QVERIFY(helper.LoadFile(m_text, Qt::white));
    QMap<int, int> offsets;
    QString text;
    QVERIFY(helper.GetPageText(1, true, true, offsets, text, -1));
    QCOMPARE(text, QStringLiteral("abc"));
    QCOMPARE(offsets, (QMap<int, int>{{0, 0}, {2, 2}}));

    // Text is appended; offsets count from the text's start.
    QString more = QStringLiteral("xy");
    QMap<int, int> moreOffsets;
    QVERIFY(helper.GetPageText(1, false, true, moreOffsets, more, -1));
    QCOMPARE(more, QStringLiteral("xyabc"));
    QCOMPARE(moreOffsets, (QMap<int, int>{{2, 0}, {4, 2}}));

    QString none;
    QVERIFY(helper.GetPageText(1, true, false, offsets, none, -1));
    QVERIFY(none.isEmpty());
}

void TestQpfHelper::selectionReadBack_data()
{
    QTest::addColumn<QRect>("area"); // in page pixels at 100 dots per inch
    QTest::addColumn<QString>("expected");
    QTest::newRow("whole page") << QRect(0, 0, 827, 1169) << QStringLiteral("Hello\nWorld\nFooBar");
    QTest::newRow("one line, two strings") << QRect(0, 560, 827, 60) << QStringLiteral("FooBar");
    QTest::newRow("nothing") << QRect(700, 1000, 50, 50) << QString();
}

void TestQpfHelper::selectionReadBack()
{
    QFETCH(QRect, area);
    QFETCH(QString, expected);
    QpfHelper helper;
    QVERIFY(helper.LoadFile(m_text, Qt::white));
    QMap<int, int> offsets;
    QString text;
    QVERIFY(helper.GetPageText(2, true, true, offsets, text, -1));
    QCOMPARE(text, QStringLiteral("HelloWorldFooBar"));

    // Page 2 starts one A4 height further down the stacked document; units are 1/100 mm.
    const double unit = 2540.0 / 100;
    const double top = 29700;
    helper.SelectDoc(2, area.left() * unit, top + area.top() * unit, area.right() * unit, top + area.bottom() * unit,
                     0, qRgb(255, 255, 0), qRgb(0, 0, 0));
    QCOMPARE(helper.GetSelectTextUnicode(2), expected);
    QVERIFY(helper.ClearSelection(2));
    QCOMPARE(helper.GetSelectTextUnicode(2), QString());
}

void TestQpfHelper::selectionBoundsLieOnThePage()
{
    QpfHelper helper;
    QVERIFY(helper.LoadFile(m_text, Qt::white));
    QMap<int, int> offsets;
    QString text;
    QVERIFY(helper.GetPageText(2, true, true, offsets, text, -1));
    helper.SelectDoc(2, 0, 29700, 21000, 59400, 0x14, qRgb(255, 255, 0), qRgb(0, 0, 0));
    double left = 0, top = 0, right = 0, bottom = 0;
    helper.GetSelectTextBounds(2, left, top, right, bottom);
    QVERIFY2(left < right && top < bottom, qPrintable(QStringLiteral("%1 %2 %3 %4").arg(left).arg(top).arg(right).arg(bottom)));
    // Shifted to page 2 of the stacked document: below the first page's 297 mm.
    QVERIFY(top > 29700);
    QVERIFY(bottom < 59400);

    double sl = 0, st = 0, sr = 0, sb = 0;
    QVERIFY(helper.GetStringRect(sl, st, sr, sb, 0, 0, 4, 0, 2));
    QVERIFY(sl < sr && st < sb);
    QVERIFY(st > 29700);

    // "Hello" alone: the rectangle from its first to its last character has the selection's height;
    // its left moves in by a tenth of one character rather than of the whole word.
    QVERIFY(helper.ClearSelection(2));
    const double unit = 2540.0 / 100;
    helper.SelectDoc(2, 0, 29700 + 150 * unit, 21000, 29700 + 220 * unit, 0, qRgb(255, 255, 0), qRgb(0, 0, 0));
    QCOMPARE(helper.GetSelectTextUnicode(2), QStringLiteral("Hello"));
    helper.GetSelectTextBounds(2, left, top, right, bottom);
    QCOMPARE(st, top);
    QCOMPARE(sb, bottom);
    QVERIFY(sl < left);
    QVERIFY(sr < right);
}

void TestQpfHelper::colourGoesOverAsBgr()
{
    QCOMPARE(QpfHelper::ToSpoolColor(qRgba(0x11, 0x22, 0x33, 0x80)), 0x00332211UL);
    QCOMPARE(QpfHelper::ToSpoolColor(qRgba(0x11, 0x22, 0x33, 0xFF)), 0x00332211UL);
}

void TestQpfHelper::missingPageAnswersEmpty()
{
    QpfHelper helper;
    QVERIFY(helper.LoadFile(m_text, Qt::white));
    helper.SelectDoc(1, 0, 0, 21000, 29700, 0, qRgb(255, 255, 0), 0);
    QCOMPARE(helper.GetSelectTextUnicode(9), QString());
    QCOMPARE(helper.GetSelectTextUnicode(0), QString());
    double left = 1, top = 2, right = 3, bottom = 4;
    helper.GetSelectTextBounds(9, left, top, right, bottom);
    QCOMPARE(QList<double>({left, top, right, bottom}), QList<double>({1, 2, 3, 4}));
    QVERIFY(!helper.GetStringRect(left, top, right, bottom, 0, 0, 0, 0, 9));
    double width = 0, height = 0;
    QVERIFY(!helper.LoadPageSize(width, height, 9));
    QVERIFY(!helper.GetContentBox(9, &left, &top, &right, &bottom));
    QVERIFY(!helper.ClearSelection(9));
}

void TestQpfHelper::unreadableDocumentHasNoPages()
{
    QpfHelper missing;
    missing.LoadFile(m_folder.filePath(QStringLiteral("missing.qpf")), Qt::white);
    QCOMPARE(missing.PagesCount(), 0L);
    QpfHelper garbage;
    garbage.LoadFile(m_folder.write(QStringLiteral("garbage.qpf"), QByteArray(4000, 'x')), Qt::white);
    QCOMPARE(garbage.PagesCount(), 0L);
}

void TestQpfHelper::drawsPixmapAtScale()
{
    QpfHelper helper;
    QVERIFY(helper.LoadFile(m_text, Qt::white));
    QMap<int, int> offsets;
    QString text;
    QVERIFY(helper.GetPageText(2, true, true, offsets, text, -1));
    QVERIFY(helper.SetScale(0.04));
    double scale = 0;
    QVERIFY(helper.GetScale(scale));
    QCOMPARE(qRound(scale * 1000), 40);
    double x = 1000, y = 2000;
    QVERIFY(helper.Transform(&x, &y));
    QCOMPARE(qRound(x), 40);
    QCOMPARE(qRound(y), 80);
    helper.ReTransform(&x, &y);
    QCOMPARE(qRound(y), 2000);

    // Page 2 from its top at 4 px per mm: "Hello" lies 200 px down.
    QPixmap pixmap;
    const int pageTop = qRound(29700 * 0.04);
    helper.DrawPixmap(pixmap, QRect(0, pageTop, 400, 400), 0, 400, false);
    QCOMPARE(pixmap.size(), QSize(400, 400));
    QVERIFY(QpfTest::DarkPixels(pixmap.toImage()) > 20);
}

void TestQpfHelper::printsThroughThePrintersPainter()
{
    QpfHelper helper;
    QVERIFY(helper.LoadFile(m_text, Qt::white));
    QMap<int, int> offsets;
    QString text;
    QVERIFY(helper.GetPageText(2, true, true, offsets, text, -1));
    QVERIFY(helper.SetCurrentPage(2));
    // In print mode the source is counted from the current page's top; else from the document's.
    QImage printed(420, 594, QImage::Format_RGB32);
    QImage stacked(420, 594, QImage::Format_RGB32);
    QImage pageOne(420, 594, QImage::Format_RGB32);
    const QList<QPair<QImage *, double>> sources{{&printed, 0}, {&stacked, 29700}, {&pageOne, 0}};
    for (const auto &source : sources) {
        source.first->fill(Qt::white);
        QPainter painter(source.first);
        helper.PrintRect(reinterpret_cast<intptr_t>(&painter), 0, source.second, 21000, source.second + 29700, 0, 0,
                         420, 594, source.first == &printed);
    }
    QVERIFY(QpfTest::DarkPixels(printed) > 20);
    QCOMPARE(printed, stacked);
    // Printing shows the current page only.
    QCOMPARE(QpfTest::DarkPixels(pageOne), 0);
}

NOLU_TEST_MAIN(TestQpfHelper)
#include "tst_qpfhelper.moc"
