#include "notecolumnssettings.h"

#include <QDataStream>

#include <array>

namespace {

template <typename Settings>
auto switches(Settings &s)
{
    return std::array<decltype(&s.objectionMark), 6>{&s.objectionMark, &s.objectionComment, &s.objectorMark,
                                                     &s.objectorComment, &s.agencyMark, &s.agencyComment};
}

} // namespace

unsigned NoteColumnsSettings::GetValues() const
{
    unsigned values = 0;
    unsigned bit = 1;
    for (const bool *on : switches(*this)) {
        if (*on)
            values |= bit;
        bit <<= 1;
    }
    return values;
}

void NoteColumnsSettings::FillValues(unsigned values)
{
    unsigned bit = 1;
    for (bool *on : switches(*this)) {
        *on = values & bit;
        bit <<= 1;
    }
}

QDataStream &operator<<(QDataStream &stream, const NoteColumnsSettings &settings)
{
    for (const bool *on : switches(settings))
        stream << *on;
    return stream;
}

QDataStream &operator>>(QDataStream &stream, NoteColumnsSettings &settings)
{
    for (bool *on : switches(settings))
        stream >> *on;
    return stream;
}
