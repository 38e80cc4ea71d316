#pragma once

#include <QMap>
#include <QString>

template <typename Value>
int nextFreeKey(const QMap<int, Value> &map)
{
    int id = 1;
    while (map.contains(id))
        ++id;
    return id;
}

struct FavoriteDir
{
    QString name;
    QString path;
    int groupId = -1;
};

struct FavoritesInfo
{
    // The smallest identifier from 1 upwards that the map does not use yet.
    int GetNextFavoriteID() const { return nextFreeKey(dirs); }
    int GetNextGroupID() const { return nextFreeKey(groups); }

    QMap<int, QString> groups;
    QMap<int, FavoriteDir> dirs;
};
