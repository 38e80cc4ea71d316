#pragma once

#include "nolu_view_global.h"

#include <QWidget>

class QDockWidget;
class QLabel;

// The title bar of a viewer dock: its title and a button that closes the dock.
class NOLU_VIEW_EXPORT CDockTitleBar : public QWidget
{
    Q_OBJECT
public:
    CDockTitleBar(QDockWidget *dock, const QString &title, const QString &secondText, bool closeButton);

    QString Title() const;

private:
    QLabel *m_title;
};
