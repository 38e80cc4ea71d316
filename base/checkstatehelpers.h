#pragma once

#include "nolu_base_global.h"

#include <QList>
#include <QStringList>
#include <QUuid>

class QAbstractItemModel;

// Check boxes of the top-level rows of a flat list model, matched by display text or by the
// identifier under the user role. Partly checked rows count as checked.
NOLU_BASE_EXPORT QStringList CheckedStateTexts(const QAbstractItemModel &model, int column);
NOLU_BASE_EXPORT QList<QUuid> CheckedStateUids(const QAbstractItemModel &model, int column);
// Every row is written: rows not named become unchecked.
NOLU_BASE_EXPORT void SetCheckedStateByText(QAbstractItemModel &model, const QStringList &texts, int column);
NOLU_BASE_EXPORT void SetCheckedStateByUid(QAbstractItemModel &model, const QList<QUuid> &uids, int column);
