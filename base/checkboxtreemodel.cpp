#include "checkboxtreemodel.h"

#include "doztreenode.h"

CheckBoxTreeModel::CheckBoxTreeModel(int checkColumn)
    : m_checkColumn(checkColumn)
{
}

QVariant CheckBoxTreeModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.column() != m_checkColumn)
        return DozTreeModel::data(index, role);
    if (role != Qt::CheckStateRole)
        return QVariant();
    return NodeForIndex(index)->Data(m_checkColumn).toBool() ? Qt::Checked : Qt::Unchecked;
}

bool CheckBoxTreeModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::CheckStateRole || !index.isValid() || index.column() != m_checkColumn)
        return DozTreeModel::setData(index, value, role);
    DozTreeNode *node = NodeForIndex(index);
    if (!node)
        return false;
    // A partly checked value counts as checked: there is no third state of its own.
    node->SetColumnData(m_checkColumn, value.toInt() != Qt::Unchecked);
    emit dataChanged(index, index, {Qt::CheckStateRole});
    MarkChanged();
    emit onCheckStateChanged();
    return true;
}

Qt::ItemFlags CheckBoxTreeModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags result = DozTreeModel::flags(index);
    if (index.isValid() && index.column() == m_checkColumn)
        result |= Qt::ItemIsUserCheckable;
    return result;
}
