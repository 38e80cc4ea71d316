#pragma once

#include "nolu_base_global.h"

#include <QObject>

class QWidget;

// A user command: made by a factory, executed once, then deleted. Execute and Undo are slots so a
// command can also be run through the meta-object system.
class NOLU_BASE_EXPORT DozCommand : public QObject
{
    Q_OBJECT
public:
    explicit DozCommand(QWidget *parent);
    ~DozCommand() override = default;

    void SetParent(QWidget *parent);
    QWidget *Parent() const { return m_parent; }

public slots:
    virtual bool CanUndo();
    virtual bool Execute() = 0;
    virtual bool Undo();

private:
    QWidget *m_parent; // not owned: the widget over which the command shows its dialogs
};
