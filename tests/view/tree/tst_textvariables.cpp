#include "counterspinbox.h"
#include "instantcombo.h"
#include "textvariables.h"

#include "nolutestsupport.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QTextCursor>
#include <QTextEdit>
#include <QTranslator>

class TestTextVariables : public QObject
{
    Q_OBJECT

private slots:
    void addVariable_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("expectedCursor");
        QTest::newRow("empty field") << "" << 0 << "$$Datum$;" << 9;
        QTest::newRow("after a separator") << "abc;" << 4 << "abc;$$Datum$;" << 13;
        QTest::newRow("after other text") << "abc" << 3 << "abc;$$Datum$;" << 13;
        QTest::newRow("at the start of a text") << "abc" << 0 << "$$Datum$;abc" << 9;
        QTest::newRow("inside a text") << "abcd" << 2 << "ab;$$Datum$;cd" << 12;
    }

    void addVariable()
    {
        QFETCH(QString, text);
        QFETCH(int, cursor);
        QFETCH(QString, expected);
        QFETCH(int, expectedCursor);
        QTextEdit edit;
        edit.setPlainText(text);
        QTextCursor position = edit.textCursor();
        position.setPosition(cursor);
        edit.setTextCursor(position);
        AddVariable(&edit, TextVariables::Date);
        QCOMPARE(edit.toPlainText(), expected);
        QCOMPARE(edit.textCursor().position(), expectedCursor);
    }

    void addVariableKeepsASelection()
    {
        QTextEdit edit;
        edit.setPlainText(QStringLiteral("abc;"));
        QTextCursor selection = edit.textCursor();
        selection.setPosition(0);
        selection.setPosition(4, QTextCursor::KeepAnchor);
        edit.setTextCursor(selection);
        AddVariable(&edit, TextVariables::FileName);
        QCOMPARE(edit.toPlainText(), QStringLiteral("abc;$$Dateiname$;"));
    }

    void checkVariableSyntax_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("expected");
        QTest::newRow("file name after text") << "abc$$Dateiname$" << 2 << true << "abc;$$Dateiname$;";
        QTest::newRow("well separated stays") << "a;$$Dateiname$;" << 2 << true << "a;$$Dateiname$;";
        QTest::newRow("counter followed by a separator ends the text with one")
            << "a;$$Zaehler|001|1$;b" << 1 << true << "a;$$Zaehler|001|1$;b;";
        QTest::newRow("separator put in after a counter")
            << "$$Zaehler|1|1$b" << 1 << true << "$$Zaehler|1|1$;b";
        QTest::newRow("two counters") << "$$Zaehler|1|1$x$$Zaehler|5|2$" << 1 << true
                                      << "$$Zaehler|1|1$;x;$$Zaehler|5|2$;";
        QTest::newRow("counter with a start only") << "$$Zaehler|001$" << 1 << false << "$$Zaehler|001$;";
        QTest::newRow("counter with three numbers") << "$$Zaehler|1|2|3$" << 1 << false << "$$Zaehler|1|2|3$;";
        QTest::newRow("counter without its end") << "x$$Zaehler|1|1" << 1 << false << "x;$$Zaehler|1|1";
        QTest::newRow("file name without its end") << "$$Dateiname" << 2 << false << "$$Dateiname";
        QTest::newRow("tree text without its end") << "$$Gliederungsbaumtext" << 3 << false << "$$Gliederungsbaumtext";
        QTest::newRow("tree text with extra characters")
            << "$$Gliederungsbaumtextx$" << 3 << false << "$$Gliederungsbaumtextx$;";
        QTest::newRow("tree text") << "$$Gliederungsbaumtext$" << 3 << true << "$$Gliederungsbaumtext$;";
        QTest::newRow("letter case counts") << "$$dateiname$" << 2 << true << "$$dateiname$";
        QTest::newRow("no variable of the kind") << "$$Datum$" << 1 << true << "$$Datum$";
    }

    void checkVariableSyntax()
    {
        QFETCH(QString, pattern);
        QFETCH(int, kind);
        QFETCH(bool, ok);
        QFETCH(QString, expected);
        QCOMPARE(CheckVariableSyntax(pattern, kind), ok);
        QCOMPARE(pattern, expected);
    }

    void parsePattern_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("digits");
        QTest::newRow("001 with step 5") << "Plan;$$Zaehler|001|5$;" << 1 << 1 << 5 << 3;
        QTest::newRow("negative start") << "$$Zaehler|-05|1$" << 0 << -5 << 1 << 2;
        QTest::newRow("empty start") << "a;;$$Zaehler||2$" << 2 << 0 << 2 << 1;
        QTest::newRow("twelve characters") << "$$Zaehler|000000000007|1$" << 0 << 7 << 1 << 10;
        QTest::newRow("step that is no number") << "$$Zaehler|3|x$" << 0 << 3 << 0 << 1;
    }

    void parsePattern()
    {
        QFETCH(QString, pattern);
        QFETCH(int, key);
        QFETCH(int, value);
        QFETCH(int, step);
        QFETCH(int, digits);
        QMap<int, EntryNameCounter> counters{{9, EntryNameCounter()}};
        ParsePattern(pattern, counters);
        QCOMPARE(counters.keys(), QList<int>{key});
        QCOMPARE(counters[key].value, value);
        QCOMPARE(counters[key].step, step);
        QCOMPARE(counters[key].digits, digits);
    }

    void malformedCountersStayText_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::newRow("start only") << "$$Zaehler|1$";
        QTest::newRow("three numbers") << "$$Zaehler|1|2|3$";
        QTest::newRow("no end") << "$$Zaehler|1|2";
        QTest::newRow("other letter case") << "$$zaehler|1|2$";
        QTest::newRow("not a part of its own") << "x$$Zaehler|1|2$";
    }

    void malformedCountersStayText()
    {
        QFETCH(QString, pattern);
        QMap<int, EntryNameCounter> counters{{0, EntryNameCounter()}};
        ParsePattern(pattern, counters);
        QVERIFY(counters.isEmpty());
    }

    // The dialog's road: variables inserted by buttons pass the checks unchanged and give counters.
    void patternOfInsertedVariables()
    {
        QTextEdit edit;
        AddVariable(&edit, TextVariables::TreeText);
        AddVariable(&edit, TextVariables::Time);
        AddVariable(&edit, TextVariables::Counter.arg(QStringLiteral("001")).arg(5));
        QString pattern = edit.toPlainText();
        QCOMPARE(pattern, QStringLiteral("$$Gliederungsbaumtext$;$$Uhrzeit$;$$Zaehler|001|5$;"));
        for (int kind : {1, 2, 3})
            QVERIFY(CheckVariableSyntax(pattern, kind));
        QCOMPARE(pattern, edit.toPlainText());
        QMap<int, EntryNameCounter> counters;
        ParsePattern(pattern, counters);
        QCOMPARE(counters.keys(), QList<int>{2});
        QCOMPARE(counters[2].digits, 3);
        QCOMPARE(counters[2].step, 5);
    }

    void stringValue_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("digits");
        QTest::addColumn<QString>("expected");
        QTest::newRow("7, 3") << 7 << 3 << "007";
        QTest::newRow("-7, 3") << -7 << 3 << "-007";
        QTest::newRow("1234, 3") << 1234 << 3 << "1234";
        QTest::newRow("7, 5 pads to the full width") << 7 << 5 << "00007";
        QTest::newRow("7, 10") << 7 << 10 << "0000000007";
        QTest::newRow("0, 1") << 0 << 1 << "0";
        QTest::newRow("smallest integer") << int(-2147483647 - 1) << 3 << "-2147483648";
    }

    void stringValue()
    {
        QFETCH(int, value);
        QFETCH(int, digits);
        QFETCH(QString, expected);
        QCOMPARE(CounterSpinBox::GetStringValue(value, digits), expected);
    }

    void spinBoxDefaults()
    {
        CounterSpinBox box(nullptr);
        QCOMPARE(box.value(), 1);
        QCOMPARE(box.minimum(), -10000);
        QCOMPARE(box.maximum(), 10000);
        QCOMPARE(box.DigitsCount(), 3);
        QCOMPARE(box.text(), QStringLiteral("001"));
        QVERIFY(!box.toolTip().isEmpty());
        box.SetDigitsCount(5);
        box.setValue(-42);
        QCOMPARE(box.text(), QStringLiteral("-00042"));
    }

    void germanToolTip()
    {
        QTranslator german;
        QVERIFY(german.load(QStringLiteral(":/nolu_view/nolu_view_de.qm")));
        QCoreApplication::installTranslator(&german);
        const CounterSpinBox box(nullptr);
        QCoreApplication::removeTranslator(&german);
        QCOMPARE(box.toolTip(), QStringLiteral("Startwert des Zählers"));
    }

    void typedWidth_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("digits");
        QTest::addColumn<QString>("shown");
        QTest::newRow("0001") << "0001" << 3 << "001";
        QTest::newRow("-05") << "-05" << 2 << "-05";
        QTest::newRow("7") << "7" << 1 << "7";
        QTest::newRow("07") << "07" << 2 << "07";
    }

    void typedWidth()
    {
        QFETCH(QString, typed);
        QFETCH(int, digits);
        QFETCH(QString, shown);
        CounterSpinBox box(nullptr);
        box.show();
        QLineEdit *edit = box.findChild<QLineEdit *>();
        QVERIFY(edit);
        edit->selectAll();
        QTest::keyClicks(edit, typed);
        QCOMPARE(box.DigitsCount(), digits);
        // The arrows keep the width.
        box.stepUp();
        box.stepDown();
        QCOMPARE(box.DigitsCount(), digits);
        QCOMPARE(box.cleanText(), shown);
    }

    void comboOpensItsListAfterAWhile()
    {
        InstantCombo combo(nullptr, true);
        combo.addItems({QStringLiteral("Neighboring"), QStringLiteral("Family member")});
        QCOMPARE(combo.maxVisibleItems(), 20);
        combo.show();
        QVERIFY(!combo.view()->isVisible());
        QTest::qWait(100);
        QVERIFY(!combo.view()->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(combo.view()->isVisible(), 2000);
        combo.hidePopup();
    }

    void comboHiddenBeforeTheDelayStaysClosed()
    {
        InstantCombo combo(nullptr, true);
        combo.addItems({QStringLiteral("Neighboring"), QStringLiteral("Family member")});
        combo.show();
        combo.hide();
        QTest::qWait(400);
        QVERIFY(!combo.view()->isVisible());
    }

    void plainComboStaysClosed()
    {
        InstantCombo combo(nullptr, false);
        combo.addItems({QStringLiteral("Neighboring"), QStringLiteral("Family member")});
        QCOMPARE(combo.maxVisibleItems(), 20);
        combo.show();
        QTest::qWait(400);
        QVERIFY(!combo.view()->isVisible());
    }
};

NOLU_TEST_MAIN(TestTextVariables)
#include "tst_textvariables.moc"
