#pragma once

#include <QString>

struct UsersInfo
{
    int id = -1;
    QString name;
    QString password;
};
