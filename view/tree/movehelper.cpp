#include "movehelper.h"

#include "iteminfo.h"

#include <QAction>

MoveHelper::MoveHelper(QObject *parent)
    : QObject(parent)
{
    ResetItems(1);
}

MoveHelper::MoveHelper(QObject *parent, int current)
    : QObject(parent)
    , m_iCurrent(current)
{
}

void MoveHelper::AddAction(ActionInfo &step, bool clearDuplicates)
{
    while (m_listActions.size() > m_iCurrent + 1)
        m_listActions.removeLast();
    m_listActions.append(step);
    m_iCurrent = m_listActions.size() - 1;
    if (clearDuplicates)
        ClearDuplicates();
    else
        UpdateActions();
}

void MoveHelper::SetActions(QAction *back, QAction *forward)
{
    m_pBackAction = back;
    m_pForwardAction = forward;
    if (back)
        connect(back, &QAction::triggered, this, &MoveHelper::OnBack);
    if (forward)
        connect(forward, &QAction::triggered, this, &MoveHelper::OnForward);
}

void MoveHelper::UpdateActions()
{
    if (!m_pBackAction || !m_pForwardAction)
        return;
    m_pBackAction->setEnabled(CanUndo());
    m_pForwardAction->setEnabled(CanRedo());
}

void MoveHelper::RemoveStep(int index)
{
    m_listActions.removeAt(index);
    if (index <= m_iCurrent)
        --m_iCurrent;
}

void MoveHelper::DeleteActions(const QList<ItemInfo *> &records)
{
    QList<int> ids;
    for (const ItemInfo *record : records)
        ids.append(record->ID);
    for (int a = m_listActions.size() - 1; a >= 1; --a) {
        if (ids.contains(m_listActions.at(a).iID))
            RemoveStep(a);
    }
    ClearDuplicates();
}

void MoveHelper::DeleteActions(int id, QList<int> &frames)
{
    for (int a = m_listActions.size() - 1; a >= 1; --a) {
        const ActionInfo &step = m_listActions.at(a);
        if (step.iID == id && frames.contains(step.iFrameNumber))
            RemoveStep(a);
    }
    ClearDuplicates();
}

void MoveHelper::ClearDuplicates()
{
    for (int a = m_listActions.size() - 1; a >= 1; --a) {
        const ActionInfo &step = m_listActions.at(a);
        const ActionInfo &before = m_listActions.at(a - 1);
        if (step.iType == 0 && step.iID == before.iID && step.iFrameNumber == before.iFrameNumber
            && !step.pTargetInfo && !before.pTargetInfo) {
            m_listActions.removeAt(a);
            if (m_iCurrent >= a)
                --m_iCurrent;
        }
    }
    UpdateActions();
}

void MoveHelper::ResetItems(int id)
{
    m_listActions.clear();
    m_iCurrent = 0;
    ActionInfo first(id, 1, nullptr);
    AddAction(first, true);
}

bool MoveHelper::CanUndo()
{
    return m_iCurrent > 0 && m_iCurrent < m_listActions.size();
}

bool MoveHelper::CanRedo()
{
    return m_iCurrent >= 0 && m_iCurrent < m_listActions.size() - 1;
}

void MoveHelper::OnBack()
{
    if (!CanUndo())
        return;
    --m_iCurrent;
    ExecuteAction(false);
}

void MoveHelper::OnForward()
{
    if (!CanRedo())
        return;
    ++m_iCurrent;
    ExecuteAction(true);
}

void MoveHelper::ExecuteAction(bool)
{
    const ActionInfo &step = m_listActions.at(m_iCurrent);
    emit SelectItem(step.iID, step.iFrameNumber, step.pTargetInfo);
    UpdateActions();
}
