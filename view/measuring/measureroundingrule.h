#pragma once

#include "nolu_view_global.h"

#include <QList>
#include <QString>

class QSettings;

// The rounding digit of one value range.
struct NOLU_VIEW_EXPORT MeasureRoundingRuleEntry
{
    // 0 below 100 up to 5 from 1,000,000 in the display unit.
    int range = 0;
    // The value is rounded to a multiple of 10 to this power, 0 to 6.
    int digit = 0;
};

// How far the values of one kind (distance, path length, area or angle) are rounded, per value range.
class NOLU_VIEW_EXPORT MeasureRoundingRule
{
public:
    static constexpr int RangeCount = 6;
    static constexpr int MaxDigit = 6;

    MeasureRoundingRule(int ruleId, bool ruleActive);

    // The settings key of the rule inside the rules' group.
    QString Key() const;
    // Reads the rule's text from the settings' current group; false, leaving the rule as it was, when
    // the text is missing or has fewer than seven parts.
    bool Load(QSettings &settings);
    void Save(QSettings &settings) const;

    int id = 0;
    bool active = false;
    // Exactly six, for the ranges 0 to 5 in this order.
    QList<MeasureRoundingRuleEntry> entries;
};
