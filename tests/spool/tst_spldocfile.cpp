#include "emfwriter.h"
#include "lzobuffer.h"
#include "nolutestsupport.h"
#include "spldoc.h"

#include <QBuffer>
#include <QRandomGenerator>
#include <QTranslator>
#include <QtEndian>

class TestSplDocFile : public QObject
{
    Q_OBJECT
private slots:
    void emptyDocumentIs44Bytes();
    void onePageDocument();
    void versionOneFileIsWrittenBackAsVersionFour();
    void fontCountWithBit16ReadsTwoFonts();
    void incompressiblePageSurvives();
    void versionFourWithoutSectionsKeepsNoFonts();
    void badFilesFailCleanly_data();
    void badFilesFailCleanly();
    void errorTextsInGerman_data();
    void errorTextsInGerman();
    void headerOnlyLeavesTheDocumentAlone();
    void eventsReportEveryPage();
};

namespace {
QByteArray le32(quint32 v)
{
    return EmfWriter::le32(qint32(v));
}

const QByteArray kMagic("SplEmfVec\0\0\0\0\0\0\0", 16);

QByteArray write(SplDoc &doc)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (doc.Serialize(&buffer, SplDoc::WriteFile) != 1)
        return QByteArray();
    return buffer.data();
}

int read(SplDoc &doc, const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return doc.Serialize(&buffer, SplDoc::ReadFile);
}

QByteArray boxPage(int n = 1)
{
    EmfWriter w;
    for (int i = 0; i < n; ++i)
        w.rectangle(QRect(10 + i, 10, 100, 100));
    return w.finish();
}

QByteArray compressed(const QByteArray &data)
{
    LzoBuffer lzo;
    const int n = lzo.Compress(data.constData(), data.size());
    return QByteArray(lzo.Data(), n);
}

QByteArray fontRecord(const QString &face, const QByteArray &file = QByteArray())
{
    QByteArray r = le32(quint32(file.size()));
    const QByteArray packed = file.isEmpty() ? QByteArray() : compressed(file);
    r += le32(quint32(packed.size())) + packed;
    return r + EmfWriter::logFontW(-20, face);
}

QByteArray dejaVu()
{
    QFile f(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class Events : public GdiEvent
{
public:
    void Event(long kind, long value) override { seen.append(qMakePair(kind, value)); }
    QList<QPair<long, long>> seen;
};
} // namespace

void TestSplDocFile::emptyDocumentIs44Bytes()
{
    SplDoc doc;
    const QByteArray expected = kMagic + le32(4) + le32(0) + le32(0) + le32(8) + le32(1) + le32(8) + le32(1);
    QCOMPARE(write(doc), expected);
    QCOMPARE(expected.size(), 44);
}

void TestSplDocFile::onePageDocument()
{
    const QByteArray emf = boxPage(40);
    SplDoc doc;
    QCOMPARE(doc.AppendPage().SetFromBits(emf.constData(), emf.size(), true, &doc), 1);
    const QByteArray file = write(doc);
    const QByteArray packed = compressed(emf);
    QVERIFY(packed.size() > 0 && packed.size() < emf.size());
    const QByteArray expected = kMagic + le32(4) + le32(1) + le32(4) + le32(quint32(emf.size()))
        + le32(quint32(packed.size())) + packed + le32(0) + le32(8) + le32(1) + le32(12) + le32(1) + le32(0)
        + le32(8) + le32(1);
    QCOMPARE(file, expected);

    SplDoc back;
    QCOMPARE(read(back, file), 1);
    QCOMPARE(back.PageCount(), 1);
    QCOMPARE(back.GetPage(0)->Bits(), emf);
    QCOMPARE(back.version, 4);
}

void TestSplDocFile::versionOneFileIsWrittenBackAsVersionFour()
{
    const QByteArray emf = boxPage(30);
    const QByteArray packed = compressed(emf);
    const QByteArray file = kMagic + le32(1) + le32(1) + le32(4) + le32(quint32(emf.size()))
        + le32(quint32(packed.size())) + packed + le32(1) + fontRecord(QStringLiteral("DejaVu Sans"), dejaVu());
    SplDoc doc;
    QCOMPARE(read(doc, file), 1);
    QCOMPARE(doc.version, 4);
    QCOMPARE(doc.PageCount(), 1);
    QCOMPARE(doc.fonts.Count(), 1);
    // No page shows text in the font, so an old document does not carry it on.
    QVERIFY(doc.fonts.Fonts().front()->fontFile.isEmpty());
    const QByteArray again = write(doc);
    QCOMPARE(qFromLittleEndian<quint32>(again.constData() + 16), 4u);
    SplDoc back;
    QCOMPARE(read(back, again), 1);
    QCOMPARE(back.GetPage(0)->Bits(), emf);
}

void TestSplDocFile::fontCountWithBit16ReadsTwoFonts()
{
    const QByteArray file = kMagic + le32(2) + le32(0) + le32(0x10002) + fontRecord(QStringLiteral("DejaVu Sans"))
        + fontRecord(QStringLiteral("DejaVu Serif"));
    SplDoc doc;
    QCOMPARE(read(doc, file), 1);
    QCOMPARE(doc.fonts.Count(), 2);
}

void TestSplDocFile::incompressiblePageSurvives()
{
    // A comment record full of noise: LZO cannot make the page shorter.
    QRandomGenerator random(99);
    QByteArray noise(8000, '\0');
    for (char &c : noise)
        c = char(random.bounded(256));
    EmfWriter w;
    w.record(70, EmfWriter::le32(noise.size()) + noise);
    const QByteArray emf = w.finish();
    QCOMPARE(LzoBuffer().Compress(emf.constData(), emf.size()), 0);
    SplDoc doc;
    doc.AppendPage().SetFromBits(emf.constData(), emf.size(), true, &doc);
    const QByteArray file = write(doc);
    QCOMPARE(qFromLittleEndian<quint32>(file.constData() + 28), quint32(emf.size()));
    QCOMPARE(qFromLittleEndian<quint32>(file.constData() + 32), quint32(emf.size()));
    SplDoc back;
    QCOMPARE(read(back, file), 1);
    QCOMPARE(back.GetPage(0)->Bits(), emf);
}

void TestSplDocFile::versionFourWithoutSectionsKeepsNoFonts()
{
    const QByteArray file = kMagic + le32(4) + le32(0) + le32(1) + fontRecord(QStringLiteral("DejaVu Sans"));
    SplDoc doc;
    QCOMPARE(read(doc, file), 1);
    QCOMPARE(doc.fonts.Count(), 0);
    const QByteArray three = kMagic + le32(3) + le32(0) + le32(1) + fontRecord(QStringLiteral("DejaVu Sans"));
    QCOMPARE(read(doc, three), 1);
    QCOMPARE(doc.fonts.Count(), 1);
    QCOMPARE(doc.fonts.Fonts().front()->fontSetId, 0);
}

void TestSplDocFile::badFilesFailCleanly_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("pages");
    SplDoc doc;
    const QByteArray emf = boxPage(40);
    doc.AppendPage().SetFromBits(emf.constData(), emf.size(), true, &doc);
    doc.AppendPage().SetFromBits(emf.constData(), emf.size(), true, &doc);
    const QByteArray good = write(doc);
    QTest::newRow("shorter than the header") << good.left(20) << 1 << 0;
    QTest::newRow("page count 0xFFFFFFFF") << QByteArray(kMagic + le32(4) + le32(0xFFFFFFFF) + good.mid(24)) << 0 << 0;
    QTest::newRow("cut inside the first page") << good.left(40) << 0 << 0;
    QTest::newRow("cut inside the second page") << good.left(good.size() - 60) << 0 << 0;
    QByteArray stored = good;
    stored.replace(32, 4, le32(0x7FFFFFF0));
    QTest::newRow("stored length past the end") << stored << 0 << 0;
    QByteArray fonts = kMagic + le32(4) + le32(0) + le32(0x7FFF) + fontRecord(QStringLiteral("DejaVu Sans"));
    QTest::newRow("font count past the end") << fonts << 0 << 0;
    QByteArray chunk = good;
    chunk.replace(good.size() - 8 - 12 - 12 - 8, 4, le32(0));
    QTest::newRow("section chunk of length 0") << chunk << 0 << 0;
    QByteArray claim = good;
    claim.replace(28, 4, le32(0x7FFFFFF0));
    QTest::newRow("huge metafile length is not allocated") << claim << 1 << 2;
    QByteArray damaged = good;
    for (int i = 40; i < 60; ++i)
        damaged[i] = char(0xFF);
    QTest::newRow("damaged compressed data") << damaged << 1 << 2;
}

void TestSplDocFile::badFilesFailCleanly()
{
    QFETCH(QByteArray, file);
    QFETCH(int, result);
    QFETCH(int, pages);
    SplDoc doc;
    QCOMPARE(read(doc, file), result);
    QCOMPARE(doc.PageCount(), pages);
    if (result == 0)
        QVERIFY(!doc.LastError().isEmpty());
}

void TestSplDocFile::errorTextsInGerman_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("german");
    QTest::newRow("missing file") << QByteArray() << QStringLiteral("<path> kann nicht geöffnet werden: ");
    QTest::newRow("page count") << kMagic + le32(4) + le32(0x7FFF) + le32(0)
                                << QStringLiteral("Die Seitenzahl 32767 passt nicht zur Datei.");
    QTest::newRow("no font section") << kMagic + le32(4) + le32(0)
                                     << QStringLiteral("Der Abschnitt der Schriften fehlt.");
    const QByteArray font = fontRecord(QStringLiteral("DejaVu Sans"));
    QTest::newRow("font count") << kMagic + le32(4) + le32(0) + le32(0x7FFF) + font
                                << QStringLiteral("Die Anzahl 32767 der Schriften passt nicht zur Datei.");
}

void TestSplDocFile::errorTextsInGerman()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, german);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/pagespool/pagespool_de.qm")));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    SplDoc doc;
    const QString missing = QStringLiteral("/no/such/folder/plan.fmf");
    QCOMPARE(file.isEmpty() ? doc.SerializeFile(missing, SplDoc::ReadFile) : read(doc, file), 0);
    QCoreApplication::removeTranslator(&translator);
    german.replace(QStringLiteral("<path>"), missing);
    if (file.isEmpty())
        QVERIFY2(doc.LastError().startsWith(german), qPrintable(doc.LastError()));
    else
        QCOMPARE(doc.LastError(), german);
}

void TestSplDocFile::headerOnlyLeavesTheDocumentAlone()
{
    SplDoc source;
    const QByteArray emf = boxPage();
    for (int i = 0; i < 3; ++i)
        source.AppendPage().SetFromBits(emf.constData(), emf.size(), true, &source);
    source.version = 2;
    NoluTest::TestFolder folder;
    const QString path = folder.write(QStringLiteral("three.fmf"), write(source));
    SplDoc doc;
    doc.version = 7;
    doc.AppendPage().SetFromBits(emf.constData(), emf.size(), true, &doc);
    QCOMPARE(doc.SerializeFile(path, SplDoc::ReadHeader), 3);
    QCOMPARE(doc.PageCount(), 1);
    QCOMPARE(doc.version, 7);
    QCOMPARE(doc.SerializeFile(folder.filePath(QStringLiteral("missing.fmf")), SplDoc::ReadHeader), 0);
    QCOMPARE(doc.SerializeFile(folder.filePath(QStringLiteral("missing.fmf")), SplDoc::ReadFile), 0);
    QCOMPARE(doc.PageCount(), 1);
}

void TestSplDocFile::eventsReportEveryPage()
{
    Events events;
    SplDoc doc(&events);
    const QByteArray emf = boxPage();
    for (int i = 0; i < 3; ++i)
        doc.AppendPage().SetFromBits(emf.constData(), emf.size(), true, &doc);
    const QByteArray file = write(doc);
    QCOMPARE(events.seen.size(), 3);
    events.seen.clear();
    read(doc, file);
    QCOMPARE(events.seen, (QList<QPair<long, long>>{{1, 1}, {1, 2}, {1, 3}}));
}

NOLU_TEST_MAIN(TestSplDocFile)
#include "tst_spldocfile.moc"
