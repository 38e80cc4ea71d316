#pragma once

#include "nolu_base_global.h"

#include <QVector>

class QSettings;
class QString;

// The action identifier of each context-menu slot; -1 marks an empty slot.
class NOLU_BASE_EXPORT ContextMenuLayout
{
public:
    ContextMenuLayout() = default;
    ContextMenuLayout(const ContextMenuLayout &other) = default;
    ContextMenuLayout(ContextMenuLayout &&other) noexcept = default;
    ContextMenuLayout &operator=(const ContextMenuLayout &other) = default;
    ContextMenuLayout &operator=(ContextMenuLayout &&other) noexcept = default;
    ~ContextMenuLayout() = default;

    // New slots hold 0: callers assign every slot they add.
    void SetNumberOfSlots(unsigned int count);
    unsigned int NumberOfSlots() const;
    void AssignActionIdToSlot(unsigned int slot, int actionId);
    void ClearSlot(unsigned int slot);
    int GetAssignedActionId(unsigned int slot) const;
    bool HasAssignedAction(unsigned int slot) const;
    void ClearAll();

private:
    QVector<int> m_slots;
};

NOLU_BASE_EXPORT bool HasStoredContextMenus(QSettings &settings, const QString &prefix);
NOLU_BASE_EXPORT void LoadFromSettings(ContextMenuLayout &layout, QSettings &settings, const QString &prefix);
NOLU_BASE_EXPORT void SaveToSettings(const ContextMenuLayout &layout, QSettings &settings, const QString &prefix);
