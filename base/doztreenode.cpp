#include "doztreenode.h"

DozTreeNode::DozTreeNode() = default;

DozTreeNode::DozTreeNode(DozTreeNode *parent)
    : m_parent(parent)
{
}

DozTreeNode::~DozTreeNode()
{
    qDeleteAll(m_children);
}

void DozTreeNode::AppendChild(DozTreeNode *child)
{
    child->m_rowHint = m_children.size();
    m_children.append(child);
    child->m_parent = this;
}

void DozTreeNode::InsertChild(int row, DozTreeNode *child)
{
    const int position = qBound(0, row, m_children.size());
    m_children.insert(position, child);
    child->m_parent = this;
    child->m_rowHint = position;
}

void DozTreeNode::RemoveChild(int row)
{
    if (row >= 0 && row < m_children.size())
        m_children.removeAt(row);
}

DozTreeNode *DozTreeNode::Child(int row) const
{
    return row >= 0 && row < m_children.size() ? m_children.at(row) : nullptr;
}

int DozTreeNode::IndexOfChild(const DozTreeNode *child) const
{
    if (!child)
        return -1;
    const int hint = child->m_rowHint;
    if (hint >= 0 && hint < m_children.size() && m_children.at(hint) == child)
        return hint;
    const int row = m_children.indexOf(const_cast<DozTreeNode *>(child));
    if (row >= 0)
        child->m_rowHint = row;
    return row;
}

int DozTreeNode::Row() const
{
    return m_parent ? m_parent->IndexOfChild(this) : 0;
}

void DozTreeNode::SetColumnCount(int count)
{
    m_columnData.resize(count);
    m_columnExtra.resize(count);
}

QVariant DozTreeNode::Data(int column) const
{
    return column >= 0 && column < m_columnData.size() ? m_columnData.at(column) : QVariant();
}

QVariant DozTreeNode::Extra(int column) const
{
    return column >= 0 && column < m_columnExtra.size() ? m_columnExtra.at(column) : QVariant();
}

void DozTreeNode::SetColumnData(const QList<QVariant> &values)
{
    m_columnData = values.toVector();
}

void DozTreeNode::SetColumnData(int column, const QVariant &value)
{
    if (column >= 0 && column < m_columnData.size())
        m_columnData[column] = value;
}

void DozTreeNode::SetColumnExtra(const QList<QVariant> &values)
{
    m_columnExtra = values.toVector();
}

void DozTreeNode::SetColumnExtra(int column, const QVariant &value)
{
    if (column >= 0 && column < m_columnExtra.size())
        m_columnExtra[column] = value;
}
