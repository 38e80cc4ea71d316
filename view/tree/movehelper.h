#pragma once

#include "actioninfo.h"
#include "nolu_view_global.h"

#include <QList>
#include <QObject>

class QAction;

// The back-and-forward history of what the viewer showed. The owner records a step whenever it
// shows another item or frame; Back and Forward ask it, through SelectItem, to show a step again.
class NOLU_VIEW_EXPORT MoveHelper : public QObject
{
    Q_OBJECT

public:
    explicit MoveHelper(QObject *parent);

    // A new step ends the forward history. With clearDuplicates, repeated steps are merged.
    void AddAction(ActionInfo &step, bool clearDuplicates);
    // The actions are not owned; their enabled state follows the history from UpdateActions on.
    void SetActions(QAction *back, QAction *forward);
    void UpdateActions();
    // Both keep the first step.
    void DeleteActions(const QList<ItemInfo *> &records);
    void DeleteActions(int id, QList<int> &frames);
    virtual void ResetItems(int id);
    virtual bool CanUndo();
    virtual bool CanRedo();
    void ClearDuplicates();

public slots:
    virtual void OnBack();
    virtual void OnForward();

signals:
    // The target stays owned by the step; copy what is needed during the call.
    void SelectItem(int iID, int iFrameNumber, TargetInfo *pTargetInfo);

protected:
    virtual void ExecuteAction(bool forward);
    MoveHelper(QObject *parent, int current);

    QList<ActionInfo> m_listActions;
    int m_iCurrent = 0;
    QAction *m_pBackAction = nullptr;
    QAction *m_pForwardAction = nullptr;

private:
    // Removes the step at index, keeping the current step where it was.
    void RemoveStep(int index);
};
