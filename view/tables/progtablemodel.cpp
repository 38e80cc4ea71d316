#include "progtablemodel.h"

#include "progtablewidgetitem.h"

#include <QBrush>
#include <QColor>
#include <QHash>

#include <algorithm>

ProgTableModel::ProgTableModel(int rows, int columns, QObject *parent)
    : QAbstractTableModel(parent),
      m_cells(qMax(0, rows) * qMax(0, columns), nullptr),
      m_vertical(qMax(0, rows), nullptr),
      m_horizontal(qMax(0, columns), nullptr)
{
}

ProgTableModel::~ProgTableModel()
{
    clear();
    delete m_pPrototype;
}

int ProgTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_vertical.size();
}

int ProgTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_horizontal.size();
}

QModelIndex ProgTableModel::index(int row, int column, const QModelIndex &parent) const
{
    if (!hasIndex(row, column, parent))
        return QModelIndex();
    return createIndex(row, column, m_cells.at(tableIndex(row, column)));
}

QModelIndex ProgTableModel::index(const ProgTableWidgetItem *item) const
{
    if (!item)
        return QModelIndex();
    int id = item->d->id;
    if (id < 0 || id >= m_cells.size() || m_cells.at(id) != item)
        id = m_cells.indexOf(const_cast<ProgTableWidgetItem *>(item));
    if (id < 0)
        return QModelIndex();
    item->d->id = id;
    const int columns = m_horizontal.size();
    return createIndex(id / columns, id % columns, const_cast<ProgTableWidgetItem *>(item));
}

ProgTableWidgetItem *ProgTableModel::item(int row, int column) const
{
    if (row < 0 || column < 0 || row >= m_vertical.size() || column >= m_horizontal.size())
        return nullptr;
    return m_cells.at(tableIndex(row, column));
}

ProgTableWidgetItem *ProgTableModel::item(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != this)
        return nullptr;
    return item(index.row(), index.column());
}

QVariant ProgTableModel::data(const QModelIndex &index, int role) const
{
    const bool inside = index.isValid() && index.model() == this;
    ProgTableWidgetItem *cell = item(index);
    if (m_bRowColours && role == Qt::BackgroundRole && m_iKeyColumn != -1 && inside) {
        const int marker = cell ? cell->data(MarkerRole).toInt() : 0;
        if (marker == MarkerRed)
            return QColor(Qt::red);
        if (marker != MarkerOwnBackground) {
            if (ProgTableWidgetItem *key = item(index.row(), m_iKeyColumn))
                return key->data(Qt::BackgroundRole).value<QBrush>();
        }
    }
    return cell ? cell->data(role) : QVariant();
}

ProgTableWidgetItem *ProgTableModel::createItem() const
{
    return m_pPrototype ? m_pPrototype->clone() : new ProgTableWidgetItem;
}

bool ProgTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.model() != this)
        return false;
    ProgTableWidgetItem *cell = item(index);
    if (cell) {
        cell->setData(role, value);
        return true;
    }
    if (!value.isValid())
        return false;
    cell = createItem();
    cell->setData(role, value);
    setItem(index.row(), index.column(), cell);
    return true;
}

QMap<int, QVariant> ProgTableModel::itemData(const QModelIndex &index) const
{
    QMap<int, QVariant> roles;
    if (ProgTableWidgetItem *cell = item(index)) {
        for (const auto &entry : cell->m_values)
            roles.insert(entry.first, entry.second);
    }
    return roles;
}

bool ProgTableModel::setItemData(const QModelIndex &index, const QMap<int, QVariant> &roles)
{
    if (!index.isValid() || index.model() != this)
        return false;
    ProgTableWidgetItem *cell = item(index);
    const bool created = cell == nullptr;
    if (created)
        cell = createItem();
    for (auto it = roles.cbegin(); it != roles.cend(); ++it) {
        const int role = it.key() == Qt::EditRole ? int(Qt::DisplayRole) : it.key();
        bool found = false;
        for (auto &entry : cell->m_values) {
            if (entry.first == role) {
                entry.second = it.value();
                found = true;
                break;
            }
        }
        if (!found)
            cell->m_values.append(qMakePair(role, it.value()));
    }
    if (created)
        setItem(index.row(), index.column(), cell);
    else
        itemChanged(cell);
    return true;
}

Qt::ItemFlags ProgTableModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    if (ProgTableWidgetItem *cell = item(index))
        return cell->flags();
    return Qt::ItemIsEditable | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled
        | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
}

QVariant ProgTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (section < 0)
        return QVariant();
    ProgTableWidgetItem *header = orientation == Qt::Horizontal ? horizontalHeaderItem(section)
                                                                : verticalHeaderItem(section);
    if (header)
        return header->data(role);
    if (role == Qt::DisplayRole)
        return section + 1;
    if (role == Qt::TextAlignmentRole)
        return Qt::AlignVCenter;
    return QVariant();
}

bool ProgTableModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant &value, int role)
{
    const int count = orientation == Qt::Horizontal ? m_horizontal.size() : m_vertical.size();
    if (section < 0 || section >= count)
        return false;
    ProgTableWidgetItem *header = orientation == Qt::Horizontal ? m_horizontal.at(section) : m_vertical.at(section);
    if (header) {
        header->setData(role, value);
        return true;
    }
    header = createItem();
    header->setData(role, value);
    if (orientation == Qt::Horizontal)
        setHorizontalHeaderItem(section, header);
    else
        setVerticalHeaderItem(section, header);
    return true;
}

bool ProgTableModel::insertRows(int row, int count, const QModelIndex &parent)
{
    if (count < 1 || row < 0 || row > m_vertical.size() || parent.isValid())
        return false;
    beginInsertRows(QModelIndex(), row, row + count - 1);
    const int columns = m_horizontal.size();
    m_vertical.insert(row, count, nullptr);
    m_cells.insert(tableIndex(row, 0), count * columns, nullptr);
    endInsertRows();
    return true;
}

bool ProgTableModel::insertColumns(int column, int count, const QModelIndex &parent)
{
    if (count < 1 || column < 0 || column > m_horizontal.size() || parent.isValid())
        return false;
    beginInsertColumns(QModelIndex(), column, column + count - 1);
    const int rows = m_vertical.size();
    const int oldColumns = m_horizontal.size();
    QVector<ProgTableWidgetItem *> cells;
    cells.reserve(rows * (oldColumns + count));
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < oldColumns; ++c) {
            if (c == column)
                cells.insert(cells.size(), count, nullptr);
            cells.append(m_cells.at(r * oldColumns + c));
        }
        if (column == oldColumns)
            cells.insert(cells.size(), count, nullptr);
    }
    m_cells = cells;
    m_horizontal.insert(column, count, nullptr);
    endInsertColumns();
    return true;
}

bool ProgTableModel::removeRows(int row, int count, const QModelIndex &parent)
{
    if (count < 1 || row < 0 || row + count > m_vertical.size() || parent.isValid())
        return false;
    beginRemoveRows(QModelIndex(), row, row + count - 1);
    const int first = tableIndex(row, 0);
    const int length = count * m_horizontal.size();
    for (int i = first; i < first + length; ++i) {
        release(m_cells.at(i));
        delete m_cells.at(i);
    }
    m_cells.remove(first, length);
    for (int r = row; r < row + count; ++r) {
        release(m_vertical.at(r));
        delete m_vertical.at(r);
    }
    m_vertical.remove(row, count);
    endRemoveRows();
    return true;
}

bool ProgTableModel::removeColumns(int column, int count, const QModelIndex &parent)
{
    if (count < 1 || column < 0 || column + count > m_horizontal.size() || parent.isValid())
        return false;
    beginRemoveColumns(QModelIndex(), column, column + count - 1);
    const int columns = m_horizontal.size();
    QVector<ProgTableWidgetItem *> cells;
    cells.reserve(m_vertical.size() * (columns - count));
    for (int i = 0; i < m_cells.size(); ++i) {
        const int c = i % columns;
        if (c >= column && c < column + count) {
            release(m_cells.at(i));
            delete m_cells.at(i);
        } else {
            cells.append(m_cells.at(i));
        }
    }
    m_cells = cells;
    for (int c = column; c < column + count; ++c) {
        release(m_horizontal.at(c));
        delete m_horizontal.at(c);
    }
    m_horizontal.remove(column, count);
    endRemoveColumns();
    return true;
}

void ProgTableModel::setRowCount(int rows)
{
    const int current = m_vertical.size();
    if (rows < 0 || rows == current)
        return;
    if (rows > current)
        insertRows(current, rows - current);
    else
        removeRows(rows, current - rows);
}

void ProgTableModel::setColumnCount(int columns)
{
    const int current = m_horizontal.size();
    if (columns < 0 || columns == current)
        return;
    if (columns > current)
        insertColumns(current, columns - current);
    else
        removeColumns(columns, current - columns);
}

void ProgTableModel::adopt(ProgTableWidgetItem *item, int id)
{
    item->d->model = this;
    item->d->id = id;
}

void ProgTableModel::release(ProgTableWidgetItem *item)
{
    if (item) {
        item->d->model = nullptr;
        item->d->id = -1;
        item->m_pView = nullptr;
    }
}

void ProgTableModel::setItem(int row, int column, ProgTableWidgetItem *item)
{
    if (row < 0 || column < 0 || row >= m_vertical.size() || column >= m_horizontal.size())
        return;
    const int id = tableIndex(row, column);
    ProgTableWidgetItem *old = m_cells.at(id);
    if (old == item)
        return;
    if (item && item->d->model) {
        qWarning("ProgTableWidget: cannot insert an item that is already owned by another ProgTableWidget");
        return;
    }
    release(old);
    delete old;
    if (item)
        adopt(item, id);
    m_cells[id] = item;
    const QModelIndex changed = index(row, column);
    emit dataChanged(changed, changed);
}

ProgTableWidgetItem *ProgTableModel::takeItem(int row, int column)
{
    ProgTableWidgetItem *taken = item(row, column);
    if (taken) {
        m_cells[tableIndex(row, column)] = nullptr;
        release(taken);
        const QModelIndex changed = index(row, column);
        emit dataChanged(changed, changed);
    }
    return taken;
}

void ProgTableModel::TakeItem(ProgTableWidgetItem *item)
{
    const QModelIndex found = index(item);
    if (found.isValid())
        takeItem(found.row(), found.column());
}

void ProgTableModel::removeItem(ProgTableWidgetItem *item)
{
    int id = m_cells.indexOf(item);
    if (id >= 0) {
        m_cells[id] = nullptr;
        release(item);
        const int columns = m_horizontal.size();
        const QModelIndex changed = index(id / columns, id % columns);
        emit dataChanged(changed, changed);
        return;
    }
    id = m_vertical.indexOf(item);
    if (id >= 0) {
        m_vertical[id] = nullptr;
        release(item);
        emit headerDataChanged(Qt::Vertical, id, id);
        return;
    }
    id = m_horizontal.indexOf(item);
    if (id >= 0) {
        m_horizontal[id] = nullptr;
        release(item);
        emit headerDataChanged(Qt::Horizontal, id, id);
    }
}

void ProgTableModel::setHeaderItem(QVector<ProgTableWidgetItem *> &headers, Qt::Orientation orientation,
                                   int section, ProgTableWidgetItem *item)
{
    if (section < 0 || section >= headers.size() || headers.at(section) == item)
        return;
    if (item && item->d->model) {
        qWarning("ProgTableWidget: cannot insert an item that is already owned by another ProgTableWidget");
        return;
    }
    ProgTableWidgetItem *old = headers.at(section);
    release(old);
    delete old;
    if (item) {
        adopt(item, -1);
        item->m_flags |= Qt::ItemFlag(128);
    }
    headers[section] = item;
    emit headerDataChanged(orientation, section, section);
}

ProgTableWidgetItem *ProgTableModel::takeHeaderItem(QVector<ProgTableWidgetItem *> &headers,
                                                    Qt::Orientation orientation, int section)
{
    if (section < 0 || section >= headers.size())
        return nullptr;
    ProgTableWidgetItem *taken = headers.at(section);
    if (taken) {
        release(taken);
        taken->m_flags &= ~Qt::ItemFlags(Qt::ItemFlag(128));
        headers[section] = nullptr;
        emit headerDataChanged(orientation, section, section);
    }
    return taken;
}

void ProgTableModel::setHorizontalHeaderItem(int section, ProgTableWidgetItem *item)
{
    setHeaderItem(m_horizontal, Qt::Horizontal, section, item);
}

void ProgTableModel::setVerticalHeaderItem(int section, ProgTableWidgetItem *item)
{
    setHeaderItem(m_vertical, Qt::Vertical, section, item);
}

ProgTableWidgetItem *ProgTableModel::horizontalHeaderItem(int section) const
{
    return section >= 0 && section < m_horizontal.size() ? m_horizontal.at(section) : nullptr;
}

ProgTableWidgetItem *ProgTableModel::verticalHeaderItem(int section) const
{
    return section >= 0 && section < m_vertical.size() ? m_vertical.at(section) : nullptr;
}

ProgTableWidgetItem *ProgTableModel::takeHorizontalHeaderItem(int section)
{
    return takeHeaderItem(m_horizontal, Qt::Horizontal, section);
}

ProgTableWidgetItem *ProgTableModel::takeVerticalHeaderItem(int section)
{
    return takeHeaderItem(m_vertical, Qt::Vertical, section);
}

void ProgTableModel::setItemPrototype(ProgTableWidgetItem *item)
{
    if (m_pPrototype != item) {
        delete m_pPrototype;
        m_pPrototype = item;
    }
}

bool ProgTableModel::IsLinkItem(const QModelIndex &index) const
{
    const ProgTableWidgetItem *cell = item(index);
    return cell && cell->m_bLink;
}

void ProgTableModel::clear()
{
    beginResetModel();
    for (QVector<ProgTableWidgetItem *> *items : {&m_cells, &m_vertical, &m_horizontal}) {
        for (ProgTableWidgetItem *&entry : *items) {
            release(entry);
            delete entry;
            entry = nullptr;
        }
    }
    endResetModel();
}

void ProgTableModel::clearContents()
{
    beginResetModel();
    for (ProgTableWidgetItem *&cell : m_cells) {
        release(cell);
        delete cell;
        cell = nullptr;
    }
    endResetModel();
}

void ProgTableModel::itemChanged(ProgTableWidgetItem *item, const QVector<int> &roles)
{
    if (!item)
        return;
    if (item->m_flags & Qt::ItemFlag(128)) {
        const int vertical = m_vertical.indexOf(item);
        if (vertical >= 0) {
            emit headerDataChanged(Qt::Vertical, vertical, vertical);
            return;
        }
        const int horizontal = m_horizontal.indexOf(item);
        if (horizontal >= 0)
            emit headerDataChanged(Qt::Horizontal, horizontal, horizontal);
        return;
    }
    const QModelIndex changed = index(item);
    if (changed.isValid())
        emit dataChanged(changed, changed, roles);
}

// The rows of one record stay together: a row whose key item names the current head as its parent
// follows that head, and a row without a cell in the sort column sorts with its record's cell.
QVector<int> ProgTableModel::groupedOrder(int column, Qt::SortOrder order) const
{
    const int rows = m_vertical.size();
    const ProgTableWidgetItem *headSort = nullptr;
    const ProgTableWidgetItem *headKey = nullptr;
    int headRow = -1;
    QHash<int, ProgTableWidgetItem *> sortItemByKey;
    QVector<QPair<ProgTableWidgetItem *, int>> pairs;
    QVector<int> unsortable;
    QHash<int, QVector<int>> attached;
    for (int r = 0; r < rows; ++r) {
        ProgTableWidgetItem *sortItem = item(r, column);
        bool hasKey = false;
        int key = -1;
        if (m_iKeyColumn != -1) {
            if (const ProgTableWidgetItem *keyItem = item(r, m_iKeyColumn)) {
                if (keyItem->m_iParentKey != -1 && headSort && headKey
                    && headKey->m_iKey == keyItem->m_iParentKey) {
                    attached[headRow].append(r);
                    continue;
                }
                headRow = r;
                headSort = sortItem;
                headKey = keyItem;
                hasKey = true;
                key = keyItem->m_iKey;
            }
        }
        if (sortItem) {
            pairs.append(qMakePair(sortItem, r));
            if (hasKey)
                sortItemByKey.insert(key, sortItem);
        } else if (hasKey && sortItemByKey.contains(key)) {
            pairs.append(qMakePair(sortItemByKey.value(key), r));
        } else {
            unsortable.append(r);
        }
    }
    // The comparison is no strict weak ordering, so only a stable sort is safe here.
    if (order == Qt::AscendingOrder) {
        std::stable_sort(pairs.begin(), pairs.end(),
                         [](const auto &a, const auto &b) { return *a.first < *b.first; });
    } else {
        std::stable_sort(pairs.begin(), pairs.end(),
                         [](const auto &a, const auto &b) { return *b.first < *a.first; });
    }
    QVector<int> newOrder;
    newOrder.reserve(rows);
    for (const auto &pair : pairs) {
        newOrder.append(pair.second);
        newOrder += attached.value(pair.second);
    }
    newOrder += unsortable;
    return newOrder;
}

void ProgTableModel::sort(int column, Qt::SortOrder order)
{
    emit AboutToSort(column);
    const QVector<int> newOrder = groupedOrder(column, order);
    const int rows = m_vertical.size();
    const int columns = m_horizontal.size();
    QVector<int> newRowOf(rows);
    for (int position = 0; position < rows; ++position)
        newRowOf[newOrder.at(position)] = position;

    emit layoutAboutToBeChanged();
    QVector<ProgTableWidgetItem *> cells(m_cells.size(), nullptr);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const int id = tableIndex(newRowOf.at(r), c);
            ProgTableWidgetItem *cell = m_cells.at(tableIndex(r, c));
            cells[id] = cell;
            if (cell)
                cell->d->id = id;
        }
    }
    m_cells = cells;
    const QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    to.reserve(from.size());
    for (const QModelIndex &old : from)
        to.append(index(newRowOf.at(old.row()), old.column()));
    changePersistentIndexList(from, to);
    emit layoutChanged();
}
