#include "pagevariables.h"
#include "printsettings.h"
#include "showobjectsinfo.h"

#include "nolutestsupport.h"

#include <QSettings>

class TestPrintSettings : public QObject
{
    Q_OBJECT

private:
    NoluTest::TestFolder m_folder;
    int m_files = 0;

    // A fresh INI store holding the given lines under [General].
    QString Store(const QByteArray &lines = QByteArray())
    {
        const QString name = QStringLiteral("settings%1.ini").arg(++m_files);
        return m_folder.write(name, "[General]\n" + lines);
    }

    static PrintSettings Loaded(const QString &path, const PrintSettingsContext &context = {})
    {
        QSettings settings(path, QSettings::IniFormat);
        PrintSettings loaded;
        loaded.Load(&settings, context);
        return loaded;
    }

private slots:
    void emptyStoreGivesDefaults()
    {
        SetAlternateTransparencyHandling(true);
        const PrintSettings loaded = Loaded(Store());
        QCOMPARE(loaded.printScale, 1.0);
        QVERIFY(!loaded.alternateTransparency);
        QVERIFY(!AlternateTransparencyHandling());
        QVERIFY(loaded.printDocument);
        QVERIFY(!loaded.printAnnotations && !loaded.printMeasurements && !loaded.printDistricts);
        QVERIFY(!loaded.printShapes && !loaded.printBuildings && !loaded.printRoad);
        QVERIFY(!loaded.printObjections && !loaded.printMeasurementLabels && !loaded.printContents);
        QCOMPARE(loaded.copies, 1);
        QVERIFY(loaded.lastPrinter.isEmpty());
        for (double margin : {loaded.marginTop, loaded.marginBottom, loaded.marginLeft, loaded.marginRight})
            QCOMPARE(margin, 0.6);
        for (double length : {loaded.headerDistance, loaded.footerDistance, loaded.headerHeight, loaded.footerHeight})
            QCOMPARE(length, 0.0);
        QVERIFY(loaded.headerAutomatic && loaded.footerAutomatic);
        QCOMPARE(loaded.printMode, int(PrintSettings::ModeFit));
        QCOMPARE(loaded.printRange, 0);
        QCOMPARE(loaded.orientation, 0);
        QCOMPARE(loaded.paperSize, -1);
        QCOMPARE(loaded.headerFont, QFont());
        QVERIFY(loaded.headerText.isEmpty() && loaded.footerText.isEmpty());
        QCOMPARE(loaded.headerAlignment, 1);
        QCOMPARE(loaded.footerAlignment, 1);
        QVERIFY(!loaded.printHeader && !loaded.printFooter && !loaded.printAuto);
        QVERIFY(!loaded.autoUseDocumentFormat && !loaded.croppedPrint);
        QVERIFY(loaded.previewEnabled);
    }

    void choicesOutOfRange_data()
    {
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("range");
        QTest::addColumn<int>("orientation");
        QTest::newRow("highest") << QByteArray("PrintMode=4\nPrintRange=2\nPrintOrientation=2\n") << 4 << 2 << 2;
        QTest::newRow("lowest") << QByteArray("PrintMode=0\nPrintRange=0\nPrintOrientation=0\n") << 0 << 0 << 0;
        QTest::newRow("above") << QByteArray("PrintMode=5\nPrintRange=3\nPrintOrientation=3\n") << 4 << 0 << 0;
        QTest::newRow("below") << QByteArray("PrintMode=-1\nPrintRange=-1\nPrintOrientation=-1\n") << 4 << 0 << 0;
        QTest::newRow("text") << QByteArray("PrintMode=abc\nPrintRange=x\nPrintOrientation=1\n") << 4 << 0 << 1;
    }

    void choicesOutOfRange()
    {
        QFETCH(QByteArray, lines);
        QFETCH(int, mode);
        QFETCH(int, range);
        QFETCH(int, orientation);
        const PrintSettings loaded = Loaded(Store(lines));
        QCOMPARE(loaded.printMode, mode);
        QCOMPARE(loaded.printRange, range);
        QCOMPARE(loaded.orientation, orientation);
    }

    void modeNumberings_data()
    {
        QTest::addColumn<int>("printMode");
        QTest::addColumn<int>("jobMode");
        QTest::newRow("original") << 0 << 4;
        QTest::newRow("region") << 1 << 1;
        QTest::newRow("scale") << 2 << 3;
        QTest::newRow("enlarge") << 3 << 3;
        QTest::newRow("fit") << 4 << 2;
    }

    void modeNumberings()
    {
        QFETCH(int, printMode);
        QFETCH(int, jobMode);
        QCOMPARE(PrintSettings::ToJobMode(printMode), jobMode);
    }

    // A kind the document lacks keeps its stored choice.
    void objectKeysOnlyForEnabledKinds()
    {
        const QString path = Store("PrintRoad=true\nPrintShapes=true\n");
        PrintSettingsContext context;
        context.roadEnabled = false;
        {
            QSettings settings(path, QSettings::IniFormat);
            PrintSettings choice;
            choice.Save(&settings, context);
        }
        QSettings settings(path, QSettings::IniFormat);
        QCOMPARE(settings.value(QStringLiteral("PrintRoad")).toBool(), true);
        QCOMPARE(settings.value(QStringLiteral("PrintShapes")).toBool(), false);
        QVERIFY(settings.contains(QStringLiteral("PrintContents")));
    }

    void croppedPrint_data()
    {
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<bool>("picture");
        QTest::addColumn<bool>("qpf");
        QTest::addColumn<bool>("viewCropped");
        QTest::addColumn<bool>("expected");
        QTest::newRow("document") << QByteArray("CroppedPrint=true\n") << false << false << false << true;
        QTest::newRow("picture") << QByteArray("CroppedPrint=true\n") << true << false << false << false;
        QTest::newRow("qpf") << QByteArray("CroppedPrint=true\n") << false << true << false << false;
        QTest::newRow("region follows view")
            << QByteArray("CroppedPrint=false\nPrintMode=1\n") << false << false << true << true;
        QTest::newRow("region uncropped view")
            << QByteArray("CroppedPrint=true\nPrintMode=1\n") << false << false << false << false;
    }

    void croppedPrint()
    {
        QFETCH(QByteArray, lines);
        QFETCH(bool, picture);
        QFETCH(bool, qpf);
        QFETCH(bool, viewCropped);
        QFETCH(bool, expected);
        PrintSettingsContext context;
        context.pictureFile = picture;
        context.qpf = qpf;
        context.viewCropped = viewCropped;
        QCOMPARE(Loaded(Store(lines), context).croppedPrint, expected);
    }

    void alignmentAndAutomatic_data()
    {
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<bool>("automatic");
        QTest::newRow("left wins") << QByteArray("HeaderAlignment=7\nPrintHeaderAutomat=0\n") << 1 << false;
        QTest::newRow("centre before right") << QByteArray("HeaderAlignment=6\nPrintHeaderAutomat=1\n") << 4 << true;
        QTest::newRow("right") << QByteArray("HeaderAlignment=2\n") << 2 << true;
        QTest::newRow("vertical flags only") << QByteArray("HeaderAlignment=32\n") << 1 << true;
    }

    void alignmentAndAutomatic()
    {
        QFETCH(QByteArray, lines);
        QFETCH(int, alignment);
        QFETCH(bool, automatic);
        const PrintSettings loaded = Loaded(Store(lines));
        QCOMPARE(loaded.headerAlignment, alignment);
        QCOMPARE(loaded.headerAutomatic, automatic);
    }

    void automaticWrittenAsNumber()
    {
        const QString path = Store();
        PrintSettings choice;
        choice.headerAutomatic = false;
        {
            QSettings settings(path, QSettings::IniFormat);
            choice.Save(&settings, {});
        }
        QSettings settings(path, QSettings::IniFormat);
        QCOMPARE(settings.value(QStringLiteral("PrintHeaderAutomat")).toString(), QStringLiteral("0"));
        QCOMPARE(settings.value(QStringLiteral("PrintFooterAutomat")).toString(), QStringLiteral("1"));
    }

    void transparencySwitch()
    {
        SetAlternateTransparencyHandling(false);
        Loaded(Store("AlternateTransparencyHandling=true\n"));
        QVERIFY(AlternateTransparencyHandling());
        const QString path = Store();
        PrintSettings choice;
        choice.alternateTransparency = false;
        QSettings settings(path, QSettings::IniFormat);
        choice.Save(&settings, {});
        QVERIFY(!AlternateTransparencyHandling());
    }

    void scaleAndPercentTexts_data()
    {
        QTest::addColumn<double>("documentScale");
        QTest::addColumn<double>("printScale");
        QTest::addColumn<QString>("scaleText");
        QTest::addColumn<QString>("percentText");
        QTest::newRow("below one") << 500.0 << 0.5 << QStringLiteral("1") << QStringLiteral("50000");
        QTest::newRow("same") << 500.0 << 500.0 << QStringLiteral("500,0") << QStringLiteral("100");
        QTest::newRow("integer part") << 500.0 << 750.0 << QStringLiteral("750,0") << QStringLiteral("66");
        QTest::newRow("percent below one") << 1.0 << 1000.0 << QStringLiteral("1.000,0") << QStringLiteral("1");
        QTest::newRow("unmeasured document") << 0.0 << 1.0 << QStringLiteral("1,0") << QStringLiteral("100");
    }

    void scaleAndPercentTexts()
    {
        QFETCH(double, documentScale);
        QFETCH(double, printScale);
        QFETCH(QString, scaleText);
        QFETCH(QString, percentText);
        const QLocale previous;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QString shown = PrintScaleText(printScale);
        QLocale::setDefault(previous);
        QCOMPARE(shown, scaleText);
        QCOMPARE(PrintPercentText(documentScale, printScale), percentText);
    }

    void fillShowObjects()
    {
        PrintSettings choice;
        choice.printAnnotations = choice.printMeasurements = choice.printRoad = true;
        ShowObjectsInfo shown;
        shown.bPrinting = false;
        choice.FillShowObjects(shown);
        QVERIFY(shown.bAnnotations && shown.bLinks && shown.bLots && shown.bMeasurements && shown.bRoad);
        QVERIFY(!shown.bDistricts && !shown.bShapes && !shown.bBuildings && !shown.bObjections);
        QVERIFY(!shown.bContentWindows && !shown.bMeasurementLabels);
        QVERIFY(!shown.bPrinting);
        QCOMPARE(shown.districtMode, 4);
        QCOMPARE(shown.shapeMode, 4);
        choice.printAnnotations = false;
        choice.printContents = choice.printMeasurementLabels = true;
        choice.FillShowObjects(shown);
        QVERIFY(!shown.bAnnotations && !shown.bLinks && shown.bContentWindows && shown.bMeasurementLabels);
    }

    void fullWriteAndReadBack()
    {
        PrintSettings choice;
        choice.printScale = 1234.5;
        choice.alternateTransparency = true;
        choice.printDocument = false;
        choice.printAnnotations = choice.printRoad = choice.printContents = true;
        choice.copies = 3;
        choice.lastPrinter = QStringLiteral("Büro Drucker");
        choice.marginTop = 1.1;
        choice.marginBottom = 1.2;
        choice.marginLeft = 1.3;
        choice.marginRight = 1.4;
        choice.headerDistance = 0.3;
        choice.footerDistance = 0.4;
        choice.headerHeight = 2.5;
        choice.footerHeight = 1.5;
        choice.headerAutomatic = false;
        choice.printMode = PrintSettings::ModeScale;
        choice.printRange = 2;
        choice.orientation = 1;
        choice.paperSize = 9;
        choice.headerFont = QFont(QStringLiteral("DejaVu Serif"), 14);
        choice.footerFont.setPointSize(7);
        choice.headerText = QStringLiteral("Seite ")
                            + PageVariables::DisplayedToken(PageVariables::PrintDialogContext,
                                                            QStringLiteral("$$Page$"));
        choice.footerText = QStringLiteral("Zeile 1\nZeile 2");
        choice.headerAlignment = 4;
        choice.footerAlignment = 2;
        choice.printHeader = choice.printFooter = choice.printAuto = true;
        choice.autoUseDocumentFormat = true;
        choice.croppedPrint = true;
        choice.previewEnabled = false;
        const QString path = Store();
        {
            QSettings settings(path, QSettings::IniFormat);
            choice.Save(&settings, {});
        }
        QCOMPARE(QSettings(path, QSettings::IniFormat).value(QStringLiteral("HeaderText")).toString(),
                 QStringLiteral("Seite $$Page$"));
        const PrintSettings loaded = Loaded(path);
        QCOMPARE(loaded.printScale, 1234.5);
        QVERIFY(loaded.alternateTransparency);
        QVERIFY(!loaded.printDocument);
        QVERIFY(loaded.printAnnotations && loaded.printRoad && loaded.printContents && !loaded.printShapes);
        QCOMPARE(loaded.copies, 3);
        QCOMPARE(loaded.lastPrinter, choice.lastPrinter);
        QCOMPARE(loaded.marginTop, 1.1);
        QCOMPARE(loaded.marginBottom, 1.2);
        QCOMPARE(loaded.marginLeft, 1.3);
        QCOMPARE(loaded.marginRight, 1.4);
        QCOMPARE(loaded.headerDistance, 0.3);
        QCOMPARE(loaded.footerDistance, 0.4);
        QCOMPARE(loaded.headerHeight, 2.5);
        QCOMPARE(loaded.footerHeight, 1.5);
        QVERIFY(!loaded.headerAutomatic && loaded.footerAutomatic);
        QCOMPARE(loaded.printMode, int(PrintSettings::ModeScale));
        QCOMPARE(loaded.printRange, 2);
        QCOMPARE(loaded.orientation, 1);
        QCOMPARE(loaded.paperSize, 9);
        QCOMPARE(loaded.headerFont.family(), QStringLiteral("DejaVu Serif"));
        QCOMPARE(loaded.headerFont.pointSize(), 14);
        QCOMPARE(loaded.footerFont.pointSize(), 7);
        QCOMPARE(loaded.headerText, choice.headerText);
        QCOMPARE(loaded.footerText, choice.footerText);
        QCOMPARE(loaded.headerAlignment, 4);
        QCOMPARE(loaded.footerAlignment, 2);
        QVERIFY(loaded.printHeader && loaded.printFooter && loaded.printAuto);
        QVERIFY(loaded.autoUseDocumentFormat && loaded.croppedPrint);
        QVERIFY(!loaded.previewEnabled);
    }
};

NOLU_TEST_MAIN(TestPrintSettings)
#include "tst_printsettings.moc"
