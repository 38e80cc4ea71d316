#include "nolutestsupport.h"

#include "plotcodeutility.h"

using namespace PlotCodeUtility;

class TestPlotCodeUtility : public QObject
{
    Q_OBJECT
private slots:
    void encode_data();
    void encode();
    void decodeAndEncodeAgain();
    void displayTexts_data();
    void displayTexts();
    void plotNumbers_data();
    void plotNumbers();
    void federalStates_data();
    void federalStates();
    void partStrings();
};

void TestPlotCodeUtility::encode_data()
{
    QTest::addColumn<QString>("floor");
    QTest::addColumn<QString>("numerator");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("expected");
    QTest::newRow("underscore sequence") << "1" << "12" << 1 << "05234500100012" "0000" "__";
    QTest::newRow("zero sequence") << "1" << "12" << 2 << "05234500100012" "0000" "00";
    QTest::newRow("no sequence") << "1" << "12" << 0 << "05234500100012" "0000";
    QTest::newRow("missing floor") << "" << "12" << 1 << "052345???00012" "0000" "__";
    QTest::newRow("long numerator kept") << "1" << "123456" << 0 << "052345001123456" "0000";
}

void TestPlotCodeUtility::encode()
{
    QFETCH(QString, floor);
    QFETCH(QString, numerator);
    QFETCH(int, mode);
    QFETCH(QString, expected);
    PlotCodeData data;
    data.state = "5";
    data.district = "2345";
    data.floor = floor;
    data.numerator = numerator;
    QCOMPARE(EncodePlotCodeString(data, PlotSequenceMode(mode)), expected);
}

void TestPlotCodeUtility::decodeAndEncodeAgain()
{
    const QString code = "09123400200012000703";
    PlotCodeData data = PlotCodeDataFromString(code);
    QCOMPARE(data.state, QStringLiteral("09"));
    QCOMPARE(data.floor, QStringLiteral("002"));
    QCOMPARE(data.denominator, QStringLiteral("0007"));
    QCOMPARE(data.sequenceNumber, QStringLiteral("03"));
    QCOMPARE(EncodePlotCodeString(data, SequenceUnderscore), code);
    QVERIFY(IsCompletePlotCode(data));

    // A short code leaves the later parts of a record as they were; a fresh record has them empty.
    DecodePlotCodeString("091234002000", data);
    QCOMPARE(data.numerator, QStringLiteral("000"));
    QCOMPARE(data.denominator, QStringLiteral("0007"));
    PlotCodeData fresh = PlotCodeDataFromString("091234002000");
    QVERIFY(fresh.denominator.isEmpty());
    QVERIFY(!IsCompletePlotCode(fresh));
}

void TestPlotCodeUtility::displayTexts_data()
{
    QTest::addColumn<QString>("denominator");
    QTest::addColumn<QString>("sequence");
    QTest::addColumn<QString>("combined");
    QTest::addColumn<QString>("display");
    QTest::newRow("with denominator") << "0007" << "01" << "12/7" << "091234002000120007" "01";
    QTest::newRow("zero denominator") << "0000" << "" << "12" << "09123400200012____" "__";
    QTest::newRow("underscores") << "____" << "__" << "12" << "09123400200012____" "__";
    QTest::newRow("empty denominator") << "" << "" << "12" << "09123400200012____" "__";
}

void TestPlotCodeUtility::displayTexts()
{
    QFETCH(QString, denominator);
    QFETCH(QString, sequence);
    QFETCH(QString, combined);
    QFETCH(QString, display);
    PlotCodeData data = PlotCodeDataFromString("09123400200012");
    data.denominator = denominator;
    data.sequenceNumber = sequence;
    QCOMPARE(data.MakeDisplayPlotNumber(), combined);
    QCOMPARE(data.MakeDisplayPlotCode(), display);
    QCOMPARE(display.size(), 20);
}

void TestPlotCodeUtility::plotNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("fraction") << "12/7" << 120007;
    QTest::newRow("whole") << "12" << 120000;
    QTest::newRow("empty denominator") << "12/" << 120000;
    QTest::newRow("not a number") << "x" << -1;
    QTest::newRow("bad denominator") << "12/b" << -1;
    QTest::newRow("bad numerator") << "a/7" << -1;
}

void TestPlotCodeUtility::plotNumbers()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(plot_number_string_to_integer(text), value);
}

void TestPlotCodeUtility::federalStates_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    QTest::newRow("Bavaria") << "0912340020001200070" << "Bayern";
    QTest::newRow("Thuringia") << "16" << QString::fromUtf8("Thüringen");
    QTest::newRow("unknown number") << "17123400200012" << "17";
    QTest::newRow("not a number") << "xx" << "0";
}

void TestPlotCodeUtility::federalStates()
{
    QFETCH(QString, code);
    QFETCH(QString, name);
    QCOMPARE(GetFederalStateNameFromPlotCodeString(code), name);
}

void TestPlotCodeUtility::partStrings()
{
    QCOMPARE(MakePlotPartString("", 3, true, QLatin1Char('_')), QStringLiteral("___"));
    QCOMPARE(MakePlotPartString("", 3, false, QLatin1Char('0')), QStringLiteral("???"));
    QCOMPARE(CleanPlotCodeString("000"), QString());
    QCOMPARE(CleanPlotCodeString("00_120"), QStringLiteral("120"));
    QCOMPARE(PlotNumberNumerator(12), QStringLiteral("00012"));
    QCOMPARE(PlotNumberDenominator(7), QStringLiteral("0007"));
    QVERIFY(PlotNumberNumerator(-1).isEmpty());
    QCOMPARE(MaxPlotNumberLength(), 10);
}

NOLU_TEST_MAIN(TestPlotCodeUtility)
#include "tst_plotcodeutility.moc"
