#pragma once

#include "nolu_view_global.h"

#include <QStyledItemDelegate>

class DocTreeDisplayOpts;
class QTreeWidget;

// Paints the items of the project tree in the project's colours: it fills the indentation, where
// no branches are drawn, and the selection behind the text only.
class NOLU_VIEW_EXPORT TreeItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    // Neither the tree nor the options are owned; both must outlive the delegate.
    TreeItemDelegate(QTreeWidget *tree, DocTreeDisplayOpts *options);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    QTreeWidget *m_pTree;
    DocTreeDisplayOpts *m_pOptions;
};
