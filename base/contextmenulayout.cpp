#include "contextmenulayout.h"

#include <QSettings>

namespace {
const char *const LayoutGroup = "ContextMenuLayout";
const char *const MenusArray = "Menus";
const char *const ActionIdKey = "ActionId";

QString LayoutGroupOf(const QString &prefix)
{
    return prefix + QLatin1Char('/') + QLatin1String(LayoutGroup);
}
} // namespace

void ContextMenuLayout::SetNumberOfSlots(unsigned int count)
{
    m_slots.resize(static_cast<int>(count));
}

unsigned int ContextMenuLayout::NumberOfSlots() const
{
    return static_cast<unsigned int>(m_slots.size());
}

void ContextMenuLayout::AssignActionIdToSlot(unsigned int slot, int actionId)
{
    if (slot < NumberOfSlots())
        m_slots[static_cast<int>(slot)] = actionId;
}

void ContextMenuLayout::ClearSlot(unsigned int slot)
{
    AssignActionIdToSlot(slot, -1);
}

int ContextMenuLayout::GetAssignedActionId(unsigned int slot) const
{
    return slot < NumberOfSlots() ? m_slots.at(static_cast<int>(slot)) : -1;
}

bool ContextMenuLayout::HasAssignedAction(unsigned int slot) const
{
    return GetAssignedActionId(slot) != -1;
}

void ContextMenuLayout::ClearAll()
{
    m_slots.clear();
}

bool HasStoredContextMenus(QSettings &settings, const QString &prefix)
{
    settings.beginGroup(LayoutGroupOf(prefix));
    const bool stored = !settings.allKeys().isEmpty();
    settings.endGroup();
    return stored;
}

void LoadFromSettings(ContextMenuLayout &layout, QSettings &settings, const QString &prefix)
{
    layout.ClearAll();
    settings.beginGroup(LayoutGroupOf(prefix));
    const int count = settings.beginReadArray(QLatin1String(MenusArray));
    if (count > 0) {
        layout.SetNumberOfSlots(static_cast<unsigned int>(count));
        for (int i = 0; i < count; ++i) {
            settings.setArrayIndex(i);
            layout.AssignActionIdToSlot(static_cast<unsigned int>(i),
                                        settings.value(QLatin1String(ActionIdKey), -1).toInt());
        }
    }
    settings.endArray();
    settings.endGroup();
}

void SaveToSettings(const ContextMenuLayout &layout, QSettings &settings, const QString &prefix)
{
    settings.beginGroup(LayoutGroupOf(prefix));
    const unsigned int count = layout.NumberOfSlots();
    settings.beginWriteArray(QLatin1String(MenusArray), static_cast<int>(count));
    for (unsigned int i = 0; i < count; ++i) {
        settings.setArrayIndex(static_cast<int>(i));
        settings.setValue(QLatin1String(ActionIdKey), layout.GetAssignedActionId(i));
    }
    settings.endArray();
    settings.endGroup();
}
