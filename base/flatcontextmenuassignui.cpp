#include "flatcontextmenuassignui.h"

#include "actiondata.h"

#include <QAction>
#include <QPushButton>

FlatContextMenuAssignUI::FlatContextMenuAssignUI() = default;

FlatContextMenuAssignUI::~FlatContextMenuAssignUI() = default;

void FlatContextMenuAssignUI::SetButtonCount(unsigned int count)
{
    m_buttons.resize(static_cast<int>(count));
}

void FlatContextMenuAssignUI::SetButton(unsigned int index, QPushButton *button)
{
    if (index >= static_cast<unsigned int>(m_buttons.size()))
        return;
    const int slot = static_cast<int>(index);
    m_buttons[slot] = button;
    if (!button)
        return;
    connect(button, &QPushButton::clicked, this, [this, slot] { OnButtonClicked(slot); });
    m_enabledStates.insert(slot, true);
}

void FlatContextMenuAssignUI::SetButtonText(int index, const QString &text)
{
    if (QPushButton *button = ButtonAt(index))
        button->setText(text);
}

void FlatContextMenuAssignUI::SetButtonEnabled(int index, bool enabled)
{
    QPushButton *button = ButtonAt(index);
    if (!button)
        return;
    m_enabledStates.insert(index, enabled);
    button->setEnabled(enabled && !m_readOnly);
}

void FlatContextMenuAssignUI::AssignFunctionToButton(int index, ActionData *const data)
{
    QPushButton *button = ButtonAt(index);
    if (!button || !data || !data->action)
        return;
    if (!data->action->icon().isNull())
        button->setIcon(data->action->icon());
    button->setToolTip(data->action->toolTip());
    button->setCheckable(true);
    button->setChecked(true);
}

void FlatContextMenuAssignUI::ClearFunctionFromButton(int index)
{
    QPushButton *button = ButtonAt(index);
    if (!button)
        return;
    button->setIcon(QIcon());
    button->setChecked(false);
    button->setCheckable(false);
    button->setToolTip(QString());
}

void FlatContextMenuAssignUI::SetReadOnlyMode(bool readOnly)
{
    m_readOnly = readOnly;
    for (int i = 0; i < m_buttons.size(); ++i) {
        QPushButton *button = m_buttons.at(i);
        if (!button)
            continue;
        if (readOnly) {
            button->setEnabled(false);
        } else {
            if (!m_enabledStates.contains(i))
                m_enabledStates.insert(i, false);
            button->setEnabled(m_enabledStates.value(i));
        }
    }
}

void FlatContextMenuAssignUI::Initialize()
{
}

void FlatContextMenuAssignUI::OnButtonClicked(int index)
{
    if (m_readOnly)
        return;
    QPushButton *button = ButtonAt(index);
    if (!button)
        return;
    if (button->isCheckable())
        emit onClearButtonFunction(index);
    else
        emit onAssignFunctionToButton(index);
}

QPushButton *FlatContextMenuAssignUI::ButtonAt(int index) const
{
    return index >= 0 && index < m_buttons.size() ? m_buttons.at(index) : nullptr;
}
