#include "measurerounding.h"

#include "measureobject.h"
#include "nolutestsupport.h"
#include "roundingrulemgr.h"
#include "roundingtesthelpers.h"
#include "userdatamanager.h"

#include <QTextEdit>

using RoundingTest::localized;

class TestMeasureRounding : public QObject
{
    Q_OBJECT

private:
    // A value without decimals in metres (or square metres for areas).
    static MeasureObject makeObject(eMeasureType kind, double value, int decimals, double area = 0,
                                    int areaDecimals = 0)
    {
        MeasureObject object(kind);
        object.distance = value * 1000;
        object.length = value * 1000;
        object.area = area * 1000000;
        object.angle = value;
        object.properties.decimals1 = decimals;
        object.properties.decimals2 = decimals;
        object.properties.decimals3 = areaDecimals;
        object.properties.decimals4 = decimals;
        return object;
    }

    NoluTest::TestFolder folder;

private slots:
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        UserDataManager().SetStorageBaseDirectory(folder.path());
        UserDataManager().OpenUserConfigFiles();
    }

    void init() { RoundingTest::resetRules(MrI::RoundingRuleMgr::Instance()); }

    void roundValue_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("digit");
        QTest::addColumn<qint64>("rounded");
        QTest::newRow("half up to hundreds") << 1250.0 << 2 << qint64(1300);
        QTest::newRow("below the half") << 1249.9 << 2 << qint64(1200);
        QTest::newRow("0.49 to ones") << 0.49 << 0 << qint64(0);
        QTest::newRow("0.5 to ones") << 0.5 << 0 << qint64(1);
        QTest::newRow("45 to hundreds") << 45.0 << 2 << qint64(0);
        QTest::newRow("55 to hundreds") << 55.0 << 2 << qint64(100);
        QTest::newRow("seven digits") << 1880432.0 << 5 << qint64(1900000);
        QTest::newRow("beyond 32 bits") << 2500000000.4 << 0 << qint64(2500000000);
        QTest::newRow("area in mm2 beyond 32 bits") << 1.880432e12 << 6 << qint64(1880432000000);
        QTest::newRow("negative keeps the sign") << -1234.0 << 2 << qint64(-1200);
        QTest::newRow("negative half up") << -1250.0 << 2 << qint64(-1300);
        QTest::newRow("small negative") << -0.4 << 0 << qint64(0);
    }

    void roundValue()
    {
        QFETCH(double, value);
        QFETCH(int, digit);
        QTEST(MrI::RoundValue(value, digit), "rounded");
    }

    void getRangeIndex_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("range");
        QTest::newRow("just below 100") << 99.9999 << 0;
        QTest::newRow("0") << 0.0 << 0;
        QTest::newRow("100") << 100.0 << 1;
        QTest::newRow("1,000") << 1000.0 << 2;
        QTest::newRow("10,000") << 10000.0 << 3;
        QTest::newRow("100,000") << 100000.0 << 4;
        QTest::newRow("just below a million") << 999999.99 << 4;
        QTest::newRow("a million") << 1000000.0 << 5;
        QTest::newRow("a hundred million") << 100000000.0 << 5;
        QTest::newRow("far beyond 32 bits") << 1e15 << 5;
        QTest::newRow("negative") << -0.5 << -9;
        QTest::newRow("missing value") << -1e12 << -9;
    }

    void getRangeIndex()
    {
        QFETCH(double, value);
        QTEST(MrI::GetRangeIndex(value), "range");
    }

    void getRuleIndex_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<int>("main");
        QTest::newRow("distance") << 0 << 0 << -9 << 0;
        QTest::newRow("polyline") << 1 << 1 << -9 << 1;
        QTest::newRow("rectangle") << 2 << 1 << 2 << 2;
        QTest::newRow("ellipse") << 3 << 1 << 2 << 2;
        QTest::newRow("polygon") << 4 << 1 << 2 << 2;
        QTest::newRow("arc") << 5 << 3 << -9 << 3;
        QTest::newRow("count") << 6 << -9 << -9 << -9;
        QTest::newRow("road distance") << 7 << -9 << -9 << -9;
        QTest::newRow("unknown") << 8 << -9 << -9 << -9;
        QTest::newRow("negative") << -1 << -9 << -9 << -9;
    }

    void getRuleIndex()
    {
        QFETCH(int, kind);
        QTEST(MrI::GetRuleIndex(kind, 0), "first");
        QTEST(MrI::GetRuleIndex(kind, 1), "second");
        QTEST(MrI::GetRuleIndex(kind, -1), "main");
        QCOMPARE(MrI::GetRuleIndex(kind, 2), -9);
    }

    void formatRounded_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("digit");
        QTest::addColumn<int>("markup");
        QTest::addColumn<QString>("text");
        QTest::newRow("rounded to 0, tags") << 45.0 << 2 << 1 << QStringLiteral("<u>0</u>");
        QTest::newRow("rounded to 0, ampersands") << 45.0 << 2 << 2 << QStringLiteral("&0");
        QTest::newRow("digit 0 marks nothing") << 45.0 << 0 << 1 << QStringLiteral("45<u></u>");
        QTest::newRow("no markup") << 1249.0 << 2 << 0 << localized("1.200");
        QTest::newRow("unknown markup is none") << 1249.0 << 2 << 3 << localized("1.200");
        QTest::newRow("hundreds, tags") << 1249.0 << 2 << 1 << localized("1.2<u>00</u>");
        QTest::newRow("hundreds, ampersands") << 1249.0 << 2 << 2 << localized("1.2&0&0");
        QTest::newRow("separator before the tail stays in front") << 18688.0 << 3 << 1 << localized("19.<u>000</u>");
        QTest::newRow("tail holds a separator")
            << 123456.0 << 4 << 1 << localized("12<u>0.000</u>", QStringLiteral("1,2<u>0,000</u>"));
        QTest::newRow("tail holds a separator, ampersands")
            << 123456.0 << 4 << 2 << localized("12&0&.&0&0&0", QStringLiteral("1,2&0&,&0&0&0"));
        QTest::newRow("tail holds two separators")
            << 1880432.0 << 5 << 1 << localized("1.9<u>00.000</u>", QStringLiteral("19,<u>00,000</u>"));
        QTest::newRow("millions")
            << 1880432.0 << 6 << 1 << localized("2.<u>000.000</u>", QStringLiteral("2<u>0,00,000</u>"));
        QTest::newRow("negative") << -1234.0 << 2 << 1 << localized("-1.2<u>00</u>");
        QTest::newRow("beyond 32 bits")
            << 3.0e9 << 6 << 0 << localized("3.000.000.000", QStringLiteral("3,00,00,00,000"));
    }

    void formatRounded()
    {
        QFETCH(double, value);
        QFETCH(int, digit);
        QFETCH(int, markup);
        QTEST(MrI::FormatRounded(value, digit, markup), "text");
    }

    void formatValue_data()
    {
        QTest::addColumn<int>("ruleId");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<int>("digit");
        QTest::addColumn<QString>("text");
        QTest::newRow("rounded") << 0 << 1249.4 << 0 << 2 << localized("1.2<u>00</u>");
        QTest::newRow("decimals 1 ignore the digit") << 2 << 1249.44 << 1 << 2 << localized("1.249,4");
        QTest::newRow("decimals 2") << 2 << 1249.4 << 2 << 2 << localized("1.249,40");
        QTest::newRow("no rule") << -9 << 1249.4 << 0 << 2 << localized("1.249");
        QTest::newRow("not rounded") << 1 << 1249.4 << 0 << -9 << localized("1.249");
        QTest::newRow("digit beyond 6") << 1 << 1249.4 << 0 << 7 << localized("1.249");
    }

    void formatValue()
    {
        QFETCH(int, ruleId);
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(int, digit);
        QTEST(MrI::FormatValue(ruleId, value, decimals, digit, 1), "text");
    }

    void formatMeasureValue_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<int>("digit");
        QTest::addColumn<bool>("underlined");
        QTest::addColumn<QString>("text");
        QTest::newRow("distance, marked") << 0 << 1249.4 << 0 << 2 << true << localized("1.2&0&0");
        QTest::newRow("distance, unmarked") << 0 << 1249.4 << 0 << 2 << false << localized("1.200");
        QTest::newRow("area, marked")
            << 3 << 1880432.0 << 0 << 5 << true << localized("1.9&0&0&.&0&0&0", QStringLiteral("19,&0&0&,&0&0&0"));
        QTest::newRow("gon") << 5 << 200 / 0.9 << 0 << 1 << true << QStringLiteral("22&0");
        QTest::newRow("decimals") << 1 << 1249.4 << 1 << 2 << true << localized("1.249,4");
        QTest::newRow("count has no rule") << 6 << 1249.4 << 0 << 2 << true << localized("1.249");
    }

    void formatMeasureValue()
    {
        QFETCH(int, kind);
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(int, digit);
        QFETCH(bool, underlined);
        MrI::RoundingRuleMgr::Instance()->SetUnderlined(underlined);
        QTEST(MrI::FormatMeasureValue(kind, value, decimals, digit), "text");
    }

    void showRoundedValue_data()
    {
        QTest::addColumn<bool>("managerUnderlines");
        QTest::addColumn<int>("form");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("shown");
        QTest::newRow("manager underlines") << true << 1 << 0 << localized("1.2<u>00</u>");
        QTest::newRow("manager does not") << false << 1 << 0 << localized("1.200");
        QTest::newRow("given flag on") << false << 2 << 0 << localized("1.2<u>00</u>");
        QTest::newRow("given flag off") << true << 3 << 0 << localized("1.200");
        QTest::newRow("decimals") << true << 1 << 1 << localized("1.249,4");
    }

    void showRoundedValue()
    {
        QFETCH(bool, managerUnderlines);
        QFETCH(int, form);
        QFETCH(int, decimals);
        MrI::RoundingRuleMgr::Instance()->SetUnderlined(managerUnderlines);
        QTextEdit edit;
        if (form == 1)
            MrI::ShowRoundedValue(&edit, 0, 1249.4, decimals, 2);
        else
            MrI::ShowRoundedValue(&edit, 0, 1249.4, decimals, 2, form == 2);
        QTEST(RoundingTest::underlinedRuns(&edit), "shown");
        QVERIFY(RoundingTest::rightAligned(&edit));
        MrI::ShowRoundedValue(nullptr, 0, 1249.4, decimals, 2);
    }

    void measureValues_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("perimeterUnit");
        QTest::addColumn<double>("first");
        QTest::addColumn<double>("second");
        QTest::addColumn<int>("firstDecimals");
        QTest::addColumn<int>("secondDecimals");
        // Stored: 12,345 mm (distance and length), 2,000,000 mm² and 90 degrees; decimals 1 to 4.
        QTest::newRow("distance in m") << 0 << 2 << 2 << 12.345 << -1e12 << 1 << -1;
        QTest::newRow("distance in cm") << 0 << 1 << 2 << 1234.5 << -1e12 << 1 << -1;
        QTest::newRow("polyline in km") << 1 << 3 << 2 << 0.012345 << -1e12 << 2 << -1;
        QTest::newRow("rectangle: perimeter in mm, area in m2") << 2 << 2 << 0 << 12345.0 << 2.0 << 2 << 3;
        QTest::newRow("polygon: area in cm2") << 4 << 1 << 2 << 12.345 << 20000.0 << 2 << 3;
        QTest::newRow("arc in degrees") << 5 << 0 << 2 << 90.0 << -1e12 << 4 << -1;
        QTest::newRow("arc in gon") << 5 << 1 << 2 << 100.0 << -1e12 << 4 << -1;
        QTest::newRow("count") << 6 << 2 << 2 << -1e12 << -1e12 << -1 << -1;
        QTest::newRow("road distance") << 7 << 2 << 2 << -1e12 << -1e12 << -1 << -1;
    }

    void measureValues()
    {
        QFETCH(int, kind);
        QFETCH(int, unit);
        QFETCH(int, perimeterUnit);
        MeasureObject object{eMeasureType(kind)};
        object.distance = 12345;
        object.length = 12345;
        object.area = 2000000;
        object.angle = 90;
        object.unit = unit;
        object.perimeterUnit = perimeterUnit;
        object.properties.decimals1 = 1;
        object.properties.decimals2 = 2;
        object.properties.decimals3 = 3;
        object.properties.decimals4 = 4;
        double values[2];
        MrI::GetMeasureValues(object, values);
        int decimals[2];
        MrI::GetMeasureDecimals(object, decimals);
        QTEST(values[0], "first");
        QTEST(values[1], "second");
        QTEST(decimals[0], "firstDecimals");
        QTEST(decimals[1], "secondDecimals");
    }

    void roundingState_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<int>("areaDecimals");
        QTest::addColumn<int>("digit1");
        QTest::addColumn<int>("digit2");
        QTest::addColumn<int>("state");
        QTest::newRow("distance without decimals") << 0 << 0 << 2 << -9 << -9 << int(Roundable);
        QTest::newRow("distance with decimals") << 0 << 1 << 0 << -9 << -9 << int(NotRoundable);
        QTest::newRow("rounded at digit 0") << 0 << 0 << 0 << 0 << -9 << int(Rounded);
        QTest::newRow("second digit only") << 2 << 0 << 0 << -9 << 3 << int(Rounded);
        QTest::newRow("area shows decimals") << 2 << 0 << 2 << -9 << -9 << int(NotRoundable);
        QTest::newRow("area without decimals") << 3 << 0 << 0 << -9 << -9 << int(Roundable);
        QTest::newRow("count has no value") << 6 << 0 << 0 << -9 << -9 << int(NotRoundable);
    }

    void roundingState()
    {
        QFETCH(int, kind);
        QFETCH(int, decimals);
        QFETCH(int, areaDecimals);
        QFETCH(int, digit1);
        QFETCH(int, digit2);
        MeasureObject object = makeObject(eMeasureType(kind), 1249, decimals, 18688, areaDecimals);
        object.roundingDigits1 = digit1;
        object.roundingDigits2 = digit2;
        QTEST(int(MrI::GetRoundingState(object)), "state");
    }

    void applyRoundingOn()
    {
        MrI::RoundingRuleMgr::Instance()->SetDigit(2, 3, 4);
        MeasureObject distance = makeObject(emtDistance, 1249, 0);
        MeasureObject small = makeObject(emtDistance, 45, 0);
        MeasureObject area = makeObject(emtRectangle, 460, 0, 18688, 0);
        MeasureObject areaWithDecimals = makeObject(emtRectangle, 460, 0, 18688, 2);
        MeasureObject rounded = makeObject(emtPolyline, 1249, 0);
        rounded.roundingDigits1 = 1;
        MeasureObject decimals = makeObject(emtPolyline, 1249, 1);
        const QList<MeasureObject *> objects{&distance, &small, &area, &areaWithDecimals, &rounded, &decimals, nullptr};

        // The rules are inactive; applying takes their digits all the same.
        QCOMPARE(MrI::ApplyRounding(objects, true), 3);
        QCOMPARE(distance.roundingDigits1, 2);
        QCOMPARE(distance.roundingDigits2, -9);
        QCOMPARE(small.roundingDigits1, 0);
        QCOMPARE(MrI::GetRoundingState(small), Rounded);
        QCOMPARE(area.roundingDigits1, 2);
        QCOMPARE(area.roundingDigits2, 4);
        QCOMPARE(areaWithDecimals.roundingDigits1, -9);
        QCOMPARE(areaWithDecimals.roundingDigits2, -9);
        QCOMPARE(rounded.roundingDigits1, 1);
        QCOMPARE(decimals.roundingDigits1, -9);
    }

    void applyRoundingOff()
    {
        MeasureObject rounded = makeObject(emtRectangle, 460, 0, 18688, 0);
        rounded.roundingDigits1 = 2;
        rounded.roundingDigits2 = 3;
        MeasureObject roundedAtZero = makeObject(emtDistance, 45, 0);
        roundedAtZero.roundingDigits1 = 0;
        MeasureObject roundable = makeObject(emtDistance, 1249, 0);
        const QList<MeasureObject *> objects{&rounded, &roundedAtZero, &roundable};

        QCOMPARE(MrI::ApplyRounding(objects, false), 2);
        QCOMPARE(rounded.roundingDigits1, -9);
        QCOMPARE(rounded.roundingDigits2, -9);
        QCOMPARE(roundedAtZero.roundingDigits1, -9);
        QCOMPARE(MrI::GetRoundingState(roundable), Roundable);
        QCOMPARE(MrI::ApplyRounding(objects, false), 0);
    }

    void emptyListCountsNothing()
    {
        QCOMPARE(MrI::ApplyRounding({}, true), 0);
        QCOMPARE(MrI::ApplyRounding({}, false), 0);
        int rounded = -1;
        int roundable = -1;
        int notRoundable = -1;
        QCOMPARE(GetMeasureTotals({}, rounded, roundable, notRoundable), 0);
        QCOMPARE(rounded + roundable + notRoundable, 0);
    }

    void measureTotals()
    {
        MeasureObject rounded = makeObject(emtDistance, 1249, 0);
        rounded.roundingDigits1 = 2;
        MeasureObject roundable1 = makeObject(emtPolyline, 1249, 0);
        MeasureObject roundable2 = makeObject(emtPolygon, 460, 0, 18688, 0);
        MeasureObject decimals = makeObject(emtArc, 45, 1);
        MeasureObject count = makeObject(emtCount, 45, 0);
        const QList<MeasureObject *> objects{&rounded, &roundable1, &roundable2, &decimals, &count};
        int roundedCount = -1;
        int roundableCount = -1;
        int notRoundableCount = -1;
        QCOMPARE(GetMeasureTotals(objects, roundedCount, roundableCount, notRoundableCount), 5);
        QCOMPARE(roundedCount, 1);
        QCOMPARE(roundableCount, 2);
        QCOMPARE(notRoundableCount, 2);

        QCOMPARE(MrI::ApplyRounding(objects, true), 2);
        GetMeasureTotals(objects, roundedCount, roundableCount, notRoundableCount);
        QCOMPARE(roundedCount, 3);
        QCOMPARE(roundableCount, 0);
        QCOMPARE(notRoundableCount, 2);
    }

    void roundedValueText_data()
    {
        QTest::addColumn<bool>("perimeter");
        QTest::addColumn<bool>("withoutSeparators");
        QTest::addColumn<int>("markup");
        QTest::addColumn<QString>("text");
        QTest::newRow("area") << false << false << 0 << localized("1.900.000", QStringLiteral("19,00,000"));
        QTest::newRow("area without separators") << false << true << 0 << QStringLiteral("1900000");
        QTest::newRow("area, tags")
            << false << false << 1 << localized("1.9<u>00.000</u>", QStringLiteral("19,<u>00,000</u>"));
        QTest::newRow("perimeter") << true << false << 0 << localized("1.200");
        QTest::newRow("perimeter without separators") << true << true << 0 << QStringLiteral("1200");
        QTest::newRow("perimeter, ampersands") << true << false << 2 << localized("1.2&0&0");
    }

    void roundedValueText()
    {
        QFETCH(bool, perimeter);
        QFETCH(bool, withoutSeparators);
        QFETCH(int, markup);
        MeasureObject object = makeObject(emtRectangle, 1249, 0, 1880432, 0);
        object.roundingDigits1 = 2;
        object.roundingDigits2 = 5;
        QTEST(MrI::RoundedValueText(object, perimeter, withoutSeparators, markup), "text");
    }

    void roundedValueTextIsEmptyUnlessRounded()
    {
        MeasureObject atZero = makeObject(emtDistance, 45, 0);
        atZero.roundingDigits1 = 0;
        QVERIFY(MrI::RoundedValueText(atZero, false, true, 0).isEmpty());
        MeasureObject notRounded = makeObject(emtDistance, 1249, 0);
        QVERIFY(MrI::RoundedValueText(notRounded, false, true, 0).isEmpty());
        MeasureObject decimals = makeObject(emtDistance, 1249, 1);
        decimals.roundingDigits1 = 2;
        QVERIFY(MrI::RoundedValueText(decimals, false, true, 0).isEmpty());
        // The area's digit does not round the perimeter.
        MeasureObject area = makeObject(emtEllipse, 1249, 0, 18688, 0);
        area.roundingDigits2 = 3;
        QVERIFY(MrI::RoundedValueText(area, true, true, 0).isEmpty());
        QCOMPARE(MrI::RoundedValueText(area, false, true, 0), QStringLiteral("19000"));
    }
};

NOLU_TEST_MAIN(TestMeasureRounding)
#include "tst_measurerounding.moc"
