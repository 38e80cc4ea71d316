#include "measurerounding.h"

#include "measureobject.h"
#include "roundingrulemgr.h"
#include "ztools.h"

#include <QLocale>
#include <QTextEdit>

#include <cmath>

namespace {

constexpr qint64 Steps[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
constexpr double MissingValue = -1e12;
// Far below the 64-bit limit, so that adding half a step never overflows.
constexpr double LargestRoundable = 9.0e18;

// The text of an integer in the system locale: head and tail split before the last `digit` digits,
// passing over group separators of any length; an all-zero text is tail only.
QString markRoundedPlaces(const QString &text, qint64 value, int digit, int markup)
{
    int start = text.size();
    if (value == 0) {
        start = 0;
    } else {
        for (int digits = 0; digits < digit && start > 0;) {
            --start;
            if (text.at(start).isDigit())
                ++digits;
        }
    }
    const QString head = text.left(start);
    const QString tail = text.mid(start);
    if (markup == 1)
        return head + QStringLiteral("<u>") + tail + QStringLiteral("</u>");
    QString marked = head;
    for (const QChar character : tail)
        marked += QLatin1Char('&') + character;
    return marked;
}

} // namespace

namespace MrI {

qint64 RoundValue(double value, int digit)
{
    if (std::isnan(value))
        return 0;
    const qint64 step = Steps[qBound(0, digit, 6)];
    const double magnitude = qMin(std::fabs(value), LargestRoundable);
    const auto truncated = static_cast<qint64>(magnitude + double(step) * 0.5);
    const qint64 rounded = truncated - truncated % step;
    return value < 0 ? -rounded : rounded;
}

int GetRangeIndex(double value)
{
    if (!(value >= 0))
        return -9;
    if (value >= 100000000.0)
        return 5;
    const auto integer = static_cast<qint64>(value + 1e-12);
    int range = 0;
    for (qint64 threshold = 100; threshold <= 1000000 && integer >= threshold; threshold *= 10)
        ++range;
    return range;
}

int GetRuleIndex(int kind, int valueIndex)
{
    switch (kind) {
    case emtDistance:
        return valueIndex == 0 || valueIndex == -1 ? 0 : -9;
    case emtPolyline:
        return valueIndex == 0 || valueIndex == -1 ? 1 : -9;
    case emtRectangle:
    case emtEllipse:
    case emtPolygon:
        // The perimeter follows the path-length rule, the area the area rule.
        if (valueIndex == 0)
            return 1;
        return valueIndex == 1 || valueIndex == -1 ? 2 : -9;
    case emtArc:
        return valueIndex == 0 || valueIndex == -1 ? 3 : -9;
    default:
        return -9;
    }
}

QString FormatRounded(double value, int digit, int markup)
{
    digit = qBound(0, digit, 6);
    const qint64 rounded = RoundValue(value, digit);
    const QString text = QLocale::system().toString(qlonglong(rounded));
    if (markup != 1 && markup != 2)
        return text;
    return markRoundedPlaces(text, rounded, digit, markup);
}

QString FormatValue(int ruleId, double value, int decimals, int digit, int markup)
{
    if (ruleId != -9 && decimals == 0 && digit >= 0 && digit <= 6)
        return FormatRounded(value, digit, markup);
    return QLocale::system().toString(value, 'f', qMax(0, decimals));
}

QString FormatMeasureValue(int kind, double value, int decimals, int digit)
{
    // The page painter shows mnemonics, so each ampersand underlines the character after it.
    const int markup = RoundingRuleMgr::Instance()->IsUnderlined() ? 2 : 0;
    return FormatValue(GetRuleIndex(kind, -1), value, decimals, digit, markup);
}

void ShowRoundedValue(QTextEdit *edit, int ruleId, double value, int decimals, int digit)
{
    ShowRoundedValue(edit, ruleId, value, decimals, digit, RoundingRuleMgr::Instance()->IsUnderlined());
}

void ShowRoundedValue(QTextEdit *edit, int ruleId, double value, int decimals, int digit, bool underlined)
{
    if (!edit)
        return;
    QString text = FormatValue(ruleId, value, decimals, digit, underlined ? 1 : 0);
    edit->setHtml(ZTools::ToHtml(text, true));
}

void GetMeasureValues(const MeasureObject &object, double values[2])
{
    values[0] = MissingValue;
    values[1] = MissingValue;
    double lineFactor = 1.0;
    double areaFactor = 1.0;
    switch (object.kind) {
    case emtDistance:
        MeasureObject::GetLineMeasure(object.unit, lineFactor, nullptr);
        values[0] = object.distance / lineFactor;
        break;
    case emtPolyline:
        MeasureObject::GetLineMeasure(object.unit, lineFactor, nullptr);
        values[0] = object.length / lineFactor;
        break;
    case emtRectangle:
    case emtEllipse:
    case emtPolygon:
        MeasureObject::GetLineMeasure(object.perimeterUnit, lineFactor, nullptr);
        MeasureObject::GetAreaMeasure(object.unit, areaFactor, nullptr);
        values[0] = object.length / lineFactor;
        values[1] = object.area / areaFactor;
        break;
    case emtArc:
        // Unit 0 shows degrees, any other gon.
        values[0] = object.unit == 0 ? object.angle : object.angle / 0.9;
        break;
    default:
        break;
    }
}

void GetMeasureDecimals(const MeasureObject &object, int decimals[2])
{
    decimals[0] = -1;
    decimals[1] = -1;
    switch (object.kind) {
    case emtDistance:
        decimals[0] = object.properties.decimals1;
        break;
    case emtPolyline:
        decimals[0] = object.properties.decimals2;
        break;
    case emtRectangle:
    case emtEllipse:
    case emtPolygon:
        decimals[0] = object.properties.decimals2;
        decimals[1] = object.properties.decimals3;
        break;
    case emtArc:
        decimals[0] = object.properties.decimals4;
        break;
    default:
        break;
    }
}

void GetRoundingDigits(const MeasureObject &object, int digits[2])
{
    digits[0] = object.roundingDigits1;
    digits[1] = object.roundingDigits2;
}

RoundingState GetRoundingState(const MeasureObject &object)
{
    int digits[2];
    GetRoundingDigits(object, digits);
    if (digits[0] >= 0 || digits[1] >= 0)
        return Rounded;
    int decimals[2];
    GetMeasureDecimals(object, decimals);
    if (decimals[0] > 0 || decimals[1] > 0 || (decimals[0] < 0 && decimals[1] < 0))
        return NotRoundable;
    return Roundable;
}

int ApplyRounding(const QList<MeasureObject *> &objects, bool on)
{
    const RoundingRuleMgr *manager = RoundingRuleMgr::Instance();
    int changed = 0;
    for (MeasureObject *object : objects) {
        if (!object || GetRoundingState(*object) != (on ? Roundable : Rounded))
            continue;
        int digits[2] = {-9, -9};
        if (on) {
            double values[2];
            GetMeasureValues(*object, values);
            for (int index = 0; index < 2; ++index) {
                const int rule = GetRuleIndex(object->kind, index);
                digits[index] = manager->GetDigit(rule, GetRangeIndex(values[index]), true);
            }
        }
        object->roundingDigits1 = digits[0];
        object->roundingDigits2 = digits[1];
        ++changed;
    }
    return changed;
}

QString RoundedValueText(const MeasureObject &object, bool perimeter, bool withoutGroupSeparators, int markup)
{
    const int index = !perimeter && object.IsClosedPolygon() ? 1 : 0;
    double values[2];
    int decimals[2];
    int digits[2];
    GetMeasureValues(object, values);
    GetMeasureDecimals(object, decimals);
    GetRoundingDigits(object, digits);
    if (decimals[index] != 0 || digits[index] <= 0)
        return QString();
    QString text = FormatRounded(values[index], digits[index], markup);
    if (withoutGroupSeparators) {
        text.remove(QLatin1Char('.'));
        text.remove(QLatin1Char(','));
        text.remove(QLocale::system().groupSeparator());
    }
    return text;
}

QString BoolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace MrI

int GetMeasureTotals(const QList<MeasureObject *> &objects, int &rounded, int &roundable, int &notRoundable)
{
    rounded = 0;
    roundable = 0;
    notRoundable = 0;
    for (const MeasureObject *object : objects) {
        if (!object)
            continue;
        switch (MrI::GetRoundingState(*object)) {
        case Rounded:
            ++rounded;
            break;
        case Roundable:
            ++roundable;
            break;
        case NotRoundable:
            ++notRoundable;
            break;
        }
    }
    return objects.size();
}
