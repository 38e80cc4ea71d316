#include "csplframe.h"
#include "csplmark.h"
#include "csplpage.h"
#include "csplrect.h"
#include "csplstring.h"
#include "cspool.h"
#include "emfwriter.h"
#include "nolutestsupport.h"
#include "spldoc.h"
#include "splout.h"

#include <QPainter>

class TestCSpool : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void endToEnd();
    void handlesOfErasedOrReplacedPagesAnswerOne();
    void coordinatesAndScale();
    void bufferedPaintsAreReused();
    void currentPageIsClamped_data();
    void currentPageIsClamped();
    void fitPage_data();
    void fitPage();
    void markHandles();

private:
    QByteArray path(const QString &name) const { return QFile::encodeName(m_folder.filePath(name)); }

    NoluTest::TestFolder m_folder;
    QString m_file;
};

namespace {
QList<long> g_callbacks;

void recordCallback(long value)
{
    g_callbacks.append(value);
}

QByteArray textPage(const QString &text)
{
    EmfWriter w;
    w.createFont(1, -40, QStringLiteral("DejaVu Sans"));
    w.selectObject(1);
    w.setTextAlign(24);
    w.extTextOutW(QPoint(100, 200), text);
    return w.finish();
}

// Paints the whole stacked document into a 300 x 1000 image once, which captures every page's text.
void paintAll(CSpool &spool, QImage *out = nullptr)
{
    QImage image(300, 1000, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    CSplRect target(0, 0, 300, 1000);
    long pages = 0;
    spool.get_Pages(&pages);
    CSplRect source(0, 0, 21000, 29700 * pages);
    spool.Paint(&painter, &target, &source, 300, true);
    if (out)
        *out = image;
}
} // namespace

void TestCSpool::initTestCase()
{
    SplDoc doc;
    for (const QString &t : {QStringLiteral("Page one"), QStringLiteral("Page two"), QStringLiteral("Page three")}) {
        const QByteArray emf = textPage(t);
        doc.AppendPage().SetFromBits(emf.constData(), emf.size(), true, &doc);
    }
    doc.LayoutPages();
    doc.PrepareFonts(true);
    m_file = m_folder.filePath(QStringLiteral("three.fmf"));
    QCOMPARE(doc.SerializeFile(m_file, SplDoc::WriteFile), 1);
}

void TestCSpool::endToEnd()
{
    CSpool spool;
    g_callbacks.clear();
    spool.SetCallback(recordCallback);
    QCOMPARE(spool.ReadFmf(QFile::encodeName(m_file).constData()), 0L);
    QCOMPARE(g_callbacks, (QList<long>{1, 2, 3}));
    long pages = 0;
    QCOMPARE(spool.get_Pages(&pages), 0L);
    QCOMPARE(pages, 3L);
    QCOMPARE(spool.GetFmfPageCount(QFile::encodeName(m_file).constData(), &pages), 0L);
    QCOMPARE(pages, 3L);
    QCOMPARE(spool.SetInitColor(0xFFFFFF), 0L);
    QImage image;
    paintAll(spool, &image);
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 128;
    QVERIFY(dark > 30);

    CSplPage page;
    QCOMPARE(spool.GetPage(1, &page), 0L);
    long strings = 0;
    QCOMPARE(page.StringCount(&strings), 0L);
    QCOMPARE(strings, 1L);
    CSplString string;
    QCOMPARE(page.GetString(&string, 0), 0L);
    QCOMPARE(string.GetStringW(), QStringLiteral("Page two"));
    char buffer[3] = {'x', 'x', 'x'};
    long size = 3;
    QCOMPARE(string.GetString(buffer, &size), 0L);
    QCOMPARE(QByteArray(buffer, 3), QByteArray("Pag"));
    QCOMPARE(size, 8L);
    QCOMPARE(page.GetString(&string, 1), 1L);
    QCOMPARE(string.GetStringW(), QStringLiteral("Page two"));

    QCOMPARE(spool.WriteText(path(QStringLiteral("text.txt")).constData(), SplWriteTextUnicode), 0L);
    const QByteArray text = m_folder.read(QStringLiteral("text.txt"));
    QVERIFY(text.startsWith("\xff\xfe"));
    QCOMPARE(QString::fromUtf16(reinterpret_cast<const char16_t *>(text.constData() + 2), (text.size() - 2) / 2),
             QStringLiteral("Page one\r\nPage two\r\nPage three\r\n"));

    QCOMPARE(spool.WriteAsEmf(path(QStringLiteral("doc")).constData()), 0L);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(m_folder.read(QStringLiteral("doc_%1.emf").arg(i)), spool.View()->Page(i)->Bits());
    QVERIFY(!QFile::exists(m_folder.filePath(QStringLiteral("doc_3.emf"))));

    QCOMPARE(spool.WriteFmf(path(QStringLiteral("again.fmf")).constData()), 0L);
    CSpool reread;
    reread.ReadFmf(path(QStringLiteral("again.fmf")).constData());
    reread.get_Pages(&pages);
    QCOMPARE(pages, 3L);

    char build[5];
    QCOMPARE(spool.get_Build(build, 5), 0L);
    QCOMPARE(QByteArray(build, 5), QByteArray(__DATE__).left(5));
}

void TestCSpool::handlesOfErasedOrReplacedPagesAnswerOne()
{
    CSpool spool;
    spool.ReadFmf(QFile::encodeName(m_file).constData());
    paintAll(spool);
    long n = 0;
    CSplPage invalid;
    QCOMPARE(spool.GetPage(-1, &invalid), 0L);
    QCOMPARE(invalid.StringCount(&n), 1L);
    QCOMPARE(spool.GetPage(3, &invalid), 0L);
    QCOMPARE(invalid.StringCount(&n), 1L);
    QCOMPARE(spool.GetPage(0, nullptr), 1L);

    CSplPage last;
    spool.GetPage(2, &last);
    CSplPage copy(last);
    CSplString string;
    QCOMPARE(last.GetString(&string, 0), 0L);
    QCOMPARE(spool.ErasePage(2), 0L);
    QCOMPARE(last.StringCount(&n), 1L);
    QCOMPARE(copy.StringCount(&n), 1L);
    QCOMPARE(string.GetStringW(), QString());
    spool.get_Pages(&n);
    QCOMPARE(n, 2L);

    CSplPage first;
    spool.GetPage(0, &first);
    QCOMPARE(first.StringCount(&n), 0L);
    QCOMPARE(spool.ReadFmf(path(QStringLiteral("missing.fmf")).constData()), 0L);
    QCOMPARE(first.StringCount(&n), 1L);
    spool.get_Pages(&n);
    QCOMPARE(n, 0L);
}

void TestCSpool::coordinatesAndScale()
{
    CSpool spool;
    spool.ReadFmf(QFile::encodeName(m_file).constData());
    QCOMPARE(spool.SetScale(2.0), 0L);
    double scale = 0;
    spool.GetScale(scale);
    QCOMPARE(scale, 2.0);
    double x = 1234.5, y = 678.25;
    spool.Transform(&x, &y);
    QCOMPARE(x, 2469.0);
    spool.ReTransform(&x, &y);
    QCOMPARE(x, 1234.5);
    QCOMPARE(y, 678.25);
    QCOMPARE(spool.Transform(nullptr, &y), 0L);
    CSplRect rect(10, 20, 30, 41);
    QCOMPARE(spool.TransformRect(&rect), 0L);
    QCOMPARE(rect.GetBottom(), 82L);
    QCOMPARE(spool.RetransformRect(&rect), 0L);
    QCOMPARE(rect.GetBottom(), 41L);
    QCOMPARE(spool.TransformRect(nullptr), 1L);
}

void TestCSpool::bufferedPaintsAreReused()
{
    CSpool spool;
    spool.ReadFmf(QFile::encodeName(m_file).constData());
    QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    CSplRect target(0, 0, 200, 200);
    spool.Paint(&painter, &target, 200);
    spool.Paint(&painter, &target, 200);
    QCOMPARE(spool.View()->DocumentPaints(), 1);
    spool.SetScale(0.01);
    spool.Paint(&painter, &target, 200);
    QCOMPARE(spool.View()->DocumentPaints(), 2);
    CSplRect other(0, 0, 150, 200);
    spool.Paint(&painter, &other, 200);
    QCOMPARE(spool.View()->DocumentPaints(), 3);
    spool.put_BitmapBuffer(SplBmpBufferOff);
    spool.Paint(&painter, &other, 200);
    spool.Paint(&painter, &other, 200);
    QCOMPARE(spool.View()->DocumentPaints(), 5);
}

void TestCSpool::currentPageIsClamped_data()
{
    QTest::addColumn<long>("asked");
    QTest::addColumn<long>("current");
    QTest::newRow("beyond the last") << 7L << 2L;
    QTest::newRow("negative") << -5L << 0L;
    QTest::newRow("inside") << 1L << 1L;
}

void TestCSpool::currentPageIsClamped()
{
    QFETCH(long, asked);
    QFETCH(long, current);
    CSpool spool;
    spool.ReadFmf(QFile::encodeName(m_file).constData());
    QCOMPARE(spool.put_CurrentPage(asked), 0L);
    long page = -9;
    spool.get_CurrentPage(&page);
    QCOMPARE(page, current);
}

void TestCSpool::fitPage_data()
{
    QTest::addColumn<QRect>("last");
    QTest::addColumn<double>("scale");
    QTest::newRow("square target") << QRect(0, 0, 1000, 1000) << 1000.0 / 29700.0;
    QTest::newRow("empty target") << QRect(0, 0, 0, 0) << 1.0;
}

void TestCSpool::fitPage()
{
    QFETCH(QRect, last);
    QFETCH(double, scale);
    CSpool spool;
    spool.ReadFmf(QFile::encodeName(m_file).constData());
    SplOut *view = spool.View();
    view->lastLeft = last.left();
    view->lastTop = last.top();
    view->lastRight = last.left() + last.width();
    view->lastBottom = last.top() + last.height();
    view->FitPage();
    QVERIFY(qAbs(view->ViewMatrix().m11 - scale) < 1e-12);
    QVERIFY(qAbs(view->ViewMatrix().m22 - scale) < 1e-12);
}

void TestCSpool::markHandles()
{
    CSplMark mark;
    QCOMPARE(mark.put_Count(0), 0L);
    QCOMPARE(mark.GetLength(), 0L);
    mark.put_FlagBold(5);
    int bold = 0;
    mark.get_FlagBold(&bold);
    QCOMPARE(bold, 1);
    mark.put_Start(3);
    mark.put_Count(4);
    QCOMPARE(mark.GetEnd(), 6L);
    CSplMark copy(mark);
    mark.Set(nullptr);
    QCOMPARE(mark.GetI()->flags, 0);
    QCOMPARE(copy.GetStart(), 3L);

    CSplRect rect;
    const GPoint corner(2.9, -2.9);
    rect.SetLeftTop(&corner);
    QCOMPARE(rect.GetLeft(), 2L);
    QCOMPARE(rect.GetTop(), -2L);

    CSpool spool;
    spool.ReadFmf(QFile::encodeName(m_file).constData());
    paintAll(spool);
    CSplPage page;
    spool.GetPage(0, &page);
    CSplRect none;
    QCOMPARE(page.GetRect(&none, 4), 0L);
    QCOMPARE(none.GetRight(), 0L);
    CSplString string;
    page.GetString(&string, 0);
    CSplMark select;
    select.put_Start(0);
    select.put_Count(4);
    select.put_FlagInvert(1);
    spool.View()->SetFlags(0);
    QCOMPARE(string.Mark(&select, 0), 0L);
    QVERIFY(spool.View()->Flags() & GInterface::RepaintFlag);
    long count = 0;
    string.get_MarkCount(0, &count);
    QCOMPARE(count, 1L);
    CSplFrame frame;
    QCOMPARE(string.GetFrame(&frame, 0), 0L);
    QCOMPARE(string.GetFrame(&frame, 99), 1L);
    CSplString found;
    long index = -7;
    qint32 c[8];
    QVERIFY(spool.View()->Page(0)->Run(0)->GetFrame(2, c));
    QCOMPARE(page.GetStringFromPosition(&found, &index, (c[0] + c[4]) / 2, (c[1] + c[5]) / 2), 0L);
    QCOMPARE(index, 2L);
    QCOMPARE(found.GetStringW(), QStringLiteral("Page one"));
    QCOMPARE(page.ResetMark(0), 0L);
    string.get_MarkCount(0, &count);
    QCOMPARE(count, 0L);
}

NOLU_TEST_MAIN(TestCSpool)
#include "tst_cspool.moc"
