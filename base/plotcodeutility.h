#pragma once

#include "nolu_base_global.h"

#include <QChar>
#include <QString>

// Fixed-width plot codes: state (2), district (4), floor (3), numerator (5), denominator (4) and an
// optional sequence number (2), concatenated without separators.
namespace PlotCodeUtility {

struct NOLU_BASE_EXPORT PlotCodeData
{
    QString MakeDisplayPlotCode() const;
    QString MakeDisplayPlotNumber() const;

    QString state;
    QString district;
    QString floor;
    QString numerator;
    QString denominator;
    QString sequenceNumber;
};

// 1 pads the sequence part with "_", 2 with "0"; other values leave it out.
enum PlotSequenceMode { NoSequence = 0, SequenceUnderscore = 1, SequenceZero = 2 };

NOLU_BASE_EXPORT bool DecodePlotCodeString(const QString &code, PlotCodeData &data);
NOLU_BASE_EXPORT PlotCodeData PlotCodeDataFromString(const QString &code);
NOLU_BASE_EXPORT QString EncodePlotCodeString(PlotCodeData &data, PlotSequenceMode mode);
NOLU_BASE_EXPORT QString MakePlotPartString(const QString &part, unsigned width, bool allowEmpty, const QChar &fill);
NOLU_BASE_EXPORT QString CleanPlotCodeString(const QString &text);
NOLU_BASE_EXPORT QString MakeCombinedPlotNumber(const PlotCodeData &data);
NOLU_BASE_EXPORT QString MakeDisplayPlotCode(const PlotCodeData &data);
NOLU_BASE_EXPORT bool IsCompletePlotCode(PlotCodeData &data);
NOLU_BASE_EXPORT QString GetFederalStateNameById(int id);
NOLU_BASE_EXPORT QString GetFederalStateName(PlotCodeData &data);
NOLU_BASE_EXPORT QString GetFederalStateNameFromPlotCodeString(const QString &code);
NOLU_BASE_EXPORT int MaxPlotNumberLength();
NOLU_BASE_EXPORT QString PlotNumberNumerator(int numerator);
NOLU_BASE_EXPORT QString PlotNumberDenominator(int denominator);
NOLU_BASE_EXPORT bool plot_number_string_to_numerator_denominator(const QString &text, int &numerator,
                                                                  int &denominator);
// numerator * 10000 + denominator, -1 for text that is not a plot number.
NOLU_BASE_EXPORT int plot_number_string_to_integer(const QString &text);

} // namespace PlotCodeUtility
