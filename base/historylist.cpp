#include "historylist.h"

#include <QSettings>
#include <QStringList>

namespace {
const char *const HistoryArray = "MRU.Array";
const char *const TextKey = "Text";
} // namespace

void ReadHistoryFromFile(QSettings &settings, const QString &group, QStringList &list)
{
    settings.beginGroup(group);
    const int count = settings.beginReadArray(QLatin1String(HistoryArray));
    for (int i = 0; i < count; ++i) {
        settings.setArrayIndex(i);
        list.append(settings.value(QLatin1String(TextKey)).toString());
    }
    settings.endArray();
    settings.endGroup();
    list.removeDuplicates();
}

void WriteHistoryToFile(QSettings &settings, const QString &group, const QStringList &list)
{
    settings.beginGroup(group);
    settings.beginWriteArray(QLatin1String(HistoryArray), list.size());
    for (int i = 0; i < list.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(QLatin1String(TextKey), list.at(i));
    }
    settings.endArray();
    settings.endGroup();
}
