#pragma once

#include "nolu_view_global.h"

#include <QAbstractTableModel>
#include <QVector>

class ProgTableWidgetItem;

// The item model of an objection table. It owns the items placed in it, colours rows after a key
// column and sorts grouped by record; a changed cell never moves its row.
class NOLU_VIEW_EXPORT ProgTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    ProgTableModel(int rows, int columns, QObject *parent = nullptr);
    ~ProgTableModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex index(const ProgTableWidgetItem *item) const;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QMap<int, QVariant> itemData(const QModelIndex &index) const override;
    bool setItemData(const QModelIndex &index, const QMap<int, QVariant> &roles) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant &value,
                       int role = Qt::EditRole) override;
    bool insertRows(int row, int count = 1, const QModelIndex &parent = QModelIndex()) override;
    bool insertColumns(int column, int count = 1, const QModelIndex &parent = QModelIndex()) override;
    bool removeRows(int row, int count = 1, const QModelIndex &parent = QModelIndex()) override;
    bool removeColumns(int column, int count = 1, const QModelIndex &parent = QModelIndex()) override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    void setRowCount(int rows);
    void setColumnCount(int columns);
    // Refuses an item that already sits in a model and leaves the cell as it was.
    void setItem(int row, int column, ProgTableWidgetItem *item);
    ProgTableWidgetItem *item(int row, int column) const;
    ProgTableWidgetItem *item(const QModelIndex &index) const;
    ProgTableWidgetItem *takeItem(int row, int column);
    // Detaches the item from its cell, looked up by pointer; the item is not deleted.
    void TakeItem(ProgTableWidgetItem *item);
    void removeItem(ProgTableWidgetItem *item);
    void setHorizontalHeaderItem(int section, ProgTableWidgetItem *item);
    void setVerticalHeaderItem(int section, ProgTableWidgetItem *item);
    ProgTableWidgetItem *horizontalHeaderItem(int section) const;
    ProgTableWidgetItem *verticalHeaderItem(int section) const;
    ProgTableWidgetItem *takeHorizontalHeaderItem(int section);
    ProgTableWidgetItem *takeVerticalHeaderItem(int section);
    ProgTableWidgetItem *itemPrototype() const { return m_pPrototype; }
    void setItemPrototype(ProgTableWidgetItem *item);
    bool IsLinkItem(const QModelIndex &index) const;
    void clear();
    void clearContents();
    void itemChanged(ProgTableWidgetItem *item, const QVector<int> &roles = QVector<int>());

    int m_iKeyColumn = -1;
    bool m_bRowColours = true;

signals:
    void AboutToSort(int column);

private:
    int tableIndex(int row, int column) const { return row * m_horizontal.size() + column; }
    ProgTableWidgetItem *createItem() const;
    void adopt(ProgTableWidgetItem *item, int id);
    static void release(ProgTableWidgetItem *item);
    ProgTableWidgetItem *takeHeaderItem(QVector<ProgTableWidgetItem *> &headers, Qt::Orientation orientation,
                                        int section);
    void setHeaderItem(QVector<ProgTableWidgetItem *> &headers, Qt::Orientation orientation, int section,
                       ProgTableWidgetItem *item);
    QVector<int> groupedOrder(int column, Qt::SortOrder order) const;

    ProgTableWidgetItem *m_pPrototype = nullptr;
    QVector<ProgTableWidgetItem *> m_cells;
    QVector<ProgTableWidgetItem *> m_vertical;
    QVector<ProgTableWidgetItem *> m_horizontal;
};
