#pragma once

#include "measureroundingrule.h"
#include "nolu_view_global.h"

#include <QList>
#include <QObject>
#include <QPointer>

class QSettings;

namespace MrI {

// The four rounding rules of the process (distance, path length, area, angle) and whether rounded
// places are marked. Changes stay in memory until Save.
class NOLU_VIEW_EXPORT RoundingRuleMgr : public QObject
{
    Q_OBJECT
public:
    static constexpr int RuleCount = 4;

    // Built, and its rules loaded from the user's settings file, on the first call from any thread.
    static RoundingRuleMgr *Instance();

    // A missing or malformed rule or flag keeps its value, and then all four rules are written back.
    void Load();
    // A failed write is logged.
    void Save();

    // -9 for rule or range -9 (or outside their spans), and, unless forced, for an inactive rule.
    int GetDigit(int ruleId, int range, bool force) const;
    // Limits the digit to 0..6 and returns what is kept; -9 and nothing set for a rule or range
    // outside its span.
    int SetDigit(int ruleId, int range, int digit);
    bool IsRuleActive(int ruleId) const;
    void SetRuleActive(int ruleId, bool active);
    bool IsUnderlined() const { return underlined; }
    void SetUnderlined(bool on) { underlined = on; }

private:
    RoundingRuleMgr();
    ~RoundingRuleMgr() override;

    static bool IsRuleId(int ruleId) { return ruleId >= 0 && ruleId < RuleCount; }
    static bool IsRange(int range) { return range >= 0 && range < MeasureRoundingRule::RangeCount; }
    QSettings &SettingsFile();

    QPointer<QSettings> settings;
    QList<MeasureRoundingRule> rules;
    bool underlined = true;
};

} // namespace MrI
