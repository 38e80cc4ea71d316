#include "measureroundingrule.h"

#include "measurerounding.h"

#include <QSettings>
#include <QStringList>
#include <QVariant>

namespace {

// Three-digit values round to whole hundreds, not to tens.
constexpr int DefaultDigits[MeasureRoundingRule::RangeCount] = {0, 2, 2, 3, 4, 5};
constexpr int StoredPartCount = 1 + MeasureRoundingRule::RangeCount;

} // namespace

MeasureRoundingRule::MeasureRoundingRule(int ruleId, bool ruleActive)
    : id(ruleId)
    , active(ruleActive)
{
    for (int range = 0; range < RangeCount; ++range)
        entries.append({range, DefaultDigits[range]});
}

QString MeasureRoundingRule::Key() const
{
    return QStringLiteral("Set") + QString::number(id);
}

bool MeasureRoundingRule::Load(QSettings &settings)
{
    // A hand-edited file may hold the text without quotes, which reads back as a list.
    const QVariant value = settings.value(Key());
    const QString text = value.userType() == QMetaType::QStringList ? value.toStringList().join(QLatin1Char(','))
                                                                     : value.toString();
    const QStringList parts = text.split(QLatin1Char(','), Qt::KeepEmptyParts, Qt::CaseSensitive);
    if (parts.size() < StoredPartCount)
        return false;
    active = parts.at(0).toLower() == QLatin1String("true");
    entries.clear();
    for (int range = 0; range < RangeCount; ++range) {
        // A digit that is not a number reads as 0.
        const int digit = parts.at(range + 1).toInt();
        entries.append({range, qBound(0, digit, MaxDigit)});
    }
    return true;
}

void MeasureRoundingRule::Save(QSettings &settings) const
{
    QStringList parts{MrI::BoolText(active)};
    for (const MeasureRoundingRuleEntry &entry : entries)
        parts.append(QString::number(entry.digit));
    settings.setValue(Key(), parts.join(QLatin1Char(',')));
}
