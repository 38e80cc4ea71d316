#pragma once

#include "nolu_base_global.h"

#include <QList>
#include <QUuid>
#include <QVariant>
#include <QVector>

// A plain value node of a DozTreeModel. A node owns its children; the parent pointer is not owning.
class NOLU_BASE_EXPORT DozTreeNode
{
public:
    DozTreeNode();
    explicit DozTreeNode(DozTreeNode *parent);
    ~DozTreeNode();
    DozTreeNode(const DozTreeNode &) = delete;
    DozTreeNode &operator=(const DozTreeNode &) = delete;

    void SetParent(DozTreeNode *parent) { m_parent = parent; }
    DozTreeNode *ParentNode() const { return m_parent; }

    void AppendChild(DozTreeNode *child);
    void InsertChild(int row, DozTreeNode *child);
    // Detaches without deleting and without clearing the child's parent pointer.
    void RemoveChild(int row);
    DozTreeNode *Child(int row) const;
    int ChildCount() const { return m_children.size(); }
    int IndexOfChild(const DozTreeNode *child) const;
    // 0 without a parent, -1 when the parent no longer lists this node.
    int Row() const;

    int ColumnCount() const { return m_columnData.size(); }
    void SetColumnCount(int count);
    QVariant Data(int column) const;
    QVariant Extra(int column) const;
    void SetColumnData(const QList<QVariant> &values);
    void SetColumnData(int column, const QVariant &value);
    void SetColumnExtra(const QList<QVariant> &values);
    void SetColumnExtra(int column, const QVariant &value);

    QUuid Id() const { return m_id; }
    void SetId(const QUuid &id) { m_id = id; }
    QVariant InternalData() const { return m_internalData; }
    void SetInternalData(const QVariant &data) { m_internalData = data; }

private:
    DozTreeNode *m_parent = nullptr;
    QList<DozTreeNode *> m_children;
    QUuid m_id;
    QVector<QVariant> m_columnData;
    QVector<QVariant> m_columnExtra;
    QVariant m_internalData;
    // Last known position among the parent's children; checked before use, so a stale value only
    // costs one search. Keeps row lookups of views constant-time under large parents.
    mutable int m_rowHint = -1;
};
