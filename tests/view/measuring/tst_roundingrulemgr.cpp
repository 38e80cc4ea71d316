#include "roundingrulemgr.h"

#include "measurerounding.h"
#include "measureroundingrule.h"
#include "nolutestsupport.h"
#include "roundingtesthelpers.h"
#include "userdatamanager.h"

#include <QDir>
#include <QRegularExpression>
#include <QSettings>

namespace {

const QString Group = QStringLiteral("MeasureRoundingRules");
const QString Defaults = QStringLiteral("false,0,2,2,3,4,5");

// A rule's state in its stored form.
QString ruleText(const MrI::RoundingRuleMgr *manager, int rule)
{
    QStringList parts{MrI::BoolText(manager->IsRuleActive(rule))};
    for (int range = 0; range < 6; ++range)
        parts.append(QString::number(manager->GetDigit(rule, range, true)));
    return parts.join(QLatin1Char(','));
}

QString digitsText(const MeasureRoundingRule &rule)
{
    QStringList parts;
    for (const MeasureRoundingRuleEntry &entry : rule.entries)
        parts.append(QString::number(entry.range) + QLatin1Char(':') + QString::number(entry.digit));
    return parts.join(QLatin1Char(' '));
}

QSettings &userSettings()
{
    return UserDataManager().GetSettingsConfigFile(DataScopeId::User);
}

// The group as another reader of the file sees it.
QMap<QString, QString> storedGroup()
{
    userSettings().sync();
    QSettings file(userSettings().fileName(), QSettings::IniFormat);
    file.beginGroup(Group);
    QMap<QString, QString> values;
    for (const QString &key : file.childKeys())
        values.insert(key, file.value(key).toString());
    return values;
}

} // namespace

class TestRoundingRuleMgr : public QObject
{
    Q_OBJECT

private:
    NoluTest::TestFolder folder;

private slots:
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        UserDataManager().SetStorageBaseDirectory(folder.filePath(QStringLiteral("user")));
        UserDataManager().OpenUserConfigFiles();
    }

    // Runs first: the manager does not exist before.
    void startUpWritesTheDefaults()
    {
        QVERIFY(storedGroup().isEmpty());
        MrI::RoundingRuleMgr *manager = MrI::RoundingRuleMgr::Instance();
        QCOMPARE(MrI::RoundingRuleMgr::Instance(), manager);
        const QMap<QString, QString> expected{{QStringLiteral("RoundedDigitsUnderlined"), QStringLiteral("true")},
                                              {QStringLiteral("Set0"), Defaults},
                                              {QStringLiteral("Set1"), Defaults},
                                              {QStringLiteral("Set2"), Defaults},
                                              {QStringLiteral("Set3"), Defaults}};
        QCOMPARE(storedGroup(), expected);
        QVERIFY(manager->IsUnderlined());
        for (int rule = 0; rule < 4; ++rule)
            QCOMPARE(ruleText(manager, rule), Defaults);
    }

    void ruleLoad_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<bool>("active");
        QTest::addColumn<QString>("digits");
        const QString ones = QStringLiteral("0:1 1:1 2:1 3:1 4:1 5:1");
        const QString defaults = QStringLiteral("0:0 1:2 2:2 3:3 4:4 5:5");
        QTest::newRow("upper-case true") << QByteArray("Set1=\"TRUE,1,1,1,1,1,1\"") << true << true << ones;
        QTest::newRow("yes is inactive") << QByteArray("Set1=\"yes,1,1,1,1,1,1\"") << true << false << ones;
        QTest::newRow("empty digits are 0")
            << QByteArray("Set1=\"true,,,,,,\"") << true << true << QStringLiteral("0:0 1:0 2:0 3:0 4:0 5:0");
        QTest::newRow("digits limited to 0..6")
            << QByteArray("Set1=\"true,9,-3,2,2,2,2\"") << true << true << QStringLiteral("0:6 1:0 2:2 3:2 4:2 5:2");
        QTest::newRow("letters are 0")
            << QByteArray("Set1=\"false,x,1,1,1,1,1\"") << true << false << QStringLiteral("0:0 1:1 2:1 3:1 4:1 5:1");
        QTest::newRow("parts after the seventh ignored")
            << QByteArray("Set1=\"true,1,1,1,1,1,1,5,5\"") << true << true << ones;
        QTest::newRow("hand-edited without quotes") << QByteArray("Set1=true,1,1,1,1,1,1") << true << true << ones;
        QTest::newRow("too few parts") << QByteArray("Set1=\"true,1,2,3\"") << false << false << defaults;
        QTest::newRow("empty") << QByteArray("Set1=") << false << false << defaults;
        QTest::newRow("missing") << QByteArray("Set2=\"true,1,1,1,1,1,1\"") << false << false << defaults;
    }

    void ruleLoad()
    {
        QFETCH(QByteArray, line);
        // A file per row: settings files are cached by path, size and time.
        const QString name = QStringLiteral("rule-%1.ini").arg(QString::fromLatin1(QTest::currentDataTag()));
        const QString path = folder.write(name, "[MeasureRoundingRules]\n" + line + '\n');
        QVERIFY(!path.isEmpty());
        QSettings settings(path, QSettings::IniFormat);
        settings.beginGroup(Group);
        MeasureRoundingRule rule(1, false);
        QCOMPARE(rule.Key(), QStringLiteral("Set1"));
        QTEST(rule.Load(settings), "loaded");
        QTEST(rule.active, "active");
        QTEST(digitsText(rule), "digits");
    }

    void ruleSavesWhatItLoads()
    {
        const QString path = folder.filePath(QStringLiteral("roundtrip.ini"));
        MeasureRoundingRule rule(3, true);
        rule.entries[4].digit = 6;
        {
            QSettings settings(path, QSettings::IniFormat);
            rule.Save(settings);
            QCOMPARE(settings.value(QStringLiteral("Set3")).toString(), QStringLiteral("true,0,2,2,3,6,5"));
        }
        QSettings settings(path, QSettings::IniFormat);
        MeasureRoundingRule loaded(3, false);
        QVERIFY(loaded.Load(settings));
        QVERIFY(loaded.active);
        QCOMPARE(digitsText(loaded), digitsText(rule));
    }

    void managerLoad_data()
    {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QStringList>("rules");
        QTest::addColumn<bool>("underlined");
        QTest::addColumn<QStringList>("written");

        const QString ones = QStringLiteral("true,1,1,1,1,1,1");
        const QString twos = QStringLiteral("false,2,2,2,2,2,2");
        const QString threes = QStringLiteral("true,3,3,3,3,3,3");
        QTest::newRow("complete group is read and left alone")
            << QStringList{QStringLiteral("false"), QStringLiteral("TRUE,1,1,1,1,1,1"), twos, threes, ones}
            << QStringList{ones, twos, threes, ones} << false
            << QStringList{QStringLiteral("false"), QStringLiteral("TRUE,1,1,1,1,1,1"), twos, threes, ones};
        QTest::newRow("malformed rule between well-formed ones")
            << QStringList{QStringLiteral("false"), ones, QStringLiteral("true,1,2"), twos, threes}
            << QStringList{ones, Defaults, twos, threes} << false
            << QStringList{QStringLiteral("false"), ones, Defaults, twos, threes};
        QTest::newRow("missing rule key")
            << QStringList{QStringLiteral("false"), ones, twos, threes, QString()}
            << QStringList{ones, twos, threes, Defaults} << false
            << QStringList{QStringLiteral("false"), ones, twos, threes, Defaults};
        QTest::newRow("missing flag")
            << QStringList{QString(), ones, twos, threes, ones} << QStringList{ones, twos, threes, ones} << true
            << QStringList{QStringLiteral("true"), ones, twos, threes, ones};
        QTest::newRow("malformed flag")
            << QStringList{QStringLiteral("maybe"), ones, twos, threes, ones} << QStringList{ones, twos, threes, ones}
            << true << QStringList{QStringLiteral("true"), ones, twos, threes, ones};
        QTest::newRow("empty group")
            << QStringList{QString(), QString(), QString(), QString(), QString()}
            << QStringList{Defaults, Defaults, Defaults, Defaults} << true
            << QStringList{QStringLiteral("true"), Defaults, Defaults, Defaults, Defaults};
    }

    // Stored and written: the flag and the rules 0 to 3, an empty text for a missing key.
    void managerLoad()
    {
        QFETCH(QStringList, stored);
        QFETCH(QStringList, written);
        const QStringList keys{QStringLiteral("RoundedDigitsUnderlined"), QStringLiteral("Set0"),
                               QStringLiteral("Set1"), QStringLiteral("Set2"), QStringLiteral("Set3")};
        QSettings &settings = userSettings();
        settings.remove(Group);
        settings.beginGroup(Group);
        for (int i = 0; i < keys.size(); ++i) {
            if (!stored.at(i).isEmpty())
                settings.setValue(keys.at(i), stored.at(i));
        }
        settings.endGroup();
        MrI::RoundingRuleMgr *manager = MrI::RoundingRuleMgr::Instance();
        RoundingTest::resetRules(manager);

        manager->Load();

        QStringList rules;
        for (int rule = 0; rule < 4; ++rule)
            rules.append(ruleText(manager, rule));
        QTEST(rules, "rules");
        QTEST(manager->IsUnderlined(), "underlined");
        const QMap<QString, QString> group = storedGroup();
        QStringList afterwards;
        for (const QString &key : keys)
            afterwards.append(group.value(key));
        QCOMPARE(afterwards, written);
    }

    void getDigit()
    {
        MrI::RoundingRuleMgr *manager = MrI::RoundingRuleMgr::Instance();
        RoundingTest::resetRules(manager);
        QCOMPARE(manager->GetDigit(0, 3, false), -9);
        QCOMPARE(manager->GetDigit(0, 3, true), 3);
        QCOMPARE(manager->GetDigit(-9, 3, true), -9);
        QCOMPARE(manager->GetDigit(0, -9, true), -9);
        QCOMPARE(manager->GetDigit(0, 6, true), -9);
        manager->SetRuleActive(0, true);
        QCOMPARE(manager->GetDigit(0, 3, false), 3);
        QCOMPARE(manager->GetDigit(1, 3, false), -9);
        QCOMPARE(manager->SetDigit(0, 3, 5), 5);
        QCOMPARE(manager->GetDigit(0, 3, false), 5);
        QCOMPARE(manager->SetDigit(0, 3, 9), 6);
        QCOMPARE(manager->SetDigit(0, 3, -2), 0);
    }

    void ruleIdsOutsideTheRules_data()
    {
        QTest::addColumn<int>("ruleId");
        QTest::newRow("-1") << -1;
        QTest::newRow("4") << 4;
        QTest::newRow("-9") << -9;
    }

    void ruleIdsOutsideTheRules()
    {
        QFETCH(int, ruleId);
        MrI::RoundingRuleMgr *manager = MrI::RoundingRuleMgr::Instance();
        RoundingTest::resetRules(manager);
        manager->SetRuleActive(ruleId, true);
        QVERIFY(!manager->IsRuleActive(ruleId));
        QCOMPARE(manager->SetDigit(ruleId, 0, 3), -9);
        QCOMPARE(manager->GetDigit(ruleId, 0, true), -9);
        for (int rule = 0; rule < 4; ++rule)
            QCOMPARE(ruleText(manager, rule), Defaults);
    }

    void saveWritesFlagAndRules()
    {
        MrI::RoundingRuleMgr *manager = MrI::RoundingRuleMgr::Instance();
        RoundingTest::resetRules(manager);
        manager->SetRuleActive(2, true);
        manager->SetDigit(2, 5, 6);
        manager->SetUnderlined(false);
        manager->Save();
        const QMap<QString, QString> expected{{QStringLiteral("RoundedDigitsUnderlined"), QStringLiteral("false")},
                                              {QStringLiteral("Set0"), Defaults},
                                              {QStringLiteral("Set1"), Defaults},
                                              {QStringLiteral("Set2"), QStringLiteral("true,0,2,2,3,4,6")},
                                              {QStringLiteral("Set3"), Defaults}};
        QCOMPARE(storedGroup(), expected);
    }

    // Runs last: it swaps the user's files for ones that cannot be written.
    void saveLogsAFailedWrite()
    {
        const QString blocked = folder.filePath(QStringLiteral("blocked"));
        QVERIFY(QDir().mkpath(blocked + QStringLiteral("/config/settings.ini")));
        UserDataManager().CloseUserConfigFiles();
        UserDataManager().SetStorageBaseDirectory(blocked);
        UserDataManager().OpenUserConfigFiles();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("rounding rules could not be written")));
        MrI::RoundingRuleMgr::Instance()->Save();
    }
};

NOLU_TEST_MAIN(TestRoundingRuleMgr)
#include "tst_roundingrulemgr.moc"
