#include "emfwriter.h"
#include "gmatrix.h"
#include "nolutestsupport.h"
#include "spldoc.h"

#include <QPainter>

class TestSplDocOps : public QObject
{
    Q_OBJECT
private slots:
    void insertCounts_data();
    void insertCounts();
    void insertedPagesGetTheirOwnFontSet();
    void textExport();
    void eraseAndRectangles();
};

namespace {
// A page with one line of text in DejaVu Sans; its text tells the page apart.
QByteArray textPage(const QString &text)
{
    EmfWriter w;
    w.createFont(1, -30, QStringLiteral("DejaVu Sans"));
    w.selectObject(1);
    w.setTextAlign(24);
    w.extTextOutW(QPoint(100, 200), text);
    return w.finish();
}

void addPages(SplDoc &doc, const QStringList &texts)
{
    for (const QString &t : texts) {
        const QByteArray emf = textPage(t);
        doc.AppendPage().SetFromBits(emf.constData(), emf.size(), true, &doc);
    }
    doc.LayoutPages();
}

// Paints every page once, which captures the text runs.
void capture(SplDoc &doc)
{
    QImage image(400, 600, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    GMatrix m;
    m.Scale(0.01);
    doc.Paint(&painter, nullptr, m, nullptr, 400, true, 0);
}

QStringList textsOf(SplDoc &doc)
{
    capture(doc);
    QStringList out;
    for (int i = 0; i < doc.PageCount(); ++i)
        out.append(doc.GetPage(i)->RunCount() ? doc.GetPage(i)->Run(0)->text : QString());
    return out;
}

QString fileOf(NoluTest::TestFolder &folder, const QStringList &texts)
{
    SplDoc doc;
    addPages(doc, texts);
    doc.PrepareFonts(true);
    const QString path = folder.filePath(QStringLiteral("source.fmf"));
    return doc.SerializeFile(path, SplDoc::WriteFile) ? path : QString();
}
} // namespace

void TestSplDocOps::insertCounts_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("pages");
    QTest::newRow("all of a short file") << 0 << 1000 << 1 << 1 << QStringList{"one", "A", "B", "C", "two"};
    QTest::newRow("first at the file's end") << 3 << 1 << 0 << 0 << QStringList{"one", "two"};
    QTest::newRow("count 0") << 0 << 0 << 0 << 0 << QStringList{"one", "two"};
    QTest::newRow("position -1 appends") << 1 << 1 << -1 << 1 << QStringList{"one", "two", "B"};
    QTest::newRow("position at the count appends") << 2 << 5 << 2 << 1 << QStringList{"one", "two", "C"};
    QTest::newRow("before the first") << 0 << 2 << 0 << 1 << QStringList{"A", "B", "one", "two"};
}

void TestSplDocOps::insertCounts()
{
    QFETCH(int, first);
    QFETCH(int, count);
    QFETCH(int, position);
    QFETCH(int, result);
    QFETCH(QStringList, pages);
    NoluTest::TestFolder folder;
    const QString path = fileOf(folder, {"A", "B", "C"});
    QVERIFY(!path.isEmpty());
    SplDoc doc;
    addPages(doc, {"one", "two"});
    doc.PrepareFonts(true);
    QCOMPARE(doc.InsertFromFile(path, first, count, position), result);
    doc.LayoutPages();
    QCOMPARE(textsOf(doc), pages);
}

void TestSplDocOps::insertedPagesGetTheirOwnFontSet()
{
    NoluTest::TestFolder folder;
    const QString path = fileOf(folder, {"A"});
    SplDoc doc;
    addPages(doc, {"one"});
    doc.PrepareFonts(true);
    // Fonts of two earlier insertions.
    for (qint32 id : {1, 2}) {
        SplFont font;
        font.lf.SetFaceName("DejaVu Serif");
        font.fontSetId = id;
        QVERIFY(doc.fonts.AddFont(font));
    }
    QCOMPARE(doc.InsertFromFile(path, 0, 1, -1), 1);
    QCOMPARE(doc.GetPage(1)->fontSetId, 3);
    QCOMPARE(doc.fonts.FontsOfSets({3}).size(), size_t(1));
    QCOMPARE(doc.fonts.FontsOfSets({0}).size(), size_t(1)); // the same face stays apart per origin
    QVERIFY(doc.fonts.FontsOfSets({3}).front()->IsInstalled());
    QCOMPARE(doc.GetPage(1)->RunCount(), 0);
    doc.LayoutPages();
    QCOMPARE(textsOf(doc), (QStringList{"one", "A"}));
}

void TestSplDocOps::textExport()
{
    NoluTest::TestFolder folder;
    SplDoc empty;
    QCOMPARE(empty.WriteText(folder.filePath(QStringLiteral("none.txt")), 1), 0);

    SplDoc doc;
    addPages(doc, {QStringLiteral("Zeile eins \u00E4"), QStringLiteral("Zeile zwei")});
    doc.PrepareFonts(true);
    capture(doc);
    QCOMPARE(doc.WriteText(folder.filePath(QStringLiteral("wide.txt")), 1), 1);
    QByteArray expected("\xff\xfe", 2);
    for (const QString &line : {QStringLiteral("Zeile eins \u00E4\r\n"), QStringLiteral("Zeile zwei\r\n")})
        for (QChar c : line)
            expected += EmfWriter::le16(qint16(c.unicode()));
    QCOMPARE(folder.read(QStringLiteral("wide.txt")), expected);
    QCOMPARE(doc.WriteText(folder.filePath(QStringLiteral("ansi.txt")), 0), 1);
    QCOMPARE(folder.read(QStringLiteral("ansi.txt")), QByteArray("Zeile eins \xe4\r\nZeile zwei\r\n"));
}

void TestSplDocOps::eraseAndRectangles()
{
    SplDoc doc;
    addPages(doc, {"a", "b", "c"});
    EmfRectL r{1, 1, 1, 1};
    QCOMPARE(doc.GetPageRect(&r, -1, 0), 0);
    QCOMPARE(r.left + r.top + r.right + r.bottom, 0);
    QCOMPARE(doc.GetPageRect(&r, 1, 4), 1);
    QCOMPARE(r.right, 0);
    QCOMPARE(doc.GetPageRect(&r, 2, 0), 1);
    QCOMPARE(r.top, 2 * 29700);
    QCOMPARE(doc.ErasePage(3), 0);
    const GdiEmf *first = doc.GetPage(0);
    QCOMPARE(doc.ErasePage(2), 1);
    QCOMPARE(doc.PageCount(), 2);
    QCOMPARE(doc.GetPage(0), first);
}

NOLU_TEST_MAIN(TestSplDocOps)
#include "tst_spldocops.moc"
