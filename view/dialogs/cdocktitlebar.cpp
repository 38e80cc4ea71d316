#include "cdocktitlebar.h"

#include <QDockWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QToolButton>

CDockTitleBar::CDockTitleBar(QDockWidget *dock, const QString &title, const QString &secondText, bool closeButton)
    : QWidget(dock), m_title(new QLabel(title, this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 2, 2);
    layout->addWidget(m_title, 1);
    if (!secondText.isEmpty())
        layout->addWidget(new QLabel(secondText, this));
    if (closeButton) {
        auto *button = new QToolButton(this);
        button->setAutoRaise(true);
        button->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
        layout->addWidget(button);
        connect(button, &QToolButton::clicked, dock, &QDockWidget::close);
    }
}

QString CDockTitleBar::Title() const
{
    return m_title->text();
}
