#include "functiontreeview.h"

#include "actiondata.h"
#include "actionmanager.h"
#include "actionshortcutlist.h"
#include "functionfilter.h"

#include <QAction>
#include <QHeaderView>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {
enum Column { FunctionColumn = 0, LargeIconColumn = 1, ShortcutColumn = 2, DefaultToolColumn = 3 };
}

FunctionTreeView::FunctionTreeView(QWidget *parent)
    : m_treeWidget(new QTreeWidget(parent))
{
    auto *layout = new QVBoxLayout;
    layout->addWidget(m_treeWidget);
    delete parent->layout();
    parent->setLayout(layout);
}

FunctionTreeView::~FunctionTreeView()
{
    delete m_treeWidget;
}

void FunctionTreeView::SetActionManager(const ActionManager *manager)
{
    m_actionManager = manager;
}

void FunctionTreeView::SetFunctionFilter(FunctionFilter *filter)
{
    m_filter = filter;
}

void FunctionTreeView::SetKeyboardShortcutList(const ActionShortCutList *list)
{
    m_shortcuts = list;
}

void FunctionTreeView::SetDefaultToolID(int actionId)
{
    m_defaultTool = actionId;
}

void FunctionTreeView::Initialize(bool showShortcuts, bool showLargeIcons, bool showDefaultTool)
{
    m_treeWidget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_treeWidget->setIconSize(QSize(32, 32));
    m_treeWidget->setAlternatingRowColors(true);
    m_treeWidget->setHeaderLabels({tr("Function"), QString(), tr("Shortcut"), tr("Default tool")});
    QHeaderView *header = m_treeWidget->header();
    header->setStretchLastSection(true);
    header->setMinimumSectionSize(32);
    m_treeWidget->setColumnHidden(ShortcutColumn, !showShortcuts);
    if (showLargeIcons) {
        header->setSectionResizeMode(LargeIconColumn, QHeaderView::Fixed);
        if (!showShortcuts) {
            header->setStretchLastSection(false);
            header->setSectionResizeMode(FunctionColumn, QHeaderView::Stretch);
        }
    } else {
        m_treeWidget->setColumnHidden(LargeIconColumn, true);
    }
    m_showDefaultTool = showDefaultTool;
    m_treeWidget->setColumnHidden(DefaultToolColumn, !showDefaultTool);
    connect(m_treeWidget, &QTreeWidget::currentItemChanged, this, &FunctionTreeView::OnCurrentItemChanged,
            Qt::UniqueConnection);
}

void FunctionTreeView::BufferToControls()
{
    m_itemsByAction.clear();
    m_treeWidget->clear();
    if (!m_actionManager)
        return;
    QMap<unsigned int, ActionData *> actions;
    m_actionManager->GetActions(actions);
    // Categories by identifier, so that the order is the same on every run.
    QMap<int, QList<ActionData *>> byCategory;
    for (ActionData *data : qAsConst(actions)) {
        if ((!m_filter || m_filter->Accepts(data)) && data->isValid)
            byCategory[data->categoryId].append(data);
    }
    for (auto it = byCategory.begin(); it != byCategory.end(); ++it) {
        auto *categoryItem = new QTreeWidgetItem(m_treeWidget);
        categoryItem->setText(FunctionColumn, m_actionManager->GetCategoryDescription(it.key()));
        QList<ActionData *> &members = it.value();
        std::stable_sort(members.begin(), members.end(),
                         [](const ActionData *a, const ActionData *b) { return a->sortOrder < b->sortOrder; });
        for (ActionData *data : qAsConst(members)) {
            if (!data->action)
                continue;
            auto *item = new QTreeWidgetItem(categoryItem);
            item->setData(FunctionColumn, Qt::UserRole, QVariant::fromValue(data));
            UpdateItemData(*item, data->id);
            if (!data->action->icon().isNull())
                item->setIcon(FunctionColumn, data->action->icon());
            const QString largeIcon = m_actionManager->GetLargeIconResource(data->id);
            if (!largeIcon.isEmpty()) {
                QColor shade(Qt::black);
                shade.setAlphaF(0.55);
                item->setBackground(LargeIconColumn, QBrush(shade, Qt::SolidPattern));
                item->setIcon(LargeIconColumn, QIcon(largeIcon));
            }
            if (m_showDefaultTool && data->canBeDefaultTool) {
                auto *radio = new QRadioButton;
                radio->setChecked(data->id == m_defaultTool);
                m_treeWidget->setItemWidget(item, DefaultToolColumn, radio);
            }
            m_itemsByAction.insert(data->id, item);
        }
        categoryItem->setExpanded(true);
    }
    for (int column = 0; column < m_treeWidget->columnCount(); ++column)
        m_treeWidget->resizeColumnToContents(column);
}

ActionData *FunctionTreeView::GetCurrentItem() const
{
    const QTreeWidgetItem *item = m_treeWidget->currentItem();
    return item ? item->data(FunctionColumn, Qt::UserRole).value<ActionData *>() : nullptr;
}

void FunctionTreeView::SetCurrentItemByActionId(int actionId)
{
    if (QTreeWidgetItem *item = GetItemByActionId(actionId))
        m_treeWidget->setCurrentItem(item);
}

void FunctionTreeView::UpdateItemByActionId(int actionId)
{
    if (QTreeWidgetItem *item = GetItemByActionId(actionId))
        UpdateItemData(*item, actionId);
}

int FunctionTreeView::GetDefaultToolID() const
{
    // Tree order: categories, then their actions.
    for (int i = 0; i < m_treeWidget->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *category = m_treeWidget->topLevelItem(i);
        for (int j = 0; j < category->childCount(); ++j) {
            QTreeWidgetItem *item = category->child(j);
            const auto *radio = qobject_cast<QRadioButton *>(m_treeWidget->itemWidget(item, DefaultToolColumn));
            if (radio && radio->isChecked()) {
                if (const ActionData *data = item->data(FunctionColumn, Qt::UserRole).value<ActionData *>())
                    return data->id;
            }
        }
    }
    return m_defaultTool;
}

void FunctionTreeView::OnCurrentItemChanged(QTreeWidgetItem *current, QTreeWidgetItem *)
{
    if (current)
        emit currentItemChanged(current->data(FunctionColumn, Qt::UserRole).value<ActionData *>());
}

QTreeWidgetItem *FunctionTreeView::GetItemByActionId(int actionId) const
{
    return m_itemsByAction.value(actionId, nullptr);
}

void FunctionTreeView::UpdateItemData(QTreeWidgetItem &item, int actionId)
{
    const ActionData *data = m_actionManager ? m_actionManager->FindActionDataById(actionId) : nullptr;
    if (data && data->action) {
        QString text = data->action->statusTip();
        if (text.isEmpty())
            text = data->action->toolTip();
        if (text.isEmpty())
            text = data->action->text();
        item.setText(FunctionColumn, text);
    }
    const QKeySequence sequence = m_shortcuts ? m_shortcuts->GetSequenceById(actionId) : QKeySequence();
    item.setText(ShortcutColumn, sequence.toString(QKeySequence::NativeText));
}
