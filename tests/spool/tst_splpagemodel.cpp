#include "emfwriter.h"
#include "gdiemf.h"
#include "gdiemftxt.h"
#include "nolutestsupport.h"
#include "spldoc.h"
#include "spllogfont.h"

#include <QBuffer>
#include <QtEndian>

class TestSplPageModel : public QObject
{
    Q_OBJECT
private slots:
    void pixelsToHundredthsMm_data();
    void pixelsToHundredthsMm();
    void rectanglesFromTheHeader_data();
    void rectanglesFromTheHeader();
    void unusableHeadersMakeNoPage_data();
    void unusableHeadersMakeNoPage();
    void pagesStackVertically();
    void copiedPageSharesNothing();
    void translation_data();
    void translation();
    void extendedTextRecords();
    void hostileTextRecordsAreRefused_data();
    void hostileTextRecordsAreRefused();
    void smallTextFromTheRecordEnd_data();
    void smallTextFromTheRecordEnd();
    void textExportLines();
    void faceSubstitution_data();
    void faceSubstitution();
    void logFontOrder();
    void wideLogFontRoundTrip();
    void trueTypeFaces_data();
    void trueTypeFaces();
};

namespace {
QByteArray le32(qint32 v)
{
    return EmfWriter::le32(v);
}

void put32(QByteArray &b, int pos, qint32 v)
{
    qToLittleEndian<qint32>(v, b.data() + pos);
}

// An extended text record as the writer makes it, without the metafile around it.
QByteArray textRecord(const QString &text, const QVector<qint32> &dx = {})
{
    EmfWriter w;
    w.extTextOutW(QPoint(100, 200), text, dx, 0x10);
    const QByteArray emf = w.finish();
    const int size = qFromLittleEndian<qint32>(emf.constData() + 108 + 4);
    return emf.mid(108, size);
}

QByteArray smallTextRecord(const QByteArray &textBytes, quint32 count, quint32 options, int padding)
{
    QByteArray r = le32(108) + le32(0) + le32(30) + le32(40) + le32(qint32(count)) + le32(qint32(options));
    r += le32(1) + le32(0) + le32(0);
    if (!(options & 0x100))
        r += QByteArray(16, '\0');
    r += textBytes + QByteArray(padding, '\0');
    while (r.size() % 4)
        r.append('\0');
    put32(r, 4, r.size());
    return r;
}
} // namespace

void TestSplPageModel::pixelsToHundredthsMm_data()
{
    QTest::addColumn<int>("pixels");
    QTest::addColumn<int>("device");
    QTest::addColumn<int>("mm");
    QTest::addColumn<int>("expected");
    QTest::newRow("A4 width at 600 dpi") << 4960 << 4960 << 210 << 21000;
    QTest::newRow("one pixel rounds down") << 1 << 4960 << 210 << 4;
    QTest::newRow("rounds half up") << 118 << 4960 << 210 << 500;
    QTest::newRow("negative truncates toward zero") << -118 << 4960 << 210 << -499;
    QTest::newRow("odd resolution") << 100 << 827 << 210 << 2539;
    QTest::newRow("coarse device") << 3 << 1 << 1 << 300;
    QTest::newRow("beyond the int range is held to it") << 2000000000 << 1 << 1000 << 2147483647;
    QTest::newRow("below the int range is held to it") << -2000000000 << 1 << 1000 << -2147483647 - 1;
}

void TestSplPageModel::pixelsToHundredthsMm()
{
    QFETCH(int, pixels);
    QFETCH(int, device);
    QFETCH(int, mm);
    QFETCH(int, expected);
    QCOMPARE(GdiEmf::PixelsToHundredthsMm(pixels, device, mm), expected);
}

void TestSplPageModel::rectanglesFromTheHeader_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("answers");
    QTest::addColumn<QRect>("rect"); // left, top, right, bottom stored as x, y, width, height
    QTest::newRow("media") << 0 << true << QRect(0, 500, 21000, 30200);
    QTest::newRow("frame") << 1 << true << QRect(100, 600, 1100, 2600);
    QTest::newRow("bounds") << 2 << true << QRect(250, 500 + 500, 2790, 500 + 5580);
    QTest::newRow("device") << 3 << true << QRect(0, 0, 0, 0);
    QTest::newRow("unknown mode") << 4 << false << QRect();
}

void TestSplPageModel::rectanglesFromTheHeader()
{
    QFETCH(int, mode);
    QFETCH(bool, answers);
    QFETCH(QRect, rect);
    EmfWriter w(QSize(2100, 2970), QSize(210, 297)); // 254 dpi: one pixel is 10 hundredths of a mm
    w.setBounds(QRect(QPoint(25, 50), QPoint(279, 558)).adjusted(0, 0, -1, -1));
    w.setFrame(QRect(QPoint(100, 100), QPoint(1100, 2100)).adjusted(0, 0, -1, -1));
    const QByteArray emf = w.finish();
    GdiEmf page;
    EmfRectL r;
    QVERIFY(!page.PageRect(0, &r));
    QCOMPARE(page.SetFromBits(emf.constData(), emf.size(), true, nullptr), 1);
    QVERIFY(page.HasHandle());
    QCOMPARE(page.Bits(), emf);
    page.SetPosition(GPoint(0, 500));
    QCOMPARE(page.PageRect(mode, &r), answers);
    if (answers)
        QCOMPARE(QRect(r.left, r.top, r.right, r.bottom), rect);
}

void TestSplPageModel::unusableHeadersMakeNoPage_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray good = EmfWriter().finish();
    QByteArray longer = good;
    put32(longer, 48, good.size() + 4);
    QByteArray zero = good;
    put32(zero, 48, 0);
    QByteArray signature = good;
    put32(signature, 40, 0x12345678);
    QByteArray noMm = good;
    put32(noMm, 80, 0);
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("truncated header") << good.left(60);
    QTest::newRow("length past the bytes") << longer;
    QTest::newRow("length zero") << zero;
    QTest::newRow("wrong signature") << signature;
    QTest::newRow("no millimetres") << noMm;
    // Rectangles that would leave the range of page units once converted.
    QByteArray wideBounds = good;
    put32(wideBounds, 16, 2000000000);
    QByteArray coarse = good;
    put32(coarse, 72, 1);
    put32(coarse, 8, -900000);
    QByteArray farFrame = good;
    put32(farFrame, 36, 2100000000);
    QByteArray hugeMm = good;
    put32(hugeMm, 84, 20000000);
    QTest::newRow("bounds beyond the page units") << wideBounds;
    QTest::newRow("one pixel over the page's width") << coarse;
    QTest::newRow("frame beyond the page units") << farFrame;
    QTest::newRow("millimetres beyond the page units") << hugeMm;
}

void TestSplPageModel::unusableHeadersMakeNoPage()
{
    QFETCH(QByteArray, bytes);
    GdiEmf page;
    QCOMPARE(page.SetFromBits(bytes.constData(), bytes.size(), true, nullptr), 0);
    QVERIFY(!page.HasHandle());
}

void TestSplPageModel::pagesStackVertically()
{
    SplDoc doc;
    const QByteArray a4 = EmfWriter(QSize(827, 1169), QSize(210, 297)).finish();
    const QByteArray a5 = EmfWriter(QSize(583, 827), QSize(148, 210)).finish();
    for (const QByteArray *bytes : {&a4, &a5, &a4})
        QCOMPARE(doc.AppendPage().SetFromBits(bytes->constData(), bytes->size(), true, &doc), 1);
    doc.LayoutPages();
    QCOMPARE(doc.GetPage(0)->posY, 0);
    QCOMPARE(doc.GetPage(1)->posY, 29700);
    QCOMPARE(doc.GetPage(2)->posY, 29700 + 21000);
    QVERIFY(!doc.GetPage(3));
}

void TestSplPageModel::copiedPageSharesNothing()
{
    const QByteArray emf = EmfWriter().finish();
    GdiEmf page;
    page.SetFromBits(emf.constData(), emf.size(), true, nullptr);
    const QStringList texts{QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")};
    for (const QString &t : texts) {
        GdiEmfTxt run;
        run.text = t;
        run.advances.assign(size_t(t.size()), 10);
        run.layers.Layer(0).ranges.insert(EmfTxtInside(0, 1, EmfTxtInside::Bold));
        page.AppendRun(run);
    }
    GdiEmf copy(page);
    QCOMPARE(copy.RunCount(), 3);
    QCOMPARE(copy.Bits(), emf);
    page.Run(1)->text = QStringLiteral("changed");
    page.Run(1)->layers.Layer(0).ranges.clear();
    QCOMPARE(copy.Run(1)->text, QStringLiteral("two"));
    QCOMPARE(int(copy.Run(1)->layers.Layer(0).ranges.size()), 1);
    QVERIFY(copy.Run(1) != page.Run(1));
    QVERIFY(!copy.Run(3));

    copy.Clear();
    QCOMPARE(copy.RunCount(), 0);
    QVERIFY(!copy.HasHandle());
}

void TestSplPageModel::translation_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::newRow("symbol sharp s") << QString(QChar(0xF041)) << QString(QChar(0xDF));
    QTest::newRow("symbol hash") << QString(QChar(0xF042)) << QStringLiteral("#");
    QTest::newRow("symbol space") << QString(QChar(0xF020)) << QStringLiteral(" ");
    QTest::newRow("plain letter") << QStringLiteral("A") << QStringLiteral("A");
    QTest::newRow("up to 0x100 unchanged") << QString(QChar(0xFF)) << QString(QChar(0xFF));
    QTest::newRow("mixed") << QStringLiteral("a") + QChar(0xF041) + QChar(0xF020) + QStringLiteral("b")
                           << QStringLiteral("a") + QChar(0xDF) + QStringLiteral(" b");
}

void TestSplPageModel::translation()
{
    QFETCH(QString, in);
    QFETCH(QString, out);
    GdiEmfTxt run;
    run.text = in;
    QCOMPARE(run.GetText(true), out);
    QCOMPARE(run.GetText(false), in);
}

void TestSplPageModel::extendedTextRecords()
{
    const QByteArray rec = textRecord(QStringLiteral("Hallo"), {10, 11, 12, 13, 14});
    GdiEmfTxt run;
    QVERIFY(run.SetFromExtTextW(rec.constData(), rec.size()));
    QCOMPARE(run.text, QStringLiteral("Hallo"));
    QCOMPARE(run.advances, std::vector<qint32>({10, 11, 12, 13, 14}));
    QCOMPARE(run.refX, 100);
    QCOMPARE(run.refY, 200);
    QCOMPARE(run.options, 0x10u);
    QCOMPARE(run.GraphicsMode(), 1);
    QCOMPARE(run.extRecord.size(), 76);

    // Without advances the earlier ones stay; an empty wide text empties the text.
    const QByteArray plain = textRecord(QStringLiteral("Hi"));
    QVERIFY(run.SetFromExtTextW(plain.constData(), plain.size()));
    QCOMPARE(run.text, QStringLiteral("Hi"));
    QCOMPARE(run.advances.size(), size_t(5));

    // 8-bit text is Windows-1252, whatever the locale.
    EmfWriter w;
    w.extTextOutA(QPoint(1, 2), QByteArray("\xe4\x80x"), {5, 6, 7});
    const QByteArray emf = w.finish();
    const QByteArray ansi = emf.mid(108, qFromLittleEndian<qint32>(emf.constData() + 112));
    GdiEmfTxt a;
    QVERIFY(a.SetFromExtTextA(ansi.constData(), ansi.size()));
    QCOMPARE(a.text, QString(QChar(0xE4)) + QChar(0x20AC) + QLatin1Char('x'));
    QCOMPARE(a.advances, std::vector<qint32>({5, 6, 7}));
}

void TestSplPageModel::hostileTextRecordsAreRefused_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<qint64>("available");
    const QByteArray good = textRecord(QStringLiteral("abc"), {1, 2, 3});
    QByteArray manyChars = good;
    put32(manyChars, 44, 0x40000000);
    QByteArray farString = good;
    put32(farString, 48, 0x7FFFFFF0);
    QByteArray farDx = good;
    put32(farDx, 72, good.size() - 4);
    QByteArray bigSize = good;
    put32(bigSize, 4, good.size() + 64);
    QByteArray zeroSize = good;
    put32(zeroSize, 4, 0);
    QTest::newRow("count past the record") << manyChars << qint64(manyChars.size());
    QTest::newRow("text offset past the record") << farString << qint64(farString.size());
    QTest::newRow("advances past the record") << farDx << qint64(farDx.size());
    QTest::newRow("size past the bytes") << bigSize << qint64(bigSize.size());
    QTest::newRow("size zero") << zeroSize << qint64(zeroSize.size());
    QTest::newRow("fewer bytes than a record") << good << qint64(40);
}

void TestSplPageModel::hostileTextRecordsAreRefused()
{
    QFETCH(QByteArray, record);
    QFETCH(qint64, available);
    GdiEmfTxt run;
    run.text = QStringLiteral("before");
    QVERIFY(!run.SetFromExtTextW(record.constData(), available));
    QVERIFY(!run.SetFromExtTextA(record.constData(), available));
    QCOMPARE(run.text, QStringLiteral("before"));
    QVERIFY(run.extRecord.isEmpty());
}

void TestSplPageModel::smallTextFromTheRecordEnd_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("text");
    QByteArray wide;
    for (QChar c : QStringLiteral("Zug"))
        wide += EmfWriter::le16(qint16(c.unicode()));
    QTest::newRow("wide with padding") << smallTextRecord(wide, 3, 0, 6) << true << QStringLiteral("Zug");
    QTest::newRow("single bytes") << smallTextRecord("Tor", 3, 0x200 | 0x100, 5) << true << QStringLiteral("Tor");
    QTest::newRow("single byte 1252") << smallTextRecord("\xfc", 1, 0x200, 3) << true << QString(QChar(0xFC));
    QTest::newRow("count longer than the text") << smallTextRecord("ab", 900, 0x200, 2) << false << QString();
    QTest::newRow("no characters") << smallTextRecord(QByteArray(), 0, 0, 0) << true << QStringLiteral("keep");
}

void TestSplPageModel::smallTextFromTheRecordEnd()
{
    QFETCH(QByteArray, record);
    QFETCH(bool, accepted);
    QFETCH(QString, text);
    GdiEmfTxt run;
    run.text = QStringLiteral("keep");
    QCOMPARE(run.SetFromSmallText(record.constData(), record.size()), accepted);
    if (accepted) {
        QCOMPARE(run.text, text);
        QCOMPARE(run.smallRecord.size(), 40);
    }
}

void TestSplPageModel::textExportLines()
{
    GdiEmfTxt run;
    QBuffer empty;
    empty.open(QIODevice::WriteOnly);
    run.WriteLine(&empty, true, false);
    QVERIFY(empty.data().isEmpty());

    run.text = QStringLiteral("A") + QChar(0xF041) + QChar(0x4E2D);
    QBuffer wide;
    wide.open(QIODevice::WriteOnly);
    run.WriteLine(&wide, true, false);
    QCOMPARE(wide.data(), QByteArray("A\0\x41\xf0\x2d\x4e\r\0\n\0", 10));
    QBuffer ansi;
    ansi.open(QIODevice::WriteOnly);
    run.WriteLine(&ansi, false, true);
    QCOMPARE(ansi.data(), QByteArray("A\xdf_\r\n"));
}

void TestSplPageModel::faceSubstitution_data()
{
    QTest::addColumn<QByteArray>("face");
    QTest::addColumn<QString>("expected");
    QTest::newRow("System") << QByteArray("System") << QStringLiteral("Arial");
    QTest::newRow("MS Sans Serif") << QByteArray("MS Sans Serif") << QStringLiteral("Arial");
    QTest::newRow("longer face") << QByteArray("System Bold") << QStringLiteral("System Bold");
    QTest::newRow("other case") << QByteArray("system") << QStringLiteral("system");
}

void TestSplPageModel::faceSubstitution()
{
    QFETCH(QByteArray, face);
    QFETCH(QString, expected);
    SplLogFont source;
    source.SetFaceName(face);
    source.lfHeight = -40;
    SplLogFont assigned;
    assigned.Assign(source);
    QCOMPARE(assigned.FaceName(), expected);
    QCOMPARE(assigned.lfHeight, -40);
    SplLogFont fromBytes;
    QVERIFY(fromBytes.FromAnsiBytes(source.ToAnsiBytes().constData(), SplLogFont::AnsiSize));
    QCOMPARE(fromBytes.FaceName(), expected);
}

void TestSplPageModel::logFontOrder()
{
    auto make = [](const char *face, quint8 italic, qint32 weight) {
        SplLogFont f;
        f.SetFaceName(face);
        f.lfItalic = italic;
        f.lfWeight = weight;
        return f;
    };
    QVERIFY(make("Arial", 1, 900) < make("arial", 0, 100));
    QVERIFY(make("Arial", 0, 900) < make("Arial", 1, 100));
    QVERIFY(make("Arial", 0, 400) < make("Arial", 0, 700));
    QVERIFY(!(make("Arial", 0, 700) < make("Arial", 0, 700)));
    QVERIFY(make("Arial", 0, 400) < make("Arial\xe4", 0, 400));
    QVERIFY(make("Zeta", 0, 400) < make("\xc4rial", 0, 400));
}

void TestSplPageModel::wideLogFontRoundTrip()
{
    const QByteArray wide = EmfWriter::logFontW(-53, QStringLiteral("Gr\u00FC\u00DFe"), 700, 2, 900);
    SplLogFont f;
    QVERIFY(!f.FromWideBytes(wide.constData(), 91));
    QVERIFY(f.FromWideBytes(wide.constData(), wide.size()));
    QCOMPARE(f.lfHeight, -53);
    QCOMPARE(f.lfWeight, 700);
    QCOMPARE(int(f.lfCharSet), 2);
    QCOMPARE(f.lfOrientation, 900);
    QCOMPARE(QByteArray(f.lfFaceName), QByteArray("Gr\xfc\xdf" "e"));
    QCOMPARE(f.ToWideBytes(), wide);
}

void TestSplPageModel::trueTypeFaces_data()
{
    QTest::addColumn<QByteArray>("face");
    QTest::newRow("installed TrueType face") << QByteArray("DejaVu Sans");
    QTest::newRow("Symbol always counts") << QByteArray("Symbol");
}

void TestSplPageModel::trueTypeFaces()
{
    QFETCH(QByteArray, face);
    SplLogFont f;
    f.SetFaceName(face);
    f.lfHeight = -20;
    QVERIFY(f.IsTrueType());
}

NOLU_TEST_MAIN(TestSplPageModel)
#include "tst_splpagemodel.moc"
