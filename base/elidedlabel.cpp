#include "elidedlabel.h"

#include <QPainter>
#include <QTextLayout>

ElidedLabel::ElidedLabel(const QString &text, QWidget *parent)
    : QFrame(parent)
    , m_text(text)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

ElidedLabel::ElidedLabel(QWidget *parent)
    : ElidedLabel(QString(), parent)
{
}

void ElidedLabel::setText(const QString &text)
{
    m_text = text;
    update();
}

void ElidedLabel::setElideMode(Qt::TextElideMode mode)
{
    m_elideMode = mode;
    update();
}

void ElidedLabel::setFontSize(int pointSize)
{
    m_fontSize = pointSize;
    update();
}

void ElidedLabel::setTextColor(const QColor &color)
{
    m_textColor = color;
    update();
}

void ElidedLabel::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    if (m_textColor.isValid())
        painter.setPen(m_textColor);
    if (m_fontSize != -1) {
        QFont font = painter.font();
        font.setPointSize(m_fontSize);
        painter.setFont(font);
    }
    const QFontMetrics metrics = painter.fontMetrics();
    const int lineSpacing = metrics.lineSpacing();
    int y = 0;
    bool elided = false;
    QTextLayout layout(m_text, painter.font());
    layout.beginLayout();
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width());
        const int nextLineY = y + lineSpacing;
        if (height() >= nextLineY + lineSpacing) {
            line.draw(&painter, QPoint(0, y));
            y = nextLineY;
            continue;
        }
        const QString lastLine = m_text.mid(line.textStart());
        const QString elidedLine = metrics.elidedText(lastLine, m_elideMode, width());
        painter.drawText(QPoint(0, y + metrics.ascent()), elidedLine);
        line = layout.createLine();
        elided = line.isValid();
        break;
    }
    layout.endLayout();
    if (elided != m_elided) {
        m_elided = elided;
        emit elisionChanged(elided);
    }
}
