#pragma once

#include "nolu_view_global.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <bitset>

class QDataStream;

// One history entry of a tree item: what a user did to it.
class NOLU_VIEW_EXPORT HistoryInfo
{
public:
    static constexpr int FlagCount = 17;

    // Flag k from bit k, k = 0 to 16.
    void FillValues(int bits);
    int GetValues() const;
    // A flag or a first text; with compareDate also an editing day other than today.
    bool HasData(bool compareDate) const;

    int ID = 0;
    // Entries without a user are left out of the queries.
    QString User;
    std::bitset<FlagCount> Flags;
    // Kept in memory only.
    bool LocalFlag = false;
    QString Text1;
    QString Text2;
    QString Text3;
    QDateTime DateChanged;
    QDate DateEditing = QDate::currentDate();
    bool StreamedFlag = false;
};

NOLU_VIEW_EXPORT QDataStream &operator<<(QDataStream &stream, const HistoryInfo &history);
NOLU_VIEW_EXPORT QDataStream &operator>>(QDataStream &stream, HistoryInfo &history);
