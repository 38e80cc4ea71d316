#include "naturallessthan.h"

#include <QString>

namespace {

int digitRunEnd(const QString &text, int from)
{
    while (from < text.size() && text.at(from).isDigit())
        ++from;
    return from;
}

// Compares two digit runs by value; returns 0 when they are equal or either does not convert, so
// that the walk goes on after them.
int compareRuns(const QStringRef &a, const QStringRef &b)
{
    bool okA = false;
    bool okB = false;
    const int intA = a.toInt(&okA);
    const int intB = b.toInt(&okB);
    if (okA && okB)
        return intA == intB ? 0 : (intA < intB ? -1 : 1);
    const qulonglong longA = a.toULongLong(&okA);
    const qulonglong longB = b.toULongLong(&okB);
    if (okA && okB && longA != longB)
        return longA < longB ? -1 : 1;
    return 0;
}

} // namespace

bool NaturalLessThan(const QString &a, const QString &b)
{
    int i = 0;
    int j = 0;
    while (i < a.size() && j < b.size()) {
        if (a.at(i).isDigit() && b.at(j).isDigit()) {
            const int endA = digitRunEnd(a, i);
            const int endB = digitRunEnd(b, j);
            const int order = compareRuns(a.midRef(i, endA - i), b.midRef(j, endB - j));
            if (order != 0)
                return order < 0;
            i = endA;
            j = endB;
            continue;
        }
        if (a.at(i) != b.at(j))
            return a.at(i).unicode() < b.at(j).unicode();
        ++i;
        ++j;
    }
    return a.size() < b.size();
}
