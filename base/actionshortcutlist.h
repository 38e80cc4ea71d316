#pragma once

#include "nolu_base_global.h"

#include <QKeySequence>
#include <QMap>

class ActionData;
class ActionManager;
class QSettings;
class QString;
template<typename T> class QSet;

// The user's keyboard shortcuts by action identifier. An entry may hold an empty sequence: it counts
// as an assignment but is neither reported as assigned nor saved.
class NOLU_BASE_EXPORT ActionShortCutList
{
public:
    ActionShortCutList() = default;
    ActionShortCutList(const ActionShortCutList &other) = default;
    ActionShortCutList(ActionShortCutList &&other) noexcept = default;
    ActionShortCutList &operator=(const ActionShortCutList &other) = default;
    ActionShortCutList &operator=(ActionShortCutList &&other) noexcept = default;
    ~ActionShortCutList() = default;

    void AssignKeySequence(int actionId, const QKeySequence &sequence);
    void ClearKeySequence(int actionId);
    void RemoveKeySequence(int actionId);
    void ClearAll();
    QKeySequence GetSequenceById(int actionId) const;
    bool HasSequenceAssigned(int actionId) const;
    // The smallest identifier holding the sequence, -1 when none does.
    int FindActionIdForSequence(const QKeySequence &sequence) const;
    void GetActionIds(QSet<int> &ids) const;
    unsigned int NumberOfAssignments() const;

private:
    QMap<int, QKeySequence> m_sequences;
};

NOLU_BASE_EXPORT bool HasStoredActions(QSettings &settings, const QString &prefix);
NOLU_BASE_EXPORT void LoadFromSettings(ActionShortCutList &list, QSettings &settings, const QString &prefix);
NOLU_BASE_EXPORT void SaveToSettings(const ActionShortCutList &list, QSettings &settings, const QString &prefix);

NOLU_BASE_EXPORT void SetupActionShortcut(const ActionShortCutList &list, const ActionData &data);
NOLU_BASE_EXPORT void SetupActionManagerFromKeyboardShortcutList(const ActionShortCutList &list,
                                                                 ActionManager &manager);
NOLU_BASE_EXPORT void SetupKeyboardShortcutListFromActionManager(const ActionManager &manager,
                                                                 ActionShortCutList &list);
