#include "progtablestate.h"

#include "recordfields.h"

#include <QDataStream>

QDataStream &operator<<(QDataStream &stream, const ProgTableState &s)
{
    RecordFields::write(stream, std::tie(s.columns, s.values, s.links, s.arg_col_tooltips, s.address_nomatch,
                                         s.house_nomatch, s.address_diffs, s.linked_ids));
    return stream;
}

QDataStream &operator>>(QDataStream &stream, ProgTableState &s)
{
    RecordFields::readContainer(stream, s.columns);
    RecordFields::readContainer(stream, s.values);
    RecordFields::readContainer(stream, s.links);
    RecordFields::readContainer(stream, s.arg_col_tooltips);
    RecordFields::readContainer(stream, s.address_nomatch);
    RecordFields::readContainer(stream, s.house_nomatch);
    RecordFields::readContainer(stream, s.address_diffs);
    RecordFields::readContainer(stream, s.linked_ids);
    return stream;
}
