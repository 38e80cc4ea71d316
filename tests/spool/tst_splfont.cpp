#include "emfwriter.h"
#include "nolutestsupport.h"
#include "spldoc.h"
#include "splfolders.h"
#include "splfont.h"
#include "splfontregistry.h"
#include "splfonttable.h"
#include "ttffont.h"
#include "ttfglyf.h"

#include <QFile>
#include <QRegularExpression>

class TestSplFont : public QObject
{
    Q_OBJECT
private slots:
    void generatedNames();
    void substitutedFaceFindsTheSameFont();
    void fontSetsKeepFontsApart();
    void symbolTakesTheLibraryFont();
    void ztrFontsAreNeverSubset();
    void installedFileComesAndGoes();
    void oldDocumentWithoutTextDropsTheFontFile();
    void measuring();

private:
    static QByteArray dejaVu();
};

QByteArray TestSplFont::dejaVu()
{
    QFile f(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void TestSplFont::generatedNames()
{
    SplFont a, b;
    const QString first = a.GeneratedFaceName();
    const QString second = b.GeneratedFaceName();
    const QRegularExpression shape(QStringLiteral("^Qpf_([1-9a-f][0-9a-f]*|0)_([1-9a-f][0-9a-f]*|0)_([1-9a-f][0-9a-f]*|0)$"));
    QVERIFY2(shape.match(first).hasMatch(), qPrintable(first));
    QVERIFY(first.size() <= 30);
    QVERIFY(first != second);
    QCOMPARE(a.GeneratedFaceName(), first);
    QCOMPARE(a.GeneratedFaceNameAnsi(), first.toLatin1());
}

void TestSplFont::substitutedFaceFindsTheSameFont()
{
    SplFontTable table;
    const QByteArray arial = EmfWriter::logFontW(-20, QStringLiteral("Arial"));
    const QByteArray old = EmfWriter::logFontW(-33, QStringLiteral("MS Sans Serif"));
    SplFont *found = table.FindOrAddFont(arial.constData(), arial.size(), 0);
    QVERIFY2(found, "Arial has no TrueType stand-in on this machine");
    QCOMPARE(table.FindOrAddFont(old.constData(), old.size(), 0), found);
    QCOMPARE(table.Count(), 1);
    QVERIFY(!table.FindOrAddFont(arial.constData(), 40, 0));
}

void TestSplFont::fontSetsKeepFontsApart()
{
    SplFontTable table;
    const QByteArray lf = EmfWriter::logFontW(-20, QStringLiteral("DejaVu Sans"));
    SplFont *zero = table.FindOrAddFont(lf.constData(), lf.size(), 0);
    SplFont *one = table.FindOrAddFont(lf.constData(), lf.size(), 1);
    QVERIFY(zero && one && zero != one);
    QCOMPARE(table.Count(), 2);
    QCOMPARE(table.MaxFontSetId(), 1);
    QCOMPARE(table.FontsOfSets({1}), std::vector<SplFont *>{one});
}

void TestSplFont::symbolTakesTheLibraryFont()
{
    SplFont font;
    font.lf.SetFaceName("Symbol");
    font.lf.lfCharSet = 2;
    font.PrepareFont();
    font.AddShownText(QString(QChar(0xF061)) + QChar(0xF062));
    QCOMPARE(font.EmbedFont(), 1);
    QVERIFY(font.IsInstalled());
    QVERIFY(!font.fontFile.isEmpty());
    TtfFont check;
    QByteArray file = font.fontFile;
    QString face;
    QCOMPARE(check.LoadDataGetName(file, &face), 1);
    QCOMPARE(face, font.GeneratedFaceName());
    QCOMPARE(check.Glyf()->Count(), 192u);
    QCOMPARE(font.Reader()->UsedGlyphCount(), 3u); // glyph 0 and the two shown characters
}

void TestSplFont::ztrFontsAreNeverSubset()
{
    SplFontTable table;
    SplFont ztr;
    ztr.lf.SetFaceName("ZTRMath");
    ztr.fontFile = dejaVu();
    SplFont *stored = table.AddFont(ztr);
    QVERIFY(stored);
    QVERIFY(stored->IsZtr());
    QVERIFY(table.FirstFontFlag());
    stored->AddShownText(QStringLiteral("A"));
    QCOMPARE(stored->LoadFontFile(), 1);
    QCOMPARE(stored->BuildFont(QStringLiteral("Qpf_1_2_3"), true), 1);
    TtfFont built;
    QVERIFY(built.LoadData(stored->fontFile) > 0);
    QVERIFY(stored->fontFile.size() > dejaVu().size() / 2); // every outline kept

    SplFont other;
    other.lf.SetFaceName("DejaVu Sans");
    QVERIFY(table.AddFont(other));
    QVERIFY(!table.FirstFontFlag()); // "DejaVu Sans" sorts before "ZTRMath"
}

void TestSplFont::installedFileComesAndGoes()
{
    auto table = std::make_unique<SplFontTable>();
    SplFont font;
    font.lf.SetFaceName("DejaVu Sans");
    font.fontFile = dejaVu();
    SplFont *stored = table->AddFont(font);
    QVERIFY(stored);
    QCOMPARE(stored->InstallFont(), 1);
    const QString face = stored->GeneratedFaceName();
    const QString path = SplFolders::Instance().TtfFolder() + face + QStringLiteral(".ttf");
    QCOMPARE(stored->InstalledFile(), path);
    QVERIFY(QFile::exists(path));
    QVERIFY(!SplFontRegistry::Instance().Find(face).isEmpty());
    table->Clear();
    QVERIFY(!QFile::exists(path));
    QVERIFY(SplFontRegistry::Instance().Find(face).isEmpty());
}

void TestSplFont::oldDocumentWithoutTextDropsTheFontFile()
{
    SplDoc doc;
    doc.version = 1;
    SplFont font;
    font.lf.SetFaceName("DejaVu Sans");
    font.fontFile = dejaVu();
    QVERIFY(doc.fonts.AddFont(font));
    EmfWriter w;
    w.rectangle(QRect(1, 1, 10, 10));
    const QByteArray emf = w.finish();
    doc.AppendPage().SetFromBits(emf.constData(), emf.size(), true, &doc);
    doc.PrepareFonts(false);
    QVERIFY(doc.fonts.Fonts().front()->fontFile.isEmpty());
    QVERIFY(!doc.fonts.Fonts().front()->IsInstalled());
    QCOMPARE(doc.version, 4);
}

void TestSplFont::measuring()
{
    SplFont font;
    font.lf.SetFaceName("DejaVu Sans");
    font.fontFile = dejaVu();
    const double m = font.CharWidth('M');
    const double i = font.CharWidth('i');
    QVERIFY(m > i && i > 0);
    QVERIFY(m < 1.2);
    QCOMPARE(font.CharAdvance('M', -40), m * 40);
    QCOMPARE(font.EmSquare(), 2048.0);
    QVERIFY(font.Descent(1.0) > 0.1 && font.Descent(1.0) < 0.4);
    QVERIFY(font.Ascent(100) > 60);
}

NOLU_TEST_MAIN(TestSplFont)
#include "tst_splfont.moc"
