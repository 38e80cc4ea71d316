#pragma once

#include "nolu_base_global.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <QVector>

// An in-memory table whose cells hold a display, a user and an extra value each.
class NOLU_BASE_EXPORT DozSimpleTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    static constexpr int ExtraRole = Qt::UserRole + 100;

    DozSimpleTableModel();
    ~DozSimpleTableModel() override;

    void SetHeader(const QStringList &header);
    void Clear();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool insertRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;

private:
    using Table = QVector<QVector<QVariant>>;
    void InsertValues(int row, Table &table);
    Table *TableForRole(int role);
    const Table *TableForRole(int role) const;

    QStringList m_header;
    Table m_display;
    Table m_user;
    Table m_extra;
};
