#pragma once

#include "nolu_base_global.h"

#include <QString>

#include <memory>

class ActionData;
class ActionShortCutList;
class ContextMenuLayout;
class KeySequenceList;
class QSettings;

// The user's and the default keyboard shortcuts and context-menu layout of one named configuration,
// with the sequences no action may take. Only the user's parts are ever stored.
class NOLU_BASE_EXPORT MenuConfigManager
{
public:
    MenuConfigManager();
    ~MenuConfigManager();
    MenuConfigManager(const MenuConfigManager &) = delete;
    MenuConfigManager &operator=(const MenuConfigManager &) = delete;

    void SetSettings(QSettings *settings);
    void SetConfigName(const QString &name);
    // The settings prefix of the configuration: "MenuConfig/" + name.
    QString GetConfigName() const;

    void Initialize();
    void LoadFromFile(const QString &path);
    void LoadFromStorage();
    void SaveToStorage();
    void Shutdown();

    void AssignKeyboardShortcutList(const ActionShortCutList &list);
    void AssignDefaultKeyboardShortcutList(const ActionShortCutList &list);
    void AssignReservedSequenceList(const KeySequenceList &list);
    void AssignBookmarkSequenceList(const KeySequenceList &list);
    void AssignContextMenuLayout(const ContextMenuLayout &layout);
    void AssignDefaultContextMenuLayout(const ContextMenuLayout &layout);

    const ActionShortCutList &GetKeyboardShortcutList() const;
    const ActionShortCutList &GetDefaultKeyboardShortcutList() const;
    const KeySequenceList &GetReservedSequenceList() const;
    const KeySequenceList &GetBookmarkSequenceList() const;
    const ContextMenuLayout &GetContextMenuLayout() const;
    const ContextMenuLayout &GetDefaultContextMenuLayout() const;

    void SetUserKeyboardShortcutForAction(const ActionData &data);

    // The application's menu file: <executable folder>/config/<application name>-menu.ini.
    static QString ApplicationMenuFilePath();

private:
    void LoadFrom(QSettings &settings);

    QSettings *m_settings = nullptr; // not owned
    QString m_configName;
    std::unique_ptr<ActionShortCutList> m_shortcuts;
    std::unique_ptr<ActionShortCutList> m_defaultShortcuts;
    std::unique_ptr<KeySequenceList> m_reservedSequences;
    std::unique_ptr<KeySequenceList> m_bookmarkSequences;
    std::unique_ptr<ContextMenuLayout> m_layout;
    std::unique_ptr<ContextMenuLayout> m_defaultLayout;
};
