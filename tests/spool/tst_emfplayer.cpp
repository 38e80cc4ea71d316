#include "emfplayer.h"
#include "emfrecords.h"
#include "emfwriter.h"
#include "gdiemf.h"
#include "imagecomparison.h"
#include "nolutestsupport.h"
#include "spldoc.h"
#include "splhelpers.h"

#include <QPainter>
#include <QtEndian>

class TestEmfPlayer : public QObject
{
    Q_OBJECT
private slots:
    void threeLinesAreCapturedOnce();
    void flowMarkAcrossThreeLines();
    void stockFontTextIsNotCaptured();
    void emptyFaceIsArial();
    void turnedTextFollowsItsBaseline();
    void piesExcludedClipsAndPixels();
    void thinBlitsBecomeOneLine();
    void patternBlits_data();
    void patternBlits();
    void widenedRecordSizes_data();
    void widenedRecordSizes();
    void symbolCodeOffsets_data();
    void symbolCodeOffsets();
    void symbolFixWalk();
    void renderedPageMatchesTheControlImage();
    void hostileRecordsAreSkipped_data();
    void hostileRecordsAreSkipped();
    void clippedAwayPageIsNotPainted();
};

namespace {
const quint32 kRed = 0x0000FF;

// A4 at 100 dpi: logical units are device pixels, which are also the image's pixels.
struct Painted
{
    std::unique_ptr<SplDoc> doc = std::make_unique<SplDoc>();
    QImage image;

    GdiEmf *page() { return doc->GetPage(0); }

    void paint(double scale = 1.0)
    {
        image = QImage(int(827 * scale), int(1169 * scale), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        GMatrix m;
        m.Scale(827.0 * scale / 21000.0);
        page()->Player()->PlayPage(&painter, nullptr, m, doc.get(), nullptr, 0, false);
    }
};

std::unique_ptr<Painted> load(const QByteArray &emf, bool prepareFonts = true)
{
    auto p = std::make_unique<Painted>();
    GdiEmf &page = p->doc->AppendPage();
    if (!page.SetFromBits(emf.constData(), emf.size(), true, p->doc.get()))
        return nullptr;
    p->doc->LayoutPages();
    if (prepareFonts)
        p->doc->PrepareFonts(true);
    return p;
}

QByteArray threeLines()
{
    EmfWriter w;
    w.createFont(1, -30, QStringLiteral("DejaVu Sans"));
    w.selectObject(1);
    w.setTextAlign(24);
    w.setBkMode(1);
    w.extTextOutW(QPoint(100, 200), QStringLiteral("First line of text"));
    w.extTextOutW(QPoint(100, 300), QStringLiteral("Second line here"));
    w.extTextOutW(QPoint(100, 400), QStringLiteral("Third and last line"));
    return w.finish();
}

QPointF charCentre(const GdiEmfTxt *run, int index)
{
    qint32 c[8];
    if (!run->GetFrame(index, c))
        return QPointF();
    return QPointF((c[0] + c[4]) / 2.0, (c[1] + c[5]) / 2.0);
}

bool isReddish(QRgb c)
{
    return qRed(c) > 150 && qGreen(c) < 120 && qBlue(c) < 120;
}

int darkPixels(const QImage &image, const QRect &area)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                ++n;
    return n;
}
} // namespace

void TestEmfPlayer::threeLinesAreCapturedOnce()
{
    auto p = load(threeLines());
    QVERIFY(p);
    QCOMPARE(p->doc->fonts.Count(), 1);
    QVERIFY(p->doc->fonts.Fonts().front()->IsInstalled());
    p->paint();
    QCOMPARE(p->page()->RunCount(), 3);
    QCOMPARE(p->page()->Run(0)->GetText(false), QStringLiteral("First line of text"));
    QCOMPARE(p->page()->Run(1)->GetText(false), QStringLiteral("Second line here"));
    QCOMPARE(p->page()->Run(2)->GetText(false), QStringLiteral("Third and last line"));
    const GdiEmfTxt *first = p->page()->Run(0);
    QCOMPARE(first->frames.size(), size_t(4 * first->text.size()));
    // Text lies on its baseline at y = 200 logical, that is about 200 / 827 * 21000 page units.
    qint32 c[8];
    QVERIFY(first->GetFrame(0, c));
    QVERIFY(qAbs(c[1] - 200 * 21000 / 827) < 200);
    QVERIFY(darkPixels(p->image, QRect(100, 170, 300, 35)) > 100);
    QCOMPARE(darkPixels(p->image, QRect(100, 500, 300, 100)), 0);

    const std::vector<GPoint> frames = first->frames;
    p->paint();
    QCOMPARE(p->page()->RunCount(), 3);
    QCOMPARE(p->page()->Run(0)->frames, frames);

    int run = -1, character = -1;
    const QPointF centre = charCentre(p->page()->Run(1), 4);
    QVERIFY(p->page()->HitTest(GPoint(centre.x(), centre.y()), &run, &character));
    QCOMPARE(run, 1);
    QCOMPARE(character, 4);
}

void TestEmfPlayer::flowMarkAcrossThreeLines()
{
    auto p = load(threeLines());
    QVERIFY(p);
    p->paint();
    const QPointF from = charCentre(p->page()->Run(0), 6);
    const QPointF to = charCentre(p->page()->Run(2), 5);
    const EmfRectL drag{qint32(from.x()), qint32(from.y()), qint32(to.x()), qint32(to.y())};
    QCOMPARE(p->page()->MarkStrings(drag, EmfTxtInside(0, 0, EmfTxtInside::Invert), 0, 2), 3);
    EmfTxtInside r;
    QCOMPARE(p->page()->Run(0)->MarkCount(0), 1);
    QVERIFY(p->page()->Run(0)->GetMark(0, 0, &r));
    QCOMPARE(r.start, 6);
    QCOMPARE(r.end, p->page()->Run(0)->CharCount() - 1);
    QVERIFY(p->page()->Run(1)->GetMark(0, 0, &r));
    QCOMPARE(r.start, 0);
    QCOMPARE(r.end, p->page()->Run(1)->CharCount() - 1);
    QVERIFY(p->page()->Run(2)->GetMark(0, 0, &r));
    QCOMPARE(r.start, 0);
    QCOMPARE(r.end, 4);

    // The marked characters are drawn inverted: white on black.
    const QImage before = p->image;
    p->paint();
    QVERIFY(darkPixels(p->image, QRect(100, 270, 300, 40)) > darkPixels(before, QRect(100, 270, 300, 40)) + 2000);

    QCOMPARE(p->page()->ResetMark(0), 1);
    QCOMPARE(p->page()->Run(1)->MarkCount(0), 0);
}

void TestEmfPlayer::stockFontTextIsNotCaptured()
{
    EmfWriter w;
    w.setBkMode(1);
    w.extTextOutW(QPoint(100, 100), QStringLiteral("Played as recorded"));
    auto p = load(w.finish());
    QVERIFY(p);
    p->paint();
    QCOMPARE(p->page()->RunCount(), 0);
    QVERIFY(darkPixels(p->image, QRect(90, 90, 300, 40)) > 50);
}

void TestEmfPlayer::emptyFaceIsArial()
{
    EmfWriter w;
    w.createFont(1, -30, QString());
    w.selectObject(1);
    w.extTextOutW(QPoint(100, 100), QStringLiteral("Face"));
    auto p = load(w.finish());
    QVERIFY(p);
    QCOMPARE(p->doc->fonts.Count(), 1);
    QCOMPARE(p->doc->fonts.Fonts().front()->lf.FaceName(), QStringLiteral("Arial"));
    p->paint();
    QCOMPARE(p->page()->RunCount(), 1);
}

void TestEmfPlayer::turnedTextFollowsItsBaseline()
{
    EmfWriter w;
    w.createFont(1, -30, QStringLiteral("DejaVu Sans"), 0, 900); // turned a quarter to the left
    w.selectObject(1);
    w.setTextAlign(24);
    w.extTextOutW(QPoint(300, 600), QStringLiteral("Up"), {20, 20});
    auto p = load(w.finish());
    QVERIFY(p);
    p->paint();
    const GdiEmfTxt *run = p->page()->Run(0);
    QVERIFY(run);
    qint32 first[8], second[8];
    QVERIFY(run->GetFrame(0, first));
    QVERIFY(run->GetFrame(1, second));
    // The second cell starts one advance (20 logical units, about 508 page units) further up.
    QVERIFY(qAbs(second[0] - first[0]) <= 1);
    QVERIFY(qAbs((first[1] - second[1]) - 20 * 21000 / 827) <= 2);
    const QPointF centre = charCentre(run, 1);
    int r = -1, c = -1;
    QVERIFY(p->page()->HitTest(GPoint(centre.x(), centre.y()), &r, &c));
    QCOMPARE(c, 1);
}

void TestEmfPlayer::piesExcludedClipsAndPixels()
{
    auto le = [](qint32 v) { return EmfWriter::le32(v); };
    EmfWriter w;
    w.createBrush(2, 0, kRed);
    w.selectObject(2);
    w.selectObject(0x80000008); // no pen: only the fill shows
    // From 3 o'clock counter-clockwise to 12 o'clock: the upper right quarter.
    w.record(47, EmfWriter::rect(QRect(100, 100, 200, 200)) + le(300) + le(200) + le(200) + le(100));
    w.saveDc();
    w.record(29, EmfWriter::rect(QRect(450, 450, 50, 50)));
    w.rectangle(QRect(400, 400, 200, 200));
    w.restoreDc(-1);
    w.rectangle(QRect(700, 400, 50, 50));
    w.record(15, le(700) + le(700) + le(0xFF0000));
    auto p = load(w.finish());
    QVERIFY(p);
    p->paint();
    QVERIFY(isReddish(p->image.pixel(250, 150)));
    QCOMPARE(p->image.pixel(150, 250), qRgb(255, 255, 255));
    QCOMPARE(p->image.pixel(250, 250), qRgb(255, 255, 255));
    QVERIFY(isReddish(p->image.pixel(420, 420)));
    QCOMPARE(p->image.pixel(475, 475), qRgb(255, 255, 255));
    QVERIFY(isReddish(p->image.pixel(725, 425))); // the excluded area ends with its saved state
    QCOMPARE(p->image.pixel(700, 700), qRgb(0, 0, 255));
    QVERIFY(p->page()->Player()->SkippedRecords().empty());
}

void TestEmfPlayer::thinBlitsBecomeOneLine()
{
    EmfWriter w;
    w.createBrush(2, 0, kRed);
    w.selectObject(2);
    // Gaps between the blits: only a merged line fills them.
    for (int k = 0; k < 5; ++k)
        w.bitBlt(QRect(100, 100 + 8 * k, 1, 4), 0x00B8074A);
    w.rectangle(QRect(300, 300, 50, 50)); // drawn after the run: the skipping must stop in time
    auto p = load(w.finish());
    QVERIFY(p);
    p->paint();
    QVERIFY(isReddish(p->image.pixel(100, 106)));
    QVERIFY(isReddish(p->image.pixel(100, 130)));
    QVERIFY(!isReddish(p->image.pixel(100, 140)));
    QVERIFY(isReddish(p->image.pixel(325, 325)));
    QCOMPARE(p->page()->Player()->recordsToSkip, 0u);
}

void TestEmfPlayer::patternBlits_data()
{
    QTest::addColumn<QRect>("blit");
    QTest::addColumn<QPoint>("red");
    QTest::addColumn<QPoint>("white");
    QTest::newRow("thin: a line") << QRect(200, 300, 100, 1) << QPoint(250, 300) << QPoint(250, 303);
    QTest::newRow("wide: filled") << QRect(400, 400, 100, 100) << QPoint(450, 450) << QPoint(450, 510);
}

void TestEmfPlayer::patternBlits()
{
    QFETCH(QRect, blit);
    QFETCH(QPoint, red);
    QFETCH(QPoint, white);
    EmfWriter w;
    w.createBrush(2, 0, kRed);
    w.selectObject(2);
    w.bitBlt(blit);
    auto p = load(w.finish());
    QVERIFY(p);
    p->paint();
    QVERIFY(isReddish(p->image.pixel(red)));
    QCOMPARE(p->image.pixel(white), qRgb(255, 255, 255));
}

void TestEmfPlayer::widenedRecordSizes_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("advances");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("offDx");
    QTest::newRow("3 with advances") << QByteArray("abc") << true << 96 << 84;
    QTest::newRow("1 without advances") << QByteArray("a") << false << 84 << 0;
    QTest::newRow("2 with advances") << QByteArray("ab") << true << 88 << 80;
}

void TestEmfPlayer::widenedRecordSizes()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, advances);
    QFETCH(int, size);
    QFETCH(int, offDx);
    QVector<qint32> dx;
    if (advances)
        for (int i = 0; i < text.size(); ++i)
            dx.append(10 + i);
    EmfWriter w;
    w.extTextOutA(QPoint(5, 6), text, dx);
    const QByteArray emf = w.finish();
    const QByteArray record = emf.mid(108, qFromLittleEndian<qint32>(emf.constData() + 112));
    const QByteArray wide = EmfPlayer::WidenTextRecord(record.constData(), record.size(), 0xF000);
    QCOMPARE(wide.size(), size);
    QCOMPARE(qFromLittleEndian<quint32>(wide.constData()), 84u);
    QCOMPARE(qFromLittleEndian<quint32>(wide.constData() + 4), quint32(size));
    QCOMPARE(qFromLittleEndian<quint32>(wide.constData() + 72), quint32(offDx));
    GdiEmfTxt run;
    QVERIFY(run.SetFromExtTextW(wide.constData(), wide.size()));
    QString expected;
    for (char c : text)
        expected += QChar(0xF000 + uchar(c));
    QCOMPARE(run.text, expected);
    if (advances)
        QCOMPARE(run.advances.front(), 10);
    QVERIFY(EmfPlayer::WidenTextRecord(record.constData(), 40, 0xF000).isEmpty());
}

void TestEmfPlayer::symbolCodeOffsets_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("face");
    QTest::addColumn<int>("charset");
    QTest::addColumn<int>("offset");
    QTest::newRow("NT family") << 7 << QByteArray("Symbol") << 2 << 0;
    QTest::newRow("NT 4") << 4 << QByteArray("Symbol") << 2 << 0xF000;
    QTest::newRow("NT 4, WP MathA") << 4 << QByteArray("WP MathA") << 2 << 0xD068;
    QTest::newRow("Windows 98") << 3 << QByteArray("WP MathA") << 2 << 0xF000;
    QTest::newRow("not a symbol character set") << 3 << QByteArray("Symbol") << 0 << 0;
}

void TestEmfPlayer::symbolCodeOffsets()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, face);
    QFETCH(int, charset);
    QFETCH(int, offset);
    const long before = Spl::GetOsKind();
    Spl::SetOsKind(kind);
    SplFont font;
    font.lf.SetFaceName(face);
    font.lf.lfCharSet = quint8(charset);
    QCOMPARE(int(EmfPlayer::SymbolCodeOffset(&font)), offset);
    QCOMPARE(int(EmfPlayer::SymbolCodeOffset(nullptr)), 0);
    Spl::SetOsKind(before);
}

void TestEmfPlayer::symbolFixWalk()
{
    const long before = Spl::GetOsKind();
    Spl::SetOsKind(3);
    auto textOf = [](GdiEmf *page, quint32 type) {
        const QByteArray bits = page->Bits();
        qint64 pos = qFromLittleEndian<quint32>(bits.constData() + 4);
        while (pos + 8 <= bits.size()) {
            const quint32 t = qFromLittleEndian<quint32>(bits.constData() + pos);
            const quint32 n = qFromLittleEndian<quint32>(bits.constData() + pos + 4);
            if (t == type) {
                GdiEmfTxt run;
                run.SetFromExtTextW(bits.constData() + pos, n);
                return run.text;
            }
            if (n < 8)
                break;
            pos += n;
        }
        return QString();
    };
    {
        EmfWriter w;
        w.createFont(1, -20, QStringLiteral("Symbol"), 2);
        w.selectObject(1);
        w.extTextOutW(QPoint(10, 10), QStringLiteral("AB"));
        auto p = load(w.finish(), false);
        QVERIFY(p);
        QCOMPARE(p->page()->Player()->WalkPage(EmfPlaySymbolFix), 1);
        QCOMPARE(textOf(p->page(), 84), QString(QChar(0xF041)) + QChar(0xF042));
    }
    {
        EmfWriter w;
        w.createFont(1, -20, QStringLiteral("Symbol"), 2);
        w.selectObject(1);
        w.extTextOutA(QPoint(10, 10), "CD", {7, 8});
        w.rectangle(QRect(1, 1, 5, 5));
        auto p = load(w.finish(), false);
        QVERIFY(p);
        const int oldSize = p->page()->Bits().size();
        QCOMPARE(p->page()->Player()->WalkPage(EmfPlaySymbolFix), 1);
        QCOMPARE(textOf(p->page(), 83), QString());
        QCOMPARE(textOf(p->page(), 84), QString(QChar(0xF043)) + QChar(0xF044));
        EmfHeader h;
        QVERIFY(h.Read(p->page()->Bits().constData(), p->page()->Bits().size()));
        QCOMPARE(int(h.nBytes), p->page()->Bits().size());
        QCOMPARE(p->page()->Bits().size(), oldSize); // 3 bytes and 2 advances widen to the same size
    }
    Spl::SetOsKind(7);
    {
        EmfWriter w;
        w.createFont(1, -20, QStringLiteral("Symbol"), 2);
        w.selectObject(1);
        w.extTextOutW(QPoint(10, 10), QStringLiteral("AB"));
        auto p = load(w.finish(), false);
        const QByteArray bits = p->page()->Bits();
        p->page()->Player()->WalkPage(EmfPlaySymbolFix);
        QCOMPARE(p->page()->Bits(), bits);
    }
    Spl::SetOsKind(before);
}

void TestEmfPlayer::renderedPageMatchesTheControlImage()
{
    EmfWriter w;
    w.createPen(1, 0, 3, 0x000000);
    w.createBrush(2, 0, 0x00C0FF);
    w.selectObject(1);
    w.selectObject(2);
    w.rectangle(QRect(60, 60, 300, 200));
    w.createBrush(3, 0, 0xFF8000);
    w.selectObject(3);
    w.polygon16({QPoint(450, 80), QPoint(700, 120), QPoint(600, 300)});
    w.saveDc();
    w.setWindowOrg(QPoint(-100, -400));
    w.createPen(4, 0, 1, 0x0000C0);
    w.selectObject(4);
    w.polyline16({QPoint(0, 0), QPoint(200, 100), QPoint(400, 0), QPoint(600, 100)});
    w.restoreDc(-1);
    w.moveTo(QPoint(60, 700));
    w.lineTo(QPoint(760, 1000));
    w.createFont(5, -60, QStringLiteral("DejaVu Sans"));
    w.selectObject(5);
    w.setTextAlign(24);
    w.setBkMode(1);
    w.setTextColor(0x006000);
    w.extTextOutW(QPoint(80, 650), QStringLiteral("Control"));
    auto p = load(w.finish());
    QVERIFY(p);
    p->paint(0.25);
    const QString control = QFINDTESTDATA("data/page-control.png");
    if (qEnvironmentVariableIsSet("NOLU_WRITE_CONTROL_IMAGES")) {
        p->image.convertToFormat(QImage::Format_RGB32).save(QStringLiteral(SOURCE_DIR "/data/page-control.png"));
        QSKIP("control image written");
    }
    QImage expected(control);
    QVERIFY2(!expected.isNull(), "data/page-control.png is missing");
    NOLU_COMPARE_IMAGES(p->image.convertToFormat(QImage::Format_RGB32), expected.convertToFormat(QImage::Format_RGB32),
                        48, 0.01, QStringLiteral("page-control"));
}

void TestEmfPlayer::hostileRecordsAreSkipped_data()
{
    QTest::addColumn<QByteArray>("emf");
    auto withRecord = [](const QByteArray &bad) {
        EmfWriter w;
        w.createFont(1, -30, QStringLiteral("DejaVu Sans"));
        w.selectObject(1);
        w.extTextOutW(QPoint(100, 200), QStringLiteral("Before"));
        w.raw(bad);
        w.extTextOutW(QPoint(100, 300), QStringLiteral("After"));
        return w.finish();
    };
    auto le = [](qint32 v) { return EmfWriter::le32(v); };
    QTest::newRow("size 0") << withRecord(le(84) + le(0) + QByteArray(16, '\0'));
    QTest::newRow("size not a multiple of 4") << withRecord(le(84) + le(13) + QByteArray(8, '\0'));
    QTest::newRow("size past the end") << withRecord(le(84) + le(0x7FFFFFF0) + QByteArray(8, '\0'));
    QByteArray farText = le(84) + le(84) + QByteArray(76, '\0');
    farText.replace(44, 4, le(50));
    farText.replace(48, 4, le(0x7FFFFF00));
    QTest::newRow("text offset past the record") << withRecord(farText);
    QByteArray shortFont = le(82) + le(24) + QByteArray(16, '\0');
    QTest::newRow("font record too short") << withRecord(shortFont);
    QByteArray polygon = le(86) + le(32) + QByteArray(16, '\0') + le(0x40000000) + le(0);
    QTest::newRow("point count past the record") << withRecord(polygon);
    QByteArray blit = le(76) + le(100) + QByteArray(92, '\0');
    blit.replace(84, 4, le(0x7FFFFFF0));
    blit.replace(88, 4, le(40));
    QTest::newRow("bitmap offset past the record") << withRecord(blit);
    QByteArray clip = le(75) + le(24) + le(0x1000) + le(1) + QByteArray(8, '\0');
    QTest::newRow("clip region past the record") << withRecord(clip);
}

void TestEmfPlayer::hostileRecordsAreSkipped()
{
    QFETCH(QByteArray, emf);
    auto p = load(emf);
    QVERIFY(p);
    p->paint();
    QVERIFY(p->page()->RunCount() >= 1);
    QCOMPARE(p->page()->Run(0)->GetText(false), QStringLiteral("Before"));
    p->page()->Player()->WalkPage(EmfPlayCollect);
}

void TestEmfPlayer::clippedAwayPageIsNotPainted()
{
    auto p = load(threeLines());
    QVERIFY(p);
    QImage image(400, 400, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    GMatrix m;
    m.Translate(500, 0);
    m.Scale(0.01);
    const QRect clip(0, 0, 100, 100);
    const QTransform before = painter.transform();
    p->page()->Player()->PlayPage(&painter, &clip, m, p->doc.get(), nullptr, 0, false);
    QCOMPARE(painter.transform(), before);
    QCOMPARE(p->page()->RunCount(), 0);

    // A painted page leaves the painter as it found it, too.
    const QRect wide(0, 0, 1000, 1000);
    p->page()->Player()->PlayPage(&painter, &wide, m, p->doc.get(), nullptr, 0, false);
    QCOMPARE(p->page()->RunCount(), 3);
    QCOMPARE(painter.transform(), before);
    QVERIFY(!painter.hasClipping());
}

NOLU_TEST_MAIN(TestEmfPlayer)
#include "tst_emfplayer.moc"
