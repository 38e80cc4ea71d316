#pragma once

#include <QMap>
#include <QString>

struct FavoriteDir
{
    QString name;
    QString path;
    int groupId = -1;
};

struct FavoritesInfo
{
    QMap<int, QString> groups;
    QMap<int, FavoriteDir> dirs;
};
