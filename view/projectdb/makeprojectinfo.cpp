#include "makeprojectinfo.h"

#include <QVector>

namespace {

// The flag behind each bit of the mask, bit 0 first.
QVector<bool *> maskFlags(MakeProjectInfo &record)
{
    EditFlags &flags = record.editFlags;
    return {&flags.f4,  &flags.f1,  &record.o1,  &record.o2,  &flags.f2,  &flags.f3,  &record.o3,
            &record.o4, &record.o5, &record.o6,  &flags.f5,   &flags.f7,  &record.o7, &flags.f8,
            &flags.f9,  &flags.f10, &flags.f11, &flags.f13,  &flags.f12, &flags.f14, &record.o8};
}

} // namespace

EditFlags MakeProjectInfo::PinsKeptIn()
{
    EditFlags flags;
    flags.f6 = false;
    return flags;
}

void MakeProjectInfo::FillValues(unsigned mask)
{
    const QVector<bool *> flags = maskFlags(*this);
    for (int bit = 0; bit < flags.size(); ++bit)
        *flags.at(bit) = (mask >> bit) & 1u;
}

void MakeProjectInfo::GetValues(unsigned &mask, bool force) const
{
    MakeProjectInfo copy(*this);
    const QVector<bool *> flags = maskFlags(copy);
    for (int bit = 0; bit < flags.size(); ++bit) {
        if (*flags.at(bit))
            mask |= 1u << bit;
    }
    if (force)
        mask |= 1u << 8;
}
