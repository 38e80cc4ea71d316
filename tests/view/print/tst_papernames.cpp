#include "papernames.h"

#include "nolutestsupport.h"

class TestPaperNames : public QObject
{
    Q_OBJECT

private slots:
    void table()
    {
        int entries = 0;
        for (int code = -1; code <= 300; ++code) {
            if (!PaperNames::PaperName(code).isEmpty())
                ++entries;
        }
        QCOMPARE(entries, 116);
        for (int code : {0, 48, 49, 119, 256})
            QVERIFY(PaperNames::PaperName(code).isEmpty());
        QCOMPARE(PaperNames::PaperName(50), QStringLiteral("Letter Extra 9 \u00bd x 12 in"));
        QCOMPARE(PaperNames::PaperName(118), QStringLiteral("PRC Envelope #10 Rotated 458 x 324 mm"));
    }

    void label_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<QString>("expected");
        QTest::newRow("A4 portrait") << 9 << false << QStringLiteral("A4 210 x 297 mm");
        QTest::newRow("A4") << 9 << true << QStringLiteral("A4 297 x 210 mm");
        QTest::newRow("Letter") << 1 << true << QStringLiteral("Letter 11 x 8 1/2 in");
        QTest::newRow("Letter portrait") << 1 << false << QStringLiteral("Letter 8 1/2 x 11 in");
        QTest::newRow("Executive") << 7 << true << QStringLiteral("Executive 10 1/2 x 7 1/4 in");
        QTest::newRow("Envelope #12") << 22 << true << QStringLiteral("Envelope #12 11 x 4 \u00be in");
        QTest::newRow("Envelope #14") << 23 << true << QStringLiteral("Envelope #14 11 1/2 x 5 in");
        QTest::newRow("Envelope C3") << 29 << true << QStringLiteral("Envelope C3  458 x 324 mm");
        QTest::newRow("Letter Extra") << 50 << true << QStringLiteral("Letter Extra 12 x 9 \u00bd in");
        QTest::newRow("x second") << 16 << true << QStringLiteral("10 x 14 in");
        QTest::newRow("no x") << 71 << true << QStringLiteral("Japanese Envelope Kaku #2");
        // The physical page of 2480 x 3508 dots at 300 dpi is 209.97 x 297.01 mm; 1300 dots is 110.07.
        QTest::newRow("code 48") << 48 << false << QStringLiteral("User-defined: 210 mm x 297 mm");
        QTest::newRow("code 49 landscape") << 49 << true << QStringLiteral("User-defined: 210 mm x 297 mm");
        QTest::newRow("code 119") << 119 << true << QStringLiteral("User-defined: 210 mm x 297 mm");
        QTest::newRow("code 256") << 256 << false << QStringLiteral("User-defined: 210 mm x 297 mm");
    }

    void label()
    {
        QFETCH(int, code);
        QFETCH(bool, landscape);
        QFETCH(QString, expected);
        PaperNames::FormatInput input;
        input.landscape = landscape;
        input.hasPaperCode = true;
        input.paperCode = code;
        input.dPhysicalWidth = 2480;
        input.dPhysicalHeight = 3508;
        input.dDpiX = input.dDpiY = 300;
        int paperSize = -1;
        QCOMPARE(PaperNames::PrintFormatLabel(input, paperSize), expected);
        QCOMPARE(paperSize, code);
    }

    void halvesRoundUpward()
    {
        // 10 dots at 254 dpi are exactly 1 mm; 5 dots are 0.5 mm and 15 dots 1.5 mm.
        QCOMPARE(PaperNames::SizeText(5, 15, 254, 254), QStringLiteral("1 mm x 2 mm"));
        QCOMPARE(PaperNames::SizeText(4.99, 14.99, 254, 254), QStringLiteral("0 mm x 1 mm"));
    }

    void noCodeGivesEmptyLabel()
    {
        PaperNames::FormatInput input;
        input.paperCode = 9;
        int paperSize = 5;
        QVERIFY(PaperNames::PrintFormatLabel(input, paperSize).isEmpty());
        QCOMPARE(paperSize, 5);
    }

    void documentFormat()
    {
        PaperNames::FormatInput input;
        input.autoUseDocumentFormat = true;
        input.landscape = true;
        input.hasPaperCode = true;
        input.paperCode = 9;
        input.dDpiX = input.dDpiY = 600;
        input.dPaperWidth = 420 / 25.4 * 600;
        input.dPaperHeight = 297 / 25.4 * 600;
        int paperSize = 8;
        QCOMPARE(PaperNames::PrintFormatLabel(input, paperSize), QStringLiteral("420 mm x 297 mm"));
        QCOMPARE(paperSize, 8);
    }
};

NOLU_TEST_MAIN(TestPaperNames)
#include "tst_papernames.moc"
