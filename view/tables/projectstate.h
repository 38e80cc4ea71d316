#pragma once

#include "nolu_view_global.h"

#include <QString>
#include <QUuid>

class QDataStream;

// One process state of the project's procedure.
class NOLU_VIEW_EXPORT ProjectState
{
public:
    bool operator==(const ProjectState &other) const;
    bool operator!=(const ProjectState &other) const;

    // The description, and " from " and the date when there is one.
    QString GetTitle() const;

    QString description;
    QString state_date;
    QString state_color = QStringLiteral("#FFFFFF");
    QUuid state_uid;
    QString state_short_desc;
};

NOLU_VIEW_EXPORT QDataStream &operator<<(QDataStream &stream, const ProjectState &state);
NOLU_VIEW_EXPORT QDataStream &operator>>(QDataStream &stream, ProjectState &state);
