#include "qgsstringutils.h"

#include <QString>
#include <QVector>

int QgsStringUtils::levenshteinDistance(const QString &string1, const QString &string2, bool caseSensitive)
{
    const QString a = caseSensitive ? string1 : string1.toLower();
    const QString b = caseSensitive ? string2 : string2.toLower();
    if (a.isEmpty())
        return b.size();
    if (b.isEmpty())
        return a.size();
    // Two rows of the distance table are enough.
    QVector<int> previous(b.size() + 1);
    QVector<int> current(b.size() + 1);
    for (int j = 0; j <= b.size(); ++j)
        previous[j] = j;
    for (int i = 1; i <= a.size(); ++i) {
        current[0] = i;
        for (int j = 1; j <= b.size(); ++j) {
            const int substitution = previous[j - 1] + (a.at(i - 1) == b.at(j - 1) ? 0 : 1);
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, substitution});
        }
        std::swap(previous, current);
    }
    return previous[b.size()];
}
