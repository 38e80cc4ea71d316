#include "qtpieitem.h"

#include <QCursor>
#include <QEvent>
#include <QRegularExpression>
#include <QToolTip>

QtPieItem::QtPieItem(const QIcon &icon, const QString &text, unsigned int weight, QWidget *parent)
    : QWidget(parent, Qt::Popup)
    , m_icon(icon)
    , m_weight(int(weight))
{
    setText(text);
}

QtPieItem::QtPieItem(const QString &text, unsigned int weight, QWidget *parent)
    : QtPieItem(QIcon(), text, weight, parent)
{
}

void QtPieItem::setText(const QString &text)
{
    static const QRegularExpression lineBreak(QStringLiteral("<[^>/]*br[^>]*>"));
    static const QRegularExpression paragraph(QStringLiteral("<[^>/]*p[^>]*>"));
    static const QRegularExpression anyTag(QStringLiteral("<[^>]+>"));
    QString plain = text;
    plain.replace(lineBreak, QStringLiteral(" "));
    plain.replace(paragraph, QStringLiteral(" "));
    plain.remove(anyTag);
    if (plain != text)
        qWarning("QtPieItem::setText: HTML support not implemented until Qt 4.1. All tags removed from text.");
    m_text = plain;
}

int QtPieItem::type() const
{
    return Item;
}

bool QtPieItem::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        QToolTip::showText(QCursor::pos(), toolTip());
        return true;
    }
    return QWidget::event(event);
}
