#include "treeitemdelegate.h"

#include "doctreedisplayopts.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QTreeWidget>

namespace {

// The text area of the item over the full height of its row.
QRect itemTextRect(const QStyle *style, const QStyleOptionViewItem &option, const QRect &visual)
{
    QRect rect = style->subElementRect(QStyle::SE_ItemViewItemText, &option, option.widget);
    rect.setTop(visual.top());
    rect.setBottom(visual.bottom());
    return rect;
}

} // namespace

TreeItemDelegate::TreeItemDelegate(QTreeWidget *tree, DocTreeDisplayOpts *options)
    : QStyledItemDelegate(tree)
    , m_pTree(tree)
    , m_pOptions(options)
{
}

void TreeItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem copy(option);
    initStyleOption(&copy, index);
    QStyle *style = copy.widget ? copy.widget->style() : QApplication::style();

    if (index.column() == 0)
        painter->fillRect(QRect(0, copy.rect.top(), copy.rect.left(), copy.rect.height()),
                          QColor(m_pOptions->treeColor));

    if (copy.state & QStyle::State_Selected) {
        const QRect textRect = itemTextRect(style, copy, m_pTree->visualRect(index));
        const bool active = copy.state & QStyle::State_Active;
        painter->save();
        painter->setClipRect(copy.rect);
        painter->fillRect(textRect, QColor(active ? m_pOptions->activeSelectionBackground
                                                  : m_pOptions->inactiveSelectionBackground));
        painter->restore();
        for (QPalette::ColorGroup group : {QPalette::Inactive, QPalette::Active})
            copy.palette.setColor(group, QPalette::Text, copy.palette.color(group, QPalette::HighlightedText));
        copy.state &= ~QStyle::State_Selected;
        if (copy.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(copy);
            focus.rect = textRect.adjusted(0, 1, 0, -1);
            focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
            const QPalette::ColorGroup group =
                (copy.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
            focus.backgroundColor = copy.palette.color(group, QPalette::Window);
            style->proxy()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, copy.widget);
            copy.state &= ~QStyle::State_HasFocus;
        }
    }

    if ((copy.state & QStyle::State_MouseOver)
        && style->objectName().contains(QLatin1String("windowsvista"), Qt::CaseInsensitive)) {
        const QRect textRect = itemTextRect(style, copy, m_pTree->visualRect(index));
        painter->save();
        painter->setClipRect(copy.rect);
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setBrush(QColor(96, 98, 102, 200));
        painter->setPen(QPen(QColor(155, 155, 155, 200), 3));
        painter->drawRoundedRect(textRect, 15, 15, Qt::RelativeSize);
        painter->restore();
        copy.state &= ~QStyle::State_MouseOver;
    }

    style->drawControl(QStyle::CE_ItemViewItem, &copy, painter, copy.widget);
}
