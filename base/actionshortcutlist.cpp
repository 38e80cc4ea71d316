#include "actionshortcutlist.h"

#include "actiondata.h"
#include "actionmanager.h"

#include <QAction>
#include <QList>
#include <QSet>
#include <QSettings>

#include <algorithm>

namespace {
const char *const ShortcutGroup = "KeyboardShortcuts";
const char *const ShortcutArray = "ShortcutList";
const char *const ActionIdKey = "ActionId";
const char *const KeySequenceKey = "KeySequence";

QString ShortcutGroupOf(const QString &prefix)
{
    return prefix + QLatin1Char('/') + QLatin1String(ShortcutGroup);
}
} // namespace

void ActionShortCutList::AssignKeySequence(int actionId, const QKeySequence &sequence)
{
    m_sequences.insert(actionId, sequence);
}

void ActionShortCutList::ClearKeySequence(int actionId)
{
    m_sequences.insert(actionId, QKeySequence());
}

void ActionShortCutList::RemoveKeySequence(int actionId)
{
    m_sequences.remove(actionId);
}

void ActionShortCutList::ClearAll()
{
    m_sequences.clear();
}

QKeySequence ActionShortCutList::GetSequenceById(int actionId) const
{
    return m_sequences.value(actionId);
}

bool ActionShortCutList::HasSequenceAssigned(int actionId) const
{
    const auto it = m_sequences.constFind(actionId);
    return it != m_sequences.constEnd() && !it.value().isEmpty();
}

int ActionShortCutList::FindActionIdForSequence(const QKeySequence &sequence) const
{
    for (auto it = m_sequences.cbegin(); it != m_sequences.cend(); ++it) {
        if (it.value() == sequence)
            return it.key();
    }
    return -1;
}

void ActionShortCutList::GetActionIds(QSet<int> &ids) const
{
    for (auto it = m_sequences.cbegin(); it != m_sequences.cend(); ++it) {
        if (!it.value().isEmpty())
            ids.insert(it.key());
    }
}

unsigned int ActionShortCutList::NumberOfAssignments() const
{
    return static_cast<unsigned int>(m_sequences.size());
}

bool HasStoredActions(QSettings &settings, const QString &prefix)
{
    settings.beginGroup(ShortcutGroupOf(prefix));
    const bool stored = !settings.allKeys().isEmpty();
    settings.endGroup();
    return stored;
}

void LoadFromSettings(ActionShortCutList &list, QSettings &settings, const QString &prefix)
{
    list.ClearAll();
    settings.beginGroup(ShortcutGroupOf(prefix));
    const int count = settings.beginReadArray(QLatin1String(ShortcutArray));
    for (int i = 0; i < count; ++i) {
        settings.setArrayIndex(i);
        const int id = settings.value(QLatin1String(ActionIdKey), -1).toInt();
        if (id == -1)
            continue;
        const QString text = settings.value(QLatin1String(KeySequenceKey)).toString();
        list.AssignKeySequence(id, QKeySequence::fromString(text, QKeySequence::PortableText));
    }
    settings.endArray();
    settings.endGroup();
}

void SaveToSettings(const ActionShortCutList &list, QSettings &settings, const QString &prefix)
{
    QSet<int> idSet;
    list.GetActionIds(idSet);
    // Sorted only so that the file reads well; readers do not rely on the order.
    QList<int> ids = idSet.values();
    std::sort(ids.begin(), ids.end());
    settings.beginGroup(ShortcutGroupOf(prefix));
    settings.beginWriteArray(QLatin1String(ShortcutArray), ids.size());
    for (int i = 0; i < ids.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(QLatin1String(ActionIdKey), ids.at(i));
        settings.setValue(QLatin1String(KeySequenceKey),
                          list.GetSequenceById(ids.at(i)).toString(QKeySequence::PortableText));
    }
    settings.endArray();
    settings.endGroup();
}

namespace {
void ApplyShortcut(const ActionShortCutList &list, int id, QAction *action)
{
    if (!action)
        return;
    if (list.HasSequenceAssigned(id)) {
        action->setShortcut(list.GetSequenceById(id));
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    } else {
        action->setShortcut(QKeySequence());
    }
}
} // namespace

void SetupActionShortcut(const ActionShortCutList &list, const ActionData &data)
{
    ApplyShortcut(list, data.id, data.action);
}

void SetupActionManagerFromKeyboardShortcutList(const ActionShortCutList &list, ActionManager &manager)
{
    // Lists are stored under the identifier an action was registered with, so that is the one to
    // look up, whatever the description says.
    QMap<unsigned int, ActionData *> actions;
    manager.GetActions(actions);
    for (auto it = actions.cbegin(); it != actions.cend(); ++it)
        ApplyShortcut(list, static_cast<int>(it.key()), it.value()->action);
}

void SetupKeyboardShortcutListFromActionManager(const ActionManager &manager, ActionShortCutList &list)
{
    QMap<unsigned int, ActionData *> actions;
    manager.GetActions(actions);
    for (auto it = actions.cbegin(); it != actions.cend(); ++it) {
        const QAction *action = it.value()->action;
        if (action && !action->shortcut().isEmpty())
            list.AssignKeySequence(static_cast<int>(it.key()), action->shortcut());
    }
}
