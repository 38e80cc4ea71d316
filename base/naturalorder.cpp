#include "naturalorder.h"

#include <QCollator>
#include <QLocale>
#include <QMutex>
#include <QMutexLocker>

namespace {
// The C locale collates by code units and knows no numeric mode: English rules stand in for it.
QLocale CollationLocale()
{
    const QLocale locale;
    return locale.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates) : locale;
}

struct NaturalCollator
{
    explicit NaturalCollator(Qt::CaseSensitivity sensitivity)
        : collator(CollationLocale())
    {
        collator.setNumericMode(true);
        collator.setCaseSensitivity(sensitivity);
    }
    bool lessThan(const QString &a, const QString &b)
    {
        QMutexLocker locker(&mutex);
        return collator.compare(a, b) < 0;
    }

    QMutex mutex; // guards collator: QCollator promises nothing for concurrent use
    QCollator collator;
};
} // namespace

bool caseInsensitiveNaturalOrderLessThen(const QString &a, const QString &b)
{
    static NaturalCollator collator(Qt::CaseInsensitive);
    return collator.lessThan(a, b);
}

bool caseSensitiveNaturalOrderLessThen(const QString &a, const QString &b)
{
    static NaturalCollator collator(Qt::CaseSensitive);
    return collator.lessThan(a, b);
}
