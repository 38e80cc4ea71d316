#include "actionmanager.h"

#include "actiondata.h"
#include "actionvalidator.h"
#include "dozmessagelogger.h"

#include <QAction>
#include <QFileInfo>
#include <QWidget>

ActionManager::ActionManager(QWidget *hostWidget)
    : m_hostWidget(hostWidget)
{
}

ActionManager::~ActionManager()
{
    qDeleteAll(m_actions);
}

void ActionManager::RegisterAction(int id, ActionData *data, QWidget *widget)
{
    if (!data)
        return;
    if (!data->action) {
        DozAddDebugMessage(QStringLiteral("ActionManager::RegisterAction: <nullptr> added! Id :%1").arg(id));
        delete data;
        return;
    }
    const auto key = static_cast<unsigned int>(id);
    if (m_actions.contains(key)) {
        DozAddDebugMessage(QStringLiteral("ActionManager::RegisterAction: Duplicate id added! Id :%1").arg(id));
        delete data;
        return;
    }
    // Shortcuts are stored and looked up under the registered identifier; a description that says
    // otherwise is a programming fault worth seeing in every build.
    if (id != data->id)
        DozAddErrorMessage(QStringLiteral("ActionManager::RegisterAction: id %1 differs from the description's id %2")
                               .arg(id)
                               .arg(data->id));
    m_actions.insert(key, data);
    if (widget)
        widget->addAction(data->action);
    connect(data->action, &QAction::triggered, this, [this, id] { OnAfterActionTriggered(id); });
}

void ActionManager::RegisterAction(int id, ActionData *data)
{
    RegisterAction(id, data, m_hostWidget);
}

void ActionManager::RegisterAction(ActionData *data)
{
    if (data)
        RegisterAction(data->id, data, m_hostWidget);
}

void ActionManager::RegisterAction(ActionData *data, QWidget *widget)
{
    if (data)
        RegisterAction(data->id, data, widget);
}

void ActionManager::RegisterIconResource(int id, const QString &path)
{
    m_iconResources.insert(static_cast<unsigned int>(id), path);
}

void ActionManager::SetCategoryDescription(int categoryId, const QString &text)
{
    m_categories.insert(categoryId, text);
}

QString ActionManager::GetCategoryDescription(int categoryId) const
{
    const auto it = m_categories.constFind(categoryId);
    return it != m_categories.constEnd() ? it.value() : tr("Unknown Category");
}

ActionData *ActionManager::FindActionDataById(int id) const
{
    return m_actions.value(static_cast<unsigned int>(id), nullptr);
}

ActionData *ActionManager::FindActionDataByAction(QAction *action) const
{
    for (ActionData *data : m_actions) {
        if (data->action == action)
            return data;
    }
    return nullptr;
}

bool ActionManager::HasAction(int id) const
{
    return m_actions.contains(static_cast<unsigned int>(id));
}

void ActionManager::GetActions(QMap<unsigned int, ActionData *> &out) const
{
    out = m_actions;
}

void ActionManager::GetIconResourceMap(QMap<unsigned int, QString> &out) const
{
    out = m_iconResources;
}

QString ActionManager::GetLargeIconResource(int id) const
{
    const auto it = m_iconResources.constFind(static_cast<unsigned int>(id));
    if (it == m_iconResources.constEnd())
        return QString();
    return QStringLiteral(":/flw_32x32/images/flw_32x32/") + QFileInfo(it.value()).completeBaseName()
        + QStringLiteral(".png");
}

void ActionManager::SignalBeforeActionTrigger(QAction &action)
{
    emit beforeActionTrigger(action);
}

void ActionManager::SignalAfterActionTriggered(QAction &action)
{
    emit afterActionTriggered(action);
}

void ActionManager::ValidateRegisteredActions(const ActionValidator &validator)
{
    for (ActionData *data : qAsConst(m_actions))
        data->isValid = validator.IsActionValid(data);
}

void ActionManager::OnAfterActionTriggered(int actionId)
{
    ActionData *data = FindActionDataById(actionId);
    if (data && data->action)
        emit afterActionTriggered(*data->action);
}
