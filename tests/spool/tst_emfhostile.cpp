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
