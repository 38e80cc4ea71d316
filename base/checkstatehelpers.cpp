#include "checkstatehelpers.h"

#include <QAbstractItemModel>

namespace {
bool IsChecked(const QAbstractItemModel &model, const QModelIndex &index)
{
    return model.data(index, Qt::CheckStateRole).toBool();
}
} // namespace

QStringList CheckedStateTexts(const QAbstractItemModel &model, int column)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row, column);
        if (IsChecked(model, index))
            texts << model.data(index, Qt::DisplayRole).toString();
    }
    return texts;
}

QList<QUuid> CheckedStateUids(const QAbstractItemModel &model, int column)
{
    QList<QUuid> uids;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row, column);
        if (IsChecked(model, index))
            uids << model.data(index, Qt::UserRole).toUuid();
    }
    return uids;
}

void SetCheckedStateByText(QAbstractItemModel &model, const QStringList &texts, int column)
{
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row, column);
        const bool checked = texts.contains(model.data(index, Qt::DisplayRole).toString());
        model.setData(index, static_cast<int>(checked ? Qt::Checked : Qt::Unchecked), Qt::CheckStateRole);
    }
}

void SetCheckedStateByUid(QAbstractItemModel &model, const QList<QUuid> &uids, int column)
{
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row, column);
        const bool checked = uids.contains(model.data(index, Qt::UserRole).toUuid());
        model.setData(index, static_cast<int>(checked ? Qt::Checked : Qt::Unchecked), Qt::CheckStateRole);
    }
}
