#include "progtableinfo.h"

#include "recordfields.h"

#include <QDataStream>

QDataStream &operator<<(QDataStream &stream, const ProgTableInfo &t)
{
    RecordFields::write(stream, std::tie(t.states, t.lstStates, t.note_settings, t.mark_symbols, t.sorted_column,
                                         t.frozen_column, t.compress_mode, t.single_objection, t.Version));
    return stream;
}

QDataStream &operator>>(QDataStream &stream, ProgTableInfo &t)
{
    RecordFields::readContainer(stream, t.states);
    RecordFields::readContainer(stream, t.lstStates);
    stream >> t.note_settings >> t.mark_symbols >> t.sorted_column >> t.frozen_column >> t.compress_mode
        >> t.single_objection >> t.Version;
    return stream;
}
