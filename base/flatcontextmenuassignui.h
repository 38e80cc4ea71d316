#pragma once

#include "nolu_base_global.h"

#include <QMap>
#include <QObject>
#include <QVector>

class ActionData;
class QPushButton;
class QString;

// Drives the row of buttons of the context-menu configuration, one button per slot. A checked
// button holds a function: clicking it asks to clear the slot, clicking any other asks to fill it.
class NOLU_BASE_EXPORT FlatContextMenuAssignUI : public QObject
{
    Q_OBJECT
public:
    FlatContextMenuAssignUI();
    ~FlatContextMenuAssignUI() override;

    void SetButtonCount(unsigned int count);
    void SetButton(unsigned int index, QPushButton *button);
    void SetButtonText(int index, const QString &text);
    void SetButtonEnabled(int index, bool enabled);
    void AssignFunctionToButton(int index, ActionData *const data);
    void ClearFunctionFromButton(int index);
    void SetReadOnlyMode(bool readOnly);
    bool IsReadOnly() const { return m_readOnly; }
    void Initialize();

signals:
    void onAssignFunctionToButton(int buttonIndex);
    void onClearButtonFunction(int buttonIndex);

private slots:
    void OnButtonClicked(int index);

private:
    QPushButton *ButtonAt(int index) const;

    QVector<QPushButton *> m_buttons; // not owned
    QMap<int, bool> m_enabledStates;
    bool m_readOnly = false;
};
