#pragma once

#include "nolu_view_global.h"

#include <QList>
#include <QString>

class MeasureObject;
class QTextEdit;

// Whether rounding can be applied to or removed from a measuring object.
enum RoundingState {
    // The object carries a rounding digit.
    Rounded = 0,
    // It carries none and shows its values without decimals.
    Roundable = 1,
    // It shows decimals, or has no value that could be rounded.
    NotRoundable = 2
};

// Rounding of measured values by the rules of RoundingRuleMgr, and their display texts. Rule ids:
// 0 distance, 1 path length, 2 area, 3 angle, -9 none. Value ranges: 0 below 100 up to 5 from
// 1,000,000, -9 for a negative value. Digits 0 to 6 round to a multiple of 10 to that power, -9 is
// none. Markup of the rounded places: 0 none, 1 underline tags, 2 ampersand marks. Numbers follow the
// system locale.
namespace MrI {

// Half up to a multiple of 10^digit (digit 0..6); a negative value rounds its magnitude and keeps the
// sign. Computed in 64 bits, so large areas in small units keep their value.
NOLU_VIEW_EXPORT qint64 RoundValue(double value, int digit);
NOLU_VIEW_EXPORT int GetRangeIndex(double value);
// Value index 0 the first, 1 the second, -1 the kind's main value.
NOLU_VIEW_EXPORT int GetRuleIndex(int kind, int valueIndex);
// The rounded value as an integer text with group separators, its rounded places marked.
NOLU_VIEW_EXPORT QString FormatRounded(double value, int digit, int markup);
// Rounded when the value has a rule, no decimals and a digit 0..6; otherwise the plain fixed-point text.
NOLU_VIEW_EXPORT QString FormatValue(int ruleId, double value, int decimals, int digit, int markup);
// The label text of a value in its display unit, marked with ampersands while the manager underlines.
NOLU_VIEW_EXPORT QString FormatMeasureValue(int kind, double value, int decimals, int digit);
// Right-aligned rich text; underline tags while the manager underlines, or as the second form says.
NOLU_VIEW_EXPORT void ShowRoundedValue(QTextEdit *edit, int ruleId, double value, int decimals, int digit);
NOLU_VIEW_EXPORT void ShowRoundedValue(QTextEdit *edit, int ruleId, double value, int decimals, int digit,
                                       bool underlined);
// The two shown values in their display units; -1e12 where the kind has no such value.
NOLU_VIEW_EXPORT void GetMeasureValues(const MeasureObject &object, double values[2]);
// The decimals of the two shown values; -1 where the kind has no such value.
NOLU_VIEW_EXPORT void GetMeasureDecimals(const MeasureObject &object, int decimals[2]);
NOLU_VIEW_EXPORT void GetRoundingDigits(const MeasureObject &object, int digits[2]);
NOLU_VIEW_EXPORT RoundingState GetRoundingState(const MeasureObject &object);
// On gives every Roundable object the digits that the rules store for its values, active or not;
// off clears the digits of every Rounded object. Returns the number of objects changed.
NOLU_VIEW_EXPORT int ApplyRounding(const QList<MeasureObject *> &objects, bool on);
// The rounded main value (perimeter false) or perimeter, empty unless it shows no decimals and is
// rounded to tens or more.
NOLU_VIEW_EXPORT QString RoundedValueText(const MeasureObject &object, bool perimeter, bool withoutGroupSeparators,
                                          int markup);
NOLU_VIEW_EXPORT QString BoolText(bool value);

} // namespace MrI

// Counts the objects per RoundingState; returns the size of the list.
NOLU_VIEW_EXPORT int GetMeasureTotals(const QList<MeasureObject *> &objects, int &rounded, int &roundable,
                                      int &notRoundable);
