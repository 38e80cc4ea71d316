#include "dozsimpletablemodel.h"

DozSimpleTableModel::DozSimpleTableModel() = default;

DozSimpleTableModel::~DozSimpleTableModel() = default;

void DozSimpleTableModel::SetHeader(const QStringList &header)
{
    m_header = header;
}

void DozSimpleTableModel::Clear()
{
    beginResetModel();
    m_display.clear();
    m_user.clear();
    m_extra.clear();
    endResetModel();
}

int DozSimpleTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_display.size();
}

int DozSimpleTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_header.size();
}

DozSimpleTableModel::Table *DozSimpleTableModel::TableForRole(int role)
{
    return const_cast<Table *>(static_cast<const DozSimpleTableModel *>(this)->TableForRole(role));
}

const DozSimpleTableModel::Table *DozSimpleTableModel::TableForRole(int role) const
{
    switch (role) {
    case Qt::DisplayRole:
        return &m_display;
    case Qt::UserRole:
        return &m_user;
    case ExtraRole:
        return &m_extra;
    default:
        return nullptr;
    }
}

QVariant DozSimpleTableModel::data(const QModelIndex &index, int role) const
{
    const Table *table = TableForRole(role);
    if (!table || !index.isValid() || index.row() >= table->size())
        return QVariant();
    const QVector<QVariant> &row = table->at(index.row());
    return index.column() >= 0 && index.column() < row.size() ? row.at(index.column()) : QVariant();
}

bool DozSimpleTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    Table *table = TableForRole(role == Qt::EditRole ? Qt::DisplayRole : role);
    if (!table || !index.isValid() || index.row() >= table->size())
        return false;
    QVector<QVariant> &row = (*table)[index.row()];
    if (index.column() < 0 || index.column() >= row.size())
        return false;
    row[index.column()] = value;
    emit dataChanged(index, index, {role});
    return true;
}

QVariant DozSimpleTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_header.size())
        return m_header.at(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

bool DozSimpleTableModel::insertRows(int row, int count, const QModelIndex &parent)
{
    if (count < 1 || row < 0 || row > rowCount(parent))
        return false;
    beginInsertRows(parent, row, row + count - 1);
    for (int i = 0; i < count; ++i) {
        InsertValues(row + i, m_display);
        InsertValues(row + i, m_user);
        InsertValues(row + i, m_extra);
    }
    endInsertRows();
    return true;
}

void DozSimpleTableModel::InsertValues(int row, Table &table)
{
    const QVector<QVariant> values(m_header.size());
    if (table.isEmpty())
        table.append(values);
    else
        table.insert(row, values);
}
