#include "historyinfo.h"

#include "streamvalues.h"

#include <QDataStream>

namespace {
constexpr int FirstBlock = 10;
}

void HistoryInfo::FillValues(int bits)
{
    for (int k = 0; k < FlagCount; ++k)
        Flags[k] = (bits >> k) & 1;
}

int HistoryInfo::GetValues() const
{
    return int(Flags.to_ulong());
}

bool HistoryInfo::HasData(bool compareDate) const
{
    return Flags.any() || !Text1.isEmpty() || (compareDate && DateEditing != QDate::currentDate());
}

QDataStream &operator<<(QDataStream &stream, const HistoryInfo &history)
{
    stream << qint32(history.ID) << history.User;
    for (int k = 0; k < FirstBlock; ++k)
        stream << bool(history.Flags[k]);
    stream << history.Text1 << history.Text2 << history.Text3 << history.DateChanged << history.StreamedFlag;
    for (int k = FirstBlock; k < HistoryInfo::FlagCount; ++k)
        stream << bool(history.Flags[k]);
    stream << history.DateEditing;
    return stream;
}

QDataStream &operator>>(QDataStream &stream, HistoryInfo &history)
{
    auto readFlag = [&stream, &history](int k) {
        bool flag = false;
        stream >> flag;
        history.Flags[k] = flag;
    };
    stream >> history.ID >> history.User;
    for (int k = 0; k < FirstBlock; ++k)
        readFlag(k);
    stream >> history.Text1 >> history.Text2 >> history.Text3;
    StreamValues::read(stream, history.DateChanged);
    stream >> history.StreamedFlag;
    for (int k = FirstBlock; k < HistoryInfo::FlagCount; ++k)
        readFlag(k);
    stream >> history.DateEditing;
    return stream;
}
