#include "projectstate.h"

#include <QCoreApplication>
#include <QDataStream>

bool ProjectState::operator==(const ProjectState &o) const
{
    return description == o.description && state_date == o.state_date && state_color == o.state_color
        && state_uid == o.state_uid && state_short_desc == o.state_short_desc;
}

bool ProjectState::operator!=(const ProjectState &other) const
{
    return !(*this == other);
}

QString ProjectState::GetTitle() const
{
    if (state_date.isEmpty())
        return description;
    return description + QCoreApplication::translate("TableWidget", " from ") + state_date;
}

QDataStream &operator<<(QDataStream &stream, const ProjectState &state)
{
    stream << state.description << state.state_date << state.state_color << state.state_uid
           << state.state_short_desc;
    return stream;
}

QDataStream &operator>>(QDataStream &stream, ProjectState &state)
{
    stream >> state.description >> state.state_date >> state.state_color >> state.state_uid
        >> state.state_short_desc;
    return stream;
}
