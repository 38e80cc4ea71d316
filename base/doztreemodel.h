#pragma once

#include "nolu_base_global.h"

#include <QAbstractItemModel>

class DozTreeNode;

// An item model over a tree of DozTreeNode values. The root is never shown; its column data are
// the header texts. Nodes move inside one model by drag and drop.
class NOLU_BASE_EXPORT DozTreeModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    explicit DozTreeModel(QObject *parent = nullptr);
    ~DozTreeModel() override;

    DozTreeNode *RootNode() const { return m_root; }
    DozTreeNode *NodeForIndex(const QModelIndex &index) const;
    void SetHeader(const QStringList &labels);
    void Clear();
    void AppendChildNode(DozTreeNode *parent, DozTreeNode *child);
    void InsertChildNode(DozTreeNode *parent, int row, DozTreeNode *child);
    // Detaches the node without deleting it; it keeps its parent pointer.
    void RemoveNode(DozTreeNode *node);
    bool HasChanged() const { return m_hasChanged; }
    void SetHasChanged(bool changed);

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;
    bool dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                      const QModelIndex &parent) override;
    Qt::DropActions supportedDropActions() const override;
    Qt::DropActions supportedDragActions() const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

signals:
    void onHasChangedStateChanged(bool newState);
    void onCheckStateChanged();

protected:
    QModelIndex IndexForNode(DozTreeNode *node) const;
    // Sets the flag without announcing it.
    void MarkChanged() { m_hasChanged = true; }

private:
    DozTreeNode *m_root;
    bool m_hasChanged = false;
    // Names this model in drag payloads, so a drop never takes node addresses from another model.
    qint64 m_dragToken;
};
