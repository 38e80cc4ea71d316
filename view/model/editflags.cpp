#include "editflags.h"

#include "recordfields.h"

#include <QDataStream>

namespace {

template <typename Flags>
auto streamedFlags(Flags &f)
{
    return std::tie(f.f1, f.f2, f.f3, f.f4, f.f5, f.f6, f.f7, f.f8, f.f9, f.f10, f.f12, f.f13, f.f14);
}

} // namespace

QDataStream &operator<<(QDataStream &stream, const EditFlags &flags)
{
    RecordFields::write(stream, streamedFlags(flags));
    return stream;
}

QDataStream &operator>>(QDataStream &stream, EditFlags &flags)
{
    RecordFields::readAll(stream, streamedFlags(flags));
    return stream;
}
