// Built with AddressSanitizer: damaged metafiles must be played and walked without reading or
// writing outside their bytes.
#include "emfplayer.h"
#include "emfwriter.h"
#include "gdiemf.h"
#include "nolutestsupport.h"
#include "spldoc.h"
#include "splhelpers.h"
#include "splspooler.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QRandomGenerator>

class TestEmfHostile : public QObject
{
    Q_OBJECT
private slots:
    void randomDamage();
    void truncatedLengths();
    void damagedDocumentFiles();
    void extremeGeometry();
    void knownHostileFiles_data();
    void knownHostileFiles();
};

namespace {
QByteArray richPage()
{
    EmfWriter w;
    w.createFont(1, -30, QStringLiteral("DejaVu Sans"));
    w.createFont(2, -20, QStringLiteral("Symbol"), 2);
    w.createPen(3, 0, 2, 0x000080);
    w.createBrush(4, 0, 0x00FF00);
    w.selectObject(3);
    w.selectObject(4);
    w.saveDc();
    w.setWindowOrg(QPoint(10, 10));
    w.rectangle(QRect(20, 20, 100, 50));
    w.polygon16({QPoint(5, 5), QPoint(60, 5), QPoint(30, 40)});
    w.polyline16({QPoint(0, 0), QPoint(10, 100), QPoint(200, 300)});
    w.restoreDc(-1);
    const float turn[6] = {0.0f, 1.0f, -1.0f, 0.0f, 300.0f, 0.0f};
    w.modifyWorldTransform(turn, 4);
    w.selectObject(1);
    w.setTextAlign(24);
    w.extTextOutW(QPoint(100, 200), QStringLiteral("Damaged text"), {10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10});
    w.extTextOutA(QPoint(100, 260), "ansi text");
    w.selectObject(2);
    w.extTextOutA(QPoint(100, 300), "abc", {9, 9, 9});
    w.extTextOutW(QPoint(100, 340), QStringLiteral("sym"));
    for (int k = 0; k < 3; ++k)
        w.bitBlt(QRect(400, 100 + 4 * k, 1, 4), 0x00B8074A);
    w.bitBlt(QRect(400, 400, 100, 1));
    w.moveTo(QPoint(1, 1));
    w.lineTo(QPoint(500, 500));
    auto ints = [](std::initializer_list<qint32> values) {
        QByteArray b;
        for (qint32 v : values)
            b += EmfWriter::le32(v);
        return b;
    };
    const QByteArray bitmap = ints({40, 2, 2, 0x00200001, 0, 16, 0, 0, 0, 0}) + ints({-1, 0x7F00FF00, 0, 0x00FF0000});
    const QByteArray region = ints({32, 1, 2, 32, 0, 0, 0, 0, 10, 10, 60, 40, 70, 10, 90, 90});
    w.record(114, EmfWriter::rect(QRect(0, 0, 9, 9)) + ints({5, 5, 40, 40, 0x01800000, 0, 0, 0x3F800000, 0, 0, 0x3F800000, 0, 0, 0, 0, 108, 40, 148, 16, 2, 2}) + bitmap);
    w.record(116, EmfWriter::rect(QRect(0, 0, 9, 9)) + ints({5, 5, 40, 40, 0xFF00FF, 0, 0, 0x3F800000, 0, 0, 0x3F800000, 0, 0, 0, 0, 108, 40, 148, 16, 2, 2}) + bitmap);
    w.record(80, EmfWriter::rect(QRect(0, 0, 9, 9)) + ints({5, 5, 0, 0, 2, 2, 76, 40, 116, 16, 0, 0, 2}) + bitmap);
    w.record(94, ints({9, 0, 32, 40, 72, 16}) + bitmap);
    w.selectObject(9);
    w.record(118, EmfWriter::rect(QRect(0, 0, 9, 9)) + ints({3, 1, 2, 10, 10, 0xFF00, 0, 90, 10, 0, 0xFF00, 50, 80, qint32(0xFF00FF00), 0, 0, 1, 2}));
    w.record(118, EmfWriter::rect(QRect(0, 0, 9, 9)) + ints({2, 1, 0, 10, 10, 0xFF00, 0, 90, 90, 0, 0xFF00, 0, 1}));
    w.record(71, EmfWriter::rect(QRect(0, 0, 9, 9)) + ints({region.size(), 9}) + region);
    w.record(72, EmfWriter::rect(QRect(0, 0, 9, 9)) + ints({region.size(), 4, 3, 3}) + region);
    w.record(73, EmfWriter::rect(QRect(0, 0, 9, 9)) + ints({region.size()}) + region);
    w.record(75, ints({region.size(), 3}) + region);
    w.record(26, ints({5, 5}));
    w.record(56, EmfWriter::rect(QRect(0, 0, 9, 9)) + ints({3, 1, 1, 50, 50, 90, 10, 0x00810206}));
    w.record(41, ints({100, 100, 40, 0, 0x43340000}));
    w.record(53, ints({30, 30, 0, 1}));
    const QByteArray path = ints({qint32(0xDBC01002), 3, 0x4000, 0x000A000A, 0x00140050, 0x00500014}) + QByteArray("\x00\x01\x81\x00", 4);
    w.plusComment(EmfWriter::plusRecord(0x4001, 0, ints({qint32(0xDBC01002), 0, 96, 96}))
                  + EmfWriter::plusRecord(0x4008, 0x0301, path)
                  + EmfWriter::plusRecord(0x4008, 0x0102, ints({qint32(0xDBC01002), 0, qint32(0xFF00FF00)}))
                  + EmfWriter::plusRecord(0x4014, 0x0001, ints({2}))
                  + EmfWriter::plusRecord(0x402E, 0, ints({0x40000000, 0x40000000}))
                  + EmfWriter::plusRecord(0x400A, 0xC000, ints({qint32(0xFF0000FF), 1, 0x00050005, 0x00140014}))
                  + EmfWriter::plusRecord(0x4036, 0x8000 | 7, ints({qint32(0xFF000000), 1, 0, 2, 0x00420041, 0, 0, 0x41200000, 0})));
    return w.finish();
}

void exercise(const QByteArray &bytes)
{
    SplDoc doc;
    GdiEmf &page = doc.AppendPage();
    if (!page.SetFromBits(bytes.constData(), bytes.size(), true, &doc))
        return;
    doc.LayoutPages();
    page.Player()->WalkPage(EmfPlaySymbolFix);
    page.Player()->WalkPage(EmfPlayCollect);
    QImage image(207, 292, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    GMatrix m;
    m.Scale(207.0 / 21000.0);
    page.Player()->PlayPage(&painter, nullptr, m, &doc, nullptr, 0, false);
    page.Player()->PlayPage(&painter, nullptr, m, &doc, nullptr, 0, false);
}
} // namespace

void TestEmfHostile::randomDamage()
{
    Spl::SetOsKind(3); // the symbol fix walk rewrites records only on old systems
    const QByteArray page = richPage();
    QRandomGenerator random(4711);
    for (int round = 0; round < 250; ++round) {
        QByteArray b = page;
        const int hits = 1 + int(random.bounded(6));
        for (int h = 0; h < hits; ++h) {
            // Mostly the fields after the header, where record sizes, counts and offsets lie.
            const int at = 108 + int(random.bounded(b.size() - 108));
            b[at] = char(random.bounded(256));
        }
        exercise(b);
    }
    Spl::SetOsKind(7);
}

void TestEmfHostile::truncatedLengths()
{
    QByteArray page = richPage();
    // The header claims fewer bytes than there are, at every record boundary and between them.
    for (int cut = 108; cut < page.size(); cut += 20) {
        QByteArray b = page;
        const QByteArray length = EmfWriter::le32(cut);
        b.replace(48, 4, length);
        exercise(b);
        exercise(page.left(cut));
    }
}

void TestEmfHostile::damagedDocumentFiles()
{
    SplDoc source;
    const QByteArray page = richPage();
    for (int i = 0; i < 2; ++i)
        source.AppendPage().SetFromBits(page.constData(), page.size(), true, &source);
    SplFont font;
    font.lf.SetFaceName("DejaVu Sans");
    font.fontSetId = 1;
    source.fonts.AddFont(font);
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    QCOMPARE(source.Serialize(&out, SplDoc::WriteFile), 1);
    const QByteArray file = out.data();
    QRandomGenerator random(1234);
    for (int round = 0; round < 300; ++round) {
        QByteArray b = file;
        if (round % 3 == 0)
            b.truncate(int(random.bounded(b.size())));
        const int hits = 1 + int(random.bounded(4));
        for (int h = 0; h < hits && !b.isEmpty(); ++h)
            b[int(random.bounded(b.size()))] = char(random.bounded(256));
        QBuffer in(&b);
        in.open(QIODevice::ReadOnly);
        SplDoc doc;
        doc.Serialize(&in, SplDoc::ReadFile);
    }
}

// Coordinates at the ends of their range in drawing records: nothing is converted out of range.
void TestEmfHostile::extremeGeometry()
{
    auto ints = [](std::initializer_list<qint32> values) {
        QByteArray b;
        for (qint32 v : values)
            b += EmfWriter::le32(v);
        return b;
    };
    const qint32 big = 0x7FFFFFFF, small = qint32(0x80000000);
    const QByteArray bitmap = ints({40, 2, 2, 0x00200001, 0, 16, 0, 0, 0, 0}) + ints({0, 0, 0, 0});
    const QByteArray region = ints({32, 1, 1, 16, 0, 0, 0, 0, small, small, big, big});
    EmfWriter w;
    w.record(81, EmfWriter::rect(QRect()) + ints({small, small, 0, 0, 2, 2, 80, 40, 120, 16, 0, 0x00CC0020, big, big}) + bitmap);
    w.record(81, EmfWriter::rect(QRect()) + ints({0, 0, 0, 0, 2, 2, 80, 40, 120, 16, 0, 0x00CC0020, 1, 1}) + bitmap);
    w.record(118, EmfWriter::rect(QRect()) + ints({3, 1, 2, small, small, 0, 0, big, 0, 0, 0, 0, big, 0, 0, 0, 1, 2}));
    w.record(72, EmfWriter::rect(QRect()) + ints({region.size(), qint32(0x80000004), big, big}) + region);
    w.record(75, ints({region.size(), 2}) + region);
    w.record(26, ints({big, big}));
    w.record(53, ints({big, small, 0, 0}));
    w.record(41, ints({big, small, qint32(0xFFFFFFFF), 0x7F7FFFFF, 0x7F7FFFFF}));
    exercise(w.finish());
}

void TestEmfHostile::knownHostileFiles_data()
{
    QTest::addColumn<QString>("path");
    const QDir folder(QStringLiteral(SOURCE_DIR "/data/hostile"));
    const QStringList names = folder.entryList({QStringLiteral("spool_*")}, QDir::Files, QDir::Name);
    QVERIFY(!names.isEmpty());
    for (const QString &name : names)
        QTest::newRow(qPrintable(name)) << folder.filePath(name);
}

// Files that once made the player read freed memory, loop for ever or convert out-of-range numbers:
// each is played as far as it is sound, and ends.
void TestEmfHostile::knownHostileFiles()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    if (QFileInfo(path).fileName().startsWith(QLatin1String("spool_spooljob"))) {
        NoluTest::TestFolder root;
        SplSpooler::SetSpoolRoot(root.path());
        QVERIFY(!root.write(QStringLiteral("Printer/00001.spl"), bytes).isEmpty());
        SplDoc doc;
        doc.ReadSpoolJob(0, "Printer");
        doc.LayoutPages();
        QImage image(207, 292, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        GMatrix m;
        m.Scale(207.0 / 21000.0);
        doc.Paint(&painter, nullptr, m, nullptr, 0, true, 0);
        SplSpooler::SetSpoolRoot(QString());
    } else {
        exercise(bytes);
    }
}

NOLU_TEST_MAIN(TestEmfHostile)
#include "tst_emfhostile.moc"
