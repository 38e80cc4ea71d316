#include "qtpieaction.h"

QtPieAction::QtPieAction(const QIcon &icon, const QString &text, QWidget *parent)
    : QtPieItem(icon, text, 1, parent)
{
}

QtPieAction::QtPieAction(const QIcon &icon, const QString &text, QObject *receiver, const char *member,
                         QWidget *parent)
    : QtPieItem(icon, text, 1, parent)
{
    if (receiver && member)
        connect(this, SIGNAL(activated()), receiver, member);
}

QtPieAction::QtPieAction(const QString &text, QWidget *parent)
    : QtPieItem(text, 1, parent)
{
}

QtPieAction::QtPieAction(const QString &text, QObject *receiver, const char *member, QWidget *parent)
    : QtPieItem(text, 1, parent)
{
    if (receiver && member)
        connect(this, SIGNAL(activated()), receiver, member);
}

int QtPieAction::type() const
{
    return Action;
}
