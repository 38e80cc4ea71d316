#pragma once

#include "doztreemodel.h"

// A tree model whose check column shows a check box (and no text) per node. A check changes only
// its own node.
class NOLU_BASE_EXPORT CheckBoxTreeModel : public DozTreeModel
{
    Q_OBJECT
public:
    explicit CheckBoxTreeModel(int checkColumn);

    int CheckColumn() const { return m_checkColumn; }

protected:
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    int m_checkColumn;
};
