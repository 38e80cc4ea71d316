#include "measureroundingrulesdlg.h"

#include "modaldialoganswerer.h"
#include "nolutestsupport.h"
#include "roundingrulemgr.h"
#include "roundingtesthelpers.h"
#include "userdatamanager.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QScopeGuard>
#include <QTextEdit>
#include <QTranslator>

using RoundingTest::localized;
using RoundingTest::underlinedRuns;

namespace {

template <typename Widget>
Widget *rowWidget(const QWidget *dialog, const char *prefix, int row)
{
    return dialog->findChild<Widget *>(QLatin1String(prefix) + QString::number(row));
}

QComboBox *digitBox(const QWidget *dialog, int row)
{
    return rowWidget<QComboBox>(dialog, "cmbxRndDigit_", row);
}

QLineEdit *exampleEdit(const QWidget *dialog, int row)
{
    return rowWidget<QLineEdit>(dialog, "edlExmpl_", row);
}

QString roundedShown(const QWidget *dialog, int row)
{
    return underlinedRuns(rowWidget<QTextEdit>(dialog, "edlRounded_", row));
}

void typeExample(const QWidget *dialog, int row, const QString &text)
{
    QLineEdit *edit = exampleEdit(dialog, row);
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

QSettings &layoutFile()
{
    return UserDataManager().GetLayoutConfigFile(DataScopeId::User);
}

QSettings &settingsFile()
{
    return UserDataManager().GetSettingsConfigFile(DataScopeId::User);
}

QByteArray settingsBytes()
{
    QFile file(settingsFile().fileName());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void clickButton(QWidget *dialog, QDialogButtonBox::StandardButton button)
{
    dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(button)->click();
}

} // namespace

class TestMeasureRoundingRulesDlg : public QObject
{
    Q_OBJECT

private:
    NoluTest::TestFolder folder;
    MrI::RoundingRuleMgr *manager = nullptr;

private slots:
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        UserDataManager().SetStorageBaseDirectory(folder.path());
        UserDataManager().OpenUserConfigFiles();
        manager = MrI::RoundingRuleMgr::Instance();
    }

    void init()
    {
        RoundingTest::resetRules(manager);
        manager->SetRuleActive(2, true);
        manager->Save();
        layoutFile().remove(QStringLiteral("GDialogBase"));
    }

    void examples_data()
    {
        QTest::addColumn<bool>("underlined");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("underlined") << true
                                    << QStringList{QStringLiteral("26"), QStringLiteral("5<u>00</u>"),
                                                   localized("3.8<u>00</u>"), localized("19.<u>000</u>"),
                                                   localized("17<u>0.000</u>", QStringLiteral("1,7<u>0,000</u>")),
                                                   localized("1.9<u>00.000</u>", QStringLiteral("19,<u>00,000</u>"))};
        QTest::newRow("not underlined") << false
                                        << QStringList{QStringLiteral("26"), QStringLiteral("500"), localized("3.800"),
                                                       localized("19.000"),
                                                       localized("170.000", QStringLiteral("1,70,000")),
                                                       localized("1.900.000", QStringLiteral("19,00,000"))};
    }

    void examples()
    {
        QFETCH(bool, underlined);
        manager->SetUnderlined(underlined);
        MeasureRoundingRulesDlg dialog(nullptr, 2, underlined);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Rounding rules - Area"));
        QStringList shown;
        QStringList examples;
        for (int row = 0; row < 6; ++row) {
            shown.append(roundedShown(&dialog, row));
            examples.append(exampleEdit(&dialog, row)->text());
            QVERIFY(RoundingTest::rightAligned(rowWidget<QTextEdit>(&dialog, "edlRounded_", row)));
        }
        QTEST(shown, "shown");
        QCOMPARE(examples, (QStringList{QStringLiteral("26"), QStringLiteral("460"), localized("3.780"),
                                        localized("18.688"), localized("172.719", QStringLiteral("1,72,719")),
                                        localized("1.880.432", QStringLiteral("18,80,432"))}));
        QVERIFY(dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->isEnabled());
    }

    void rowsOfferTheirChoices()
    {
        MeasureRoundingRulesDlg dialog(nullptr, 2, true);
        const int choices[] = {3, 4, 5, 6, 7, 7};
        // One more for rows 4 and 5 where the digits are grouped by two after the first three.
        const bool indian = QLocale::system().name() == QLatin1String("en_IN");
        const int lengths[] = {2, 3, 5, 6, indian ? 8 : 7, indian ? 12 : 11};
        const int digits[] = {0, 2, 2, 3, 4, 5};
        for (int row = 0; row < 6; ++row) {
            QCOMPARE(digitBox(&dialog, row)->count(), choices[row]);
            QCOMPARE(digitBox(&dialog, row)->currentIndex(), digits[row]);
            QCOMPARE(exampleEdit(&dialog, row)->maxLength(), lengths[row]);
        }
        QCOMPARE(digitBox(&dialog, 4)->itemText(4), QStringLiteral(" 1,000's"));
    }

    void choosingADigitRoundsTheExample()
    {
        MeasureRoundingRulesDlg dialog(nullptr, 2, true);
        digitBox(&dialog, 0)->setCurrentIndex(2);
        QCOMPARE(roundedShown(&dialog, 0), QStringLiteral("<u>0</u>"));
        typeExample(&dialog, 0, QStringLiteral("55"));
        QCOMPARE(exampleEdit(&dialog, 0)->text(), QStringLiteral("55"));
        QCOMPARE(roundedShown(&dialog, 0), QStringLiteral("1<u>00</u>"));
        // The other rows keep their own digits.
        QCOMPARE(roundedShown(&dialog, 1), QStringLiteral("5<u>00</u>"));
    }

    void typedExamples_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("replace");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("example");
        QTest::addColumn<QString>("shown");
        QTest::newRow("with a group separator")
            << 2 << true << localized("1.234") << localized("1.234") << localized("1.2<u>00</u>");
        QTest::newRow("letters")
            << 2 << true << QStringLiteral("abc") << QStringLiteral("0") << QStringLiteral("<u>0</u>");
        QTest::newRow("a lone minus sign") << 2 << true << QStringLiteral("-") << QStringLiteral("0")
                                           << QStringLiteral("<u>0</u>");
        QTest::newRow("minus sign in front")
            << 5 << false << QStringLiteral("-") << localized("-1.880.432", QStringLiteral("-18,80,432"))
            << localized("-1.9<u>00.000</u>", QStringLiteral("-19,<u>00,000</u>"));
    }

    void typedExamples()
    {
        QFETCH(int, row);
        QFETCH(bool, replace);
        QFETCH(QString, typed);
        MeasureRoundingRulesDlg dialog(nullptr, 2, true);
        if (replace) {
            typeExample(&dialog, row, typed);
        } else {
            exampleEdit(&dialog, row)->home(false);
            QTest::keyClicks(exampleEdit(&dialog, row), typed);
        }
        QTEST(exampleEdit(&dialog, row)->text(), "example");
        QTEST(roundedShown(&dialog, row), "shown");
    }

    void titleNamesTheRule()
    {
        MeasureRoundingRulesDlg dialog(nullptr, 1, true);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Rounding rules - PathLength"));
        QCOMPARE(dialog.RuleIndex(), 1);
    }

    void inactiveRuleShowsItsStoredDigits()
    {
        manager->SetRuleActive(3, false);
        manager->SetDigit(3, 4, 6);
        MeasureRoundingRulesDlg dialog(nullptr, 3, true);
        QCOMPARE(digitBox(&dialog, 4)->currentIndex(), 6);
        QCOMPARE(roundedShown(&dialog, 4), QStringLiteral("<u>0</u>"));
    }

    void digitBeyondTheChoicesShowsTheLast()
    {
        manager->SetDigit(2, 0, 6);
        MeasureRoundingRulesDlg dialog(nullptr, 2, true);
        QCOMPARE(digitBox(&dialog, 0)->currentIndex(), 2);
        QCOMPARE(roundedShown(&dialog, 0), QStringLiteral("<u>0</u>"));
    }

    void cancelChangesNothing_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Cancel button") << false;
        QTest::newRow("Escape") << true;
    }

    void cancelChangesNothing()
    {
        QFETCH(bool, escape);
        settingsFile().sync();
        const QByteArray before = settingsBytes();
        NoluTest::ModalDialogAnswerer answerer([escape](QWidget *dialog) {
            digitBox(dialog, 3)->setCurrentIndex(5);
            if (escape)
                QTest::keyClick(dialog, Qt::Key_Escape);
            else
                clickButton(dialog, QDialogButtonBox::Cancel);
        });
        QCOMPARE(MrI::ExecRoundingRulesDlg(nullptr, 2, false), 0);
        QVERIFY(answerer.answered());
        QCOMPARE(manager->GetDigit(2, 3, false), 3);
        QVERIFY(manager->IsUnderlined());
        settingsFile().sync();
        QCOMPARE(settingsBytes(), before);
        QVERIFY(!layoutFile().value(QStringLiteral("GDialogBase")).toByteArray().isEmpty());
    }

    void okStoresAndSaves()
    {
        NoluTest::ModalDialogAnswerer answerer([](QWidget *dialog) {
            digitBox(dialog, 3)->setCurrentIndex(5);
            digitBox(dialog, 0)->setCurrentIndex(1);
            clickButton(dialog, QDialogButtonBox::Ok);
        });
        QCOMPARE(MrI::ExecRoundingRulesDlg(nullptr, 2, false), 1);
        QVERIFY(answerer.answered());
        QCOMPARE(manager->GetDigit(2, 3, false), 5);
        QCOMPARE(manager->GetDigit(2, 0, false), 1);
        QVERIFY(manager->IsRuleActive(2));
        QVERIFY(!manager->IsUnderlined());
        QVERIFY(!layoutFile().value(QStringLiteral("GDialogBase")).toByteArray().isEmpty());

        QSettings stored(settingsFile().fileName(), QSettings::IniFormat);
        stored.beginGroup(QStringLiteral("MeasureRoundingRules"));
        QCOMPARE(stored.value(QStringLiteral("Set2")).toString(), QStringLiteral("true,1,2,2,5,4,5"));
        QCOMPARE(stored.value(QStringLiteral("RoundedDigitsUnderlined")).toString(), QStringLiteral("false"));
    }

    void germanTexts()
    {
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/nolu_view/nolu_view_de.qm")));
        QCoreApplication::installTranslator(&translator);
        const auto removeTranslator = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
        MeasureRoundingRulesDlg dialog(nullptr, 2, true);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Rundungsregeln - Fläche"));
        QCOMPARE(digitBox(&dialog, 5)->itemText(0), QStringLiteral(" Keine Rundung"));
        QCOMPARE(rowWidget<QLineEdit>(&dialog, "edlRange_", 5)->text(), QStringLiteral(" >= 7 Stellen"));
    }

    void geometryIsRestored()
    {
        {
            MeasureRoundingRulesDlg dialog(nullptr, 2, true);
            QCOMPARE(dialog.size(), QSize(448, 304));
            dialog.show();
            dialog.resize(520, 360);
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            dialog.onReject();
        }
        MeasureRoundingRulesDlg dialog(nullptr, 2, true);
        QCOMPARE(dialog.size(), QSize(520, 360));
    }
};

NOLU_TEST_MAIN(TestMeasureRoundingRulesDlg)
#include "tst_measureroundingrulesdlg.moc"
