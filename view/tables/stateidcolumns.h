#pragma once

#include <QString>
#include <QStringList>

// The participant columns of one process state; the lists belong to the state's values and stay
// valid while those are unchanged.
struct StateIDColumns
{
    QString sheet;
    const QStringList *objection_numbers = nullptr;
    const QStringList *last_names = nullptr;
    const QStringList *first_names = nullptr;
};
