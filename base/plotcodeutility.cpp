#include "plotcodeutility.h"

#include <QMap>

namespace PlotCodeUtility {

namespace {
const QMap<int, QString> &FederalStates()
{
    static const QMap<int, QString> states = {{1, QStringLiteral("Schleswig-Holstein")},
                                              {2, QStringLiteral("Hamburg")},
                                              {3, QStringLiteral("Niedersachsen")},
                                              {4, QStringLiteral("Bremen")},
                                              {5, QStringLiteral("Nordrhein-Westfalen")},
                                              {6, QStringLiteral("Hessen")},
                                              {7, QStringLiteral("Rheinland-Pfalz")},
                                              {8, QString::fromUtf8("Baden-Württemberg")},
                                              {9, QStringLiteral("Bayern")},
                                              {10, QStringLiteral("Saarland")},
                                              {11, QStringLiteral("Berlin")},
                                              {12, QStringLiteral("Brandenburg")},
                                              {13, QStringLiteral("Mecklenburg-Vorpommern")},
                                              {14, QStringLiteral("Sachsen")},
                                              {15, QStringLiteral("Sachsen-Anhalt")},
                                              {16, QString::fromUtf8("Thüringen")}};
    return states;
}

bool HasValue(const QString &part)
{
    return !part.isEmpty() && part.toInt() > 0;
}
} // namespace

QString PlotCodeData::MakeDisplayPlotCode() const
{
    return PlotCodeUtility::MakeDisplayPlotCode(*this);
}

QString PlotCodeData::MakeDisplayPlotNumber() const
{
    return MakeCombinedPlotNumber(*this);
}

bool DecodePlotCodeString(const QString &code, PlotCodeData &data)
{
    data.state = code.mid(0, 2);
    data.district = code.mid(2, 4);
    data.floor = code.mid(6, 3);
    data.numerator = code.mid(9, 5);
    if (code.size() >= 14)
        data.denominator = code.mid(14, 4);
    if (code.size() >= 18)
        data.sequenceNumber = code.mid(18, 2);
    return true;
}

PlotCodeData PlotCodeDataFromString(const QString &code)
{
    PlotCodeData data;
    DecodePlotCodeString(code, data);
    return data;
}

QString MakePlotPartString(const QString &part, unsigned width, bool allowEmpty, const QChar &fill)
{
    if (part.isEmpty() && !allowEmpty)
        return QString(int(width), QLatin1Char('?'));
    return part.rightJustified(int(width), fill, false);
}

QString EncodePlotCodeString(PlotCodeData &data, PlotSequenceMode mode)
{
    const QChar zero(QLatin1Char('0'));
    QString code = MakePlotPartString(data.state, 2, false, zero) + MakePlotPartString(data.district, 4, false, zero)
        + MakePlotPartString(data.floor, 3, false, zero) + MakePlotPartString(data.numerator, 5, false, zero)
        + MakePlotPartString(data.denominator, 4, true, zero);
    if (mode == SequenceUnderscore)
        code += MakePlotPartString(data.sequenceNumber, 2, true, QLatin1Char('_'));
    else if (mode == SequenceZero)
        code += MakePlotPartString(data.sequenceNumber, 2, true, zero);
    return code;
}

QString CleanPlotCodeString(const QString &text)
{
    QString cleaned = text;
    cleaned.remove(QLatin1Char('_'));
    while (cleaned.startsWith(QLatin1Char('0')))
        cleaned.remove(0, 1);
    return cleaned;
}

QString MakeCombinedPlotNumber(const PlotCodeData &data)
{
    QString number = data.numerator;
    if (data.denominator.toInt() > 0)
        number += QLatin1Char('/') + CleanPlotCodeString(data.denominator);
    return CleanPlotCodeString(number);
}

QString MakeDisplayPlotCode(const PlotCodeData &data)
{
    return data.state + data.district + data.floor + data.numerator
        + (HasValue(data.denominator) ? data.denominator : QStringLiteral("____"))
        + (HasValue(data.sequenceNumber) ? data.sequenceNumber : QStringLiteral("__"));
}

bool IsCompletePlotCode(PlotCodeData &data)
{
    return !data.state.isEmpty() && !data.district.isEmpty() && !data.floor.isEmpty() && !data.numerator.isEmpty()
        && !data.denominator.isEmpty();
}

QString GetFederalStateNameById(int id)
{
    return FederalStates().value(id, QString::number(id));
}

QString GetFederalStateName(PlotCodeData &data)
{
    return GetFederalStateNameById(data.state.toInt());
}

QString GetFederalStateNameFromPlotCodeString(const QString &code)
{
    PlotCodeData data = PlotCodeDataFromString(code);
    return GetFederalStateName(data);
}

int MaxPlotNumberLength()
{
    return 10;
}

QString PlotNumberNumerator(int numerator)
{
    return numerator == -1 ? QString() : QString::number(numerator).rightJustified(5, QLatin1Char('0'));
}

QString PlotNumberDenominator(int denominator)
{
    return denominator == -1 ? QString() : QString::number(denominator).rightJustified(4, QLatin1Char('0'));
}

bool plot_number_string_to_numerator_denominator(const QString &text, int &numerator, int &denominator)
{
    const int slash = text.indexOf(QLatin1Char('/'));
    if (slash < 0) {
        bool ok = false;
        const int value = text.toInt(&ok);
        numerator = ok ? value : -1;
        denominator = ok ? 0 : -1;
        return ok;
    }
    bool numeratorOk = false;
    numerator = text.left(slash).toInt(&numeratorOk);
    const QString denominatorText = text.mid(slash + 1);
    bool denominatorOk = true;
    denominator = denominatorText.isEmpty() ? 0 : denominatorText.toInt(&denominatorOk);
    return numeratorOk && denominatorOk;
}

int plot_number_string_to_integer(const QString &text)
{
    int numerator = -1;
    int denominator = -1;
    if (!plot_number_string_to_numerator_denominator(text, numerator, denominator) || numerator == -1)
        return -1;
    return numerator * 10000 + qMax(denominator, 0);
}

} // namespace PlotCodeUtility
