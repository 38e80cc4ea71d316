#pragma once

#include "nolu_base_global.h"

#include <QMap>
#include <QObject>
#include <QString>

class ActionData;
class ActionValidator;
class QAction;
class QWidget;

// The registry of one host's actions: descriptions under numeric identifiers, categories and icon
// resources. Enumerations run in ascending order of the identifier taken as unsigned.
class NOLU_BASE_EXPORT ActionManager : public QObject
{
    Q_OBJECT
public:
    explicit ActionManager(QWidget *hostWidget);
    ~ActionManager() override;

    // The manager takes ownership of data in every case, also when it refuses it.
    void RegisterAction(int id, ActionData *data, QWidget *widget);
    void RegisterAction(int id, ActionData *data);
    void RegisterAction(ActionData *data);
    void RegisterAction(ActionData *data, QWidget *widget);

    void RegisterIconResource(int id, const QString &path);
    void SetCategoryDescription(int categoryId, const QString &text);
    QString GetCategoryDescription(int categoryId) const;

    ActionData *FindActionDataById(int id) const;
    ActionData *FindActionDataByAction(QAction *action) const;
    bool HasAction(int id) const;
    void GetActions(QMap<unsigned int, ActionData *> &out) const;
    void GetIconResourceMap(QMap<unsigned int, QString> &out) const;
    QString GetLargeIconResource(int id) const;

    void SignalBeforeActionTrigger(QAction &action);
    void SignalAfterActionTriggered(QAction &action);
    void ValidateRegisteredActions(const ActionValidator &validator);

signals:
    void beforeActionTrigger(QAction &action);
    void afterActionTriggered(QAction &action);

private slots:
    void OnAfterActionTriggered(int actionId);

private:
    QWidget *m_hostWidget; // not owned
    QMap<int, QString> m_categories;
    QMap<unsigned int, ActionData *> m_actions; // owned
    QMap<unsigned int, QString> m_iconResources;
};
