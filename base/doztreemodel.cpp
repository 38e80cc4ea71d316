#include "doztreemodel.h"

#include "doztreenode.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QIODevice>
#include <QMimeData>
#include <QSet>

#include <atomic>

namespace {
const char *const NodeMimeType = "application/x-treenode";

qint64 NextDragToken()
{
    static std::atomic<qint64> counter{0};
    return ++counter;
}

void CollectNodes(DozTreeNode *node, QSet<quintptr> &nodes)
{
    nodes.insert(reinterpret_cast<quintptr>(node));
    for (int i = 0; i < node->ChildCount(); ++i)
        CollectNodes(node->Child(i), nodes);
}
} // namespace

DozTreeModel::DozTreeModel(QObject *parent)
    : QAbstractItemModel(parent)
    , m_root(new DozTreeNode)
    , m_dragToken(NextDragToken())
{
}

DozTreeModel::~DozTreeModel()
{
    delete m_root;
}

DozTreeNode *DozTreeModel::NodeForIndex(const QModelIndex &index) const
{
    if (index.isValid())
        return static_cast<DozTreeNode *>(index.internalPointer());
    return m_root;
}

void DozTreeModel::SetHeader(const QStringList &labels)
{
    beginResetModel();
    delete m_root;
    m_root = new DozTreeNode;
    QList<QVariant> values;
    for (const QString &label : labels)
        values << QVariant(label);
    m_root->SetColumnCount(values.size());
    m_root->SetColumnData(values);
    endResetModel();
}

void DozTreeModel::Clear()
{
    beginResetModel();
    delete m_root;
    m_root = new DozTreeNode;
    endResetModel();
    SetHasChanged(true);
}

QModelIndex DozTreeModel::IndexForNode(DozTreeNode *node) const
{
    if (!node || node == m_root)
        return QModelIndex();
    const int row = node->Row();
    return row < 0 ? QModelIndex() : createIndex(row, 0, node);
}

void DozTreeModel::AppendChildNode(DozTreeNode *parent, DozTreeNode *child)
{
    const int row = parent->ChildCount();
    beginInsertRows(IndexForNode(parent), row, row);
    parent->AppendChild(child);
    endInsertRows();
}

void DozTreeModel::InsertChildNode(DozTreeNode *parent, int row, DozTreeNode *child)
{
    const int position = qBound(0, row, parent->ChildCount());
    beginInsertRows(IndexForNode(parent), position, position);
    parent->InsertChild(position, child);
    endInsertRows();
}

void DozTreeModel::RemoveNode(DozTreeNode *node)
{
    DozTreeNode *parent = node ? node->ParentNode() : nullptr;
    if (!parent)
        return;
    const int row = parent->IndexOfChild(node);
    if (row < 0)
        return;
    beginRemoveRows(IndexForNode(parent), row, row);
    parent->RemoveChild(row);
    endRemoveRows();
}

void DozTreeModel::SetHasChanged(bool changed)
{
    if (m_hasChanged == changed)
        return;
    m_hasChanged = changed;
    emit onHasChangedStateChanged(changed);
}

QModelIndex DozTreeModel::index(int row, int column, const QModelIndex &parent) const
{
    if (!hasIndex(row, column, parent))
        return QModelIndex();
    DozTreeNode *child = NodeForIndex(parent)->Child(row);
    return child ? createIndex(row, column, child) : QModelIndex();
}

QModelIndex DozTreeModel::parent(const QModelIndex &index) const
{
    if (!index.isValid())
        return QModelIndex();
    DozTreeNode *node = NodeForIndex(index);
    DozTreeNode *parentNode = node->ParentNode();
    if (node == m_root || !parentNode || parentNode == m_root)
        return QModelIndex();
    return IndexForNode(parentNode);
}

int DozTreeModel::rowCount(const QModelIndex &parent) const
{
    return NodeForIndex(parent)->ChildCount();
}

int DozTreeModel::columnCount(const QModelIndex &parent) const
{
    return NodeForIndex(parent)->ColumnCount();
}

QVariant DozTreeModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const DozTreeNode *node = NodeForIndex(index);
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return node->Data(index.column());
    if (role == Qt::UserRole)
        return node->Extra(index.column());
    return QVariant();
}

bool DozTreeModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid())
        return false;
    const QModelIndex parentIndex = index.parent();
    if (index.row() >= rowCount(parentIndex) || index.column() < 0 || index.column() >= columnCount(parentIndex))
        return false;
    DozTreeNode *node = NodeForIndex(index);
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        node->SetColumnData(index.column(), value);
    else
        node->SetColumnExtra(index.column(), value);
    emit dataChanged(index, index, {role});
    SetHasChanged(true);
    return true;
}

QVariant DozTreeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return m_root->Data(section);
    return QVariant();
}

QStringList DozTreeModel::mimeTypes() const
{
    return {QLatin1String(NodeMimeType)};
}

QMimeData *DozTreeModel::mimeData(const QModelIndexList &indexes) const
{
    QList<DozTreeNode *> nodes;
    for (const QModelIndex &index : indexes) {
        DozTreeNode *node = NodeForIndex(index);
        if (!nodes.contains(node))
            nodes.append(node);
    }
    QByteArray payload;
    QDataStream stream(&payload, QIODevice::WriteOnly);
    stream << static_cast<qint64>(QCoreApplication::applicationPid()) << m_dragToken
           << static_cast<qint32>(nodes.size());
    for (DozTreeNode *node : qAsConst(nodes))
        stream << static_cast<qint64>(reinterpret_cast<intptr_t>(node));
    auto *mime = new QMimeData;
    mime->setData(QLatin1String(NodeMimeType), payload);
    return mime;
}

bool DozTreeModel::dropMimeData(const QMimeData *data, Qt::DropAction, int row, int, const QModelIndex &parent)
{
    if (!data || !data->hasFormat(QLatin1String(NodeMimeType)))
        return false;
    QDataStream stream(data->data(QLatin1String(NodeMimeType)));
    qint64 pid = 0;
    qint64 token = 0;
    qint32 count = 0;
    stream >> pid >> token >> count;
    if (stream.status() != QDataStream::Ok || pid != QCoreApplication::applicationPid() || token != m_dragToken
        || count < 0)
        return false;

    // Addresses are compared with the nodes of this tree before any is dereferenced.
    QSet<quintptr> treeNodes;
    CollectNodes(m_root, treeNodes);
    QList<DozTreeNode *> moved;
    QSet<quintptr> movedSet;
    for (qint32 i = 0; i < count; ++i) {
        qint64 address = 0;
        stream >> address;
        const auto key = static_cast<quintptr>(static_cast<intptr_t>(address));
        if (stream.status() != QDataStream::Ok || !treeNodes.contains(key) || key == reinterpret_cast<quintptr>(m_root))
            return false;
        if (!movedSet.contains(key)) {
            movedSet.insert(key);
            moved.append(reinterpret_cast<DozTreeNode *>(key));
        }
    }

    DozTreeNode *target = NodeForIndex(parent);
    for (DozTreeNode *ancestor = target; ancestor; ancestor = ancestor->ParentNode()) {
        if (movedSet.contains(reinterpret_cast<quintptr>(ancestor)))
            return false;
    }

    int insertRow = row;
    if (insertRow == -1)
        insertRow = parent.isValid() ? 0 : rowCount(parent);
    for (DozTreeNode *node : qAsConst(moved)) {
        DozTreeNode *oldParent = node->ParentNode();
        const int oldRow = node->Row();
        if (oldParent == target && oldRow < insertRow)
            --insertRow;
        if (oldParent && oldRow >= 0) {
            beginRemoveRows(IndexForNode(oldParent), oldRow, oldRow);
            oldParent->RemoveChild(oldRow);
            endRemoveRows();
        }
        const QModelIndex targetIndex = IndexForNode(target);
        const int position = qBound(0, insertRow, target->ChildCount());
        beginInsertRows(targetIndex, position, position);
        target->InsertChild(position, node);
        endInsertRows();
        insertRow = position + 1;
    }
    return true;
}

Qt::DropActions DozTreeModel::supportedDropActions() const
{
    return Qt::MoveAction;
}

Qt::DropActions DozTreeModel::supportedDragActions() const
{
    return Qt::MoveAction;
}

Qt::ItemFlags DozTreeModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    return QAbstractItemModel::flags(index) | Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsDragEnabled
        | Qt::ItemIsDropEnabled;
}
