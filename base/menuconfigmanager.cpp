#include "menuconfigmanager.h"

#include "actionshortcutlist.h"
#include "contextmenulayout.h"
#include "keysequencelist.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

MenuConfigManager::MenuConfigManager()
    : m_configName(QStringLiteral("Default"))
    , m_shortcuts(std::make_unique<ActionShortCutList>())
    , m_defaultShortcuts(std::make_unique<ActionShortCutList>())
    , m_reservedSequences(std::make_unique<KeySequenceList>())
    , m_bookmarkSequences(std::make_unique<KeySequenceList>())
    , m_layout(std::make_unique<ContextMenuLayout>())
    , m_defaultLayout(std::make_unique<ContextMenuLayout>())
{
}

MenuConfigManager::~MenuConfigManager() = default;

void MenuConfigManager::SetSettings(QSettings *settings)
{
    m_settings = settings;
}

void MenuConfigManager::SetConfigName(const QString &name)
{
    m_configName = name;
}

QString MenuConfigManager::GetConfigName() const
{
    return QStringLiteral("MenuConfig/") + m_configName;
}

void MenuConfigManager::Initialize()
{
    AddDefaultReservedSequences(*m_reservedSequences);
    if (QCoreApplication::instance())
        LoadFromFile(ApplicationMenuFilePath());
}

void MenuConfigManager::LoadFromFile(const QString &path)
{
    if (!QFileInfo::exists(path))
        return;
    QSettings settings(path, QSettings::IniFormat);
    LoadFrom(settings);
}

void MenuConfigManager::LoadFromStorage()
{
    Q_ASSERT(m_settings);
    if (m_settings)
        LoadFrom(*m_settings);
}

void MenuConfigManager::SaveToStorage()
{
    Q_ASSERT(m_settings);
    if (!m_settings)
        return;
    SaveToSettings(*m_shortcuts, *m_settings, GetConfigName());
    SaveToSettings(*m_layout, *m_settings, GetConfigName());
}

void MenuConfigManager::Shutdown()
{
}

void MenuConfigManager::AssignKeyboardShortcutList(const ActionShortCutList &list)
{
    *m_shortcuts = list;
}

void MenuConfigManager::AssignDefaultKeyboardShortcutList(const ActionShortCutList &list)
{
    *m_defaultShortcuts = list;
}

void MenuConfigManager::AssignReservedSequenceList(const KeySequenceList &list)
{
    *m_reservedSequences = list;
}

void MenuConfigManager::AssignBookmarkSequenceList(const KeySequenceList &list)
{
    *m_bookmarkSequences = list;
}

void MenuConfigManager::AssignContextMenuLayout(const ContextMenuLayout &layout)
{
    *m_layout = layout;
}

void MenuConfigManager::AssignDefaultContextMenuLayout(const ContextMenuLayout &layout)
{
    *m_defaultLayout = layout;
}

const ActionShortCutList &MenuConfigManager::GetKeyboardShortcutList() const
{
    return *m_shortcuts;
}

const ActionShortCutList &MenuConfigManager::GetDefaultKeyboardShortcutList() const
{
    return *m_defaultShortcuts;
}

const KeySequenceList &MenuConfigManager::GetReservedSequenceList() const
{
    return *m_reservedSequences;
}

const KeySequenceList &MenuConfigManager::GetBookmarkSequenceList() const
{
    return *m_bookmarkSequences;
}

const ContextMenuLayout &MenuConfigManager::GetContextMenuLayout() const
{
    return *m_layout;
}

const ContextMenuLayout &MenuConfigManager::GetDefaultContextMenuLayout() const
{
    return *m_defaultLayout;
}

void MenuConfigManager::SetUserKeyboardShortcutForAction(const ActionData &data)
{
    SetupActionShortcut(*m_shortcuts, data);
}

QString MenuConfigManager::ApplicationMenuFilePath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/config/")
        + QCoreApplication::applicationName() + QStringLiteral("-menu.ini");
}

void MenuConfigManager::LoadFrom(QSettings &settings)
{
    const QString prefix = GetConfigName();
    if (HasStoredActions(settings, prefix))
        LoadFromSettings(*m_shortcuts, settings, prefix);
    if (HasStoredContextMenus(settings, prefix))
        LoadFromSettings(*m_layout, settings, prefix);
}
