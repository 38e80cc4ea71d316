#include "roundingrulemgr.h"

#include "userdatamanager.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSettings>

namespace {

const QString GroupName = QStringLiteral("MeasureRoundingRules");
const QString UnderlinedKey = QStringLiteral("RoundedDigitsUnderlined");

// The flag as a settings file of this program writes it; anything else counts as malformed.
bool readFlag(const QSettings &settings, bool &flag)
{
    if (!settings.contains(UnderlinedKey))
        return false;
    const QString text = settings.value(UnderlinedKey).toString().trimmed().toLower();
    if (text == QLatin1String("true") || text == QLatin1String("1"))
        flag = true;
    else if (text == QLatin1String("false") || text == QLatin1String("0"))
        flag = false;
    else
        return false;
    return true;
}

} // namespace

namespace MrI {

RoundingRuleMgr *RoundingRuleMgr::Instance()
{
    // A function-local static is built once even when several threads ask first.
    static RoundingRuleMgr manager;
    return &manager;
}

RoundingRuleMgr::RoundingRuleMgr()
    : settings(&UserDataManager().GetSettingsConfigFile(DataScopeId::User))
{
    // Everything but the first call runs on the GUI thread, whichever thread built the manager.
    if (QCoreApplication *application = QCoreApplication::instance())
        moveToThread(application->thread());
    for (int ruleId = 0; ruleId < RuleCount; ++ruleId)
        rules.append(MeasureRoundingRule(ruleId, false));
    Load();
}

RoundingRuleMgr::~RoundingRuleMgr() = default;

QSettings &RoundingRuleMgr::SettingsFile()
{
    // The user's files are reopened when the user data folder changes; follow them.
    if (!settings)
        settings = &UserDataManager().GetSettingsConfigFile(DataScopeId::User);
    return *settings;
}

void RoundingRuleMgr::Load()
{
    QSettings &file = SettingsFile();
    file.beginGroup(GroupName);
    bool complete = readFlag(file, underlined);
    for (MeasureRoundingRule &rule : rules) {
        if (!rule.Load(file))
            complete = false;
    }
    file.endGroup();
    if (!complete)
        Save();
}

void RoundingRuleMgr::Save()
{
    QSettings &file = SettingsFile();
    file.beginGroup(GroupName);
    file.setValue(UnderlinedKey, underlined);
    for (const MeasureRoundingRule &rule : rules)
        rule.Save(file);
    file.endGroup();
    file.sync();
    if (file.status() != QSettings::NoError)
        qWarning().noquote() << QStringLiteral("The rounding rules could not be written to %1 (status %2)")
                                    .arg(file.fileName())
                                    .arg(int(file.status()));
}

int RoundingRuleMgr::GetDigit(int ruleId, int range, bool force) const
{
    if (!IsRuleId(ruleId) || !IsRange(range))
        return -9;
    const MeasureRoundingRule &rule = rules.at(ruleId);
    if (!force && !rule.active)
        return -9;
    return rule.entries.at(range).digit;
}

int RoundingRuleMgr::SetDigit(int ruleId, int range, int digit)
{
    if (!IsRuleId(ruleId) || !IsRange(range))
        return -9;
    int &stored = rules[ruleId].entries[range].digit;
    stored = qBound(0, digit, MeasureRoundingRule::MaxDigit);
    return stored;
}

bool RoundingRuleMgr::IsRuleActive(int ruleId) const
{
    return IsRuleId(ruleId) && rules.at(ruleId).active;
}

void RoundingRuleMgr::SetRuleActive(int ruleId, bool active)
{
    if (IsRuleId(ruleId))
        rules[ruleId].active = active;
}

} // namespace MrI
