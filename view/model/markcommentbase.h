#pragma once

#include "nolu_view_global.h"

#include <QDateTime>
#include <QString>

// What marks and comments of table cells share: identity, authors and times.
class NOLU_VIEW_EXPORT MarkCommentBase
{
public:
    // The current user and time as modifier and modification time.
    void Stamp();
    // A new identity, stamped, and created by the stamping user at that time.
    void Renew();

    // The text form of an object id; empty while never saved.
    QString uid;
    QString creator;
    QString modifier;
    QDateTime created;
    QDateTime modified;
};
