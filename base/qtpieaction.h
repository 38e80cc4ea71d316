#pragma once

#include "qtpieitem.h"

// A plain pie-menu item that emits activated when chosen.
class NOLU_BASE_EXPORT QtPieAction : public QtPieItem
{
    Q_OBJECT
public:
    QtPieAction(const QIcon &icon, const QString &text, QWidget *parent = nullptr);
    QtPieAction(const QIcon &icon, const QString &text, QObject *receiver, const char *member,
                QWidget *parent = nullptr);
    explicit QtPieAction(const QString &text, QWidget *parent = nullptr);
    QtPieAction(const QString &text, QObject *receiver, const char *member, QWidget *parent = nullptr);

    int type() const override;

signals:
    void activated();
};
