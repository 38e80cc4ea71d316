#include "widgetmarqueelabel.h"

#include <QPainter>

WidgetMarqueeLabel::WidgetMarqueeLabel(QWidget *parent)
    : QLabel(parent)
{
    connect(&m_timer, &QTimer::timeout, this, &WidgetMarqueeLabel::refreshLabel);
    m_timer.start(20);
}

void WidgetMarqueeLabel::setAlignment(Qt::Alignment alignment)
{
    m_alignment = int(alignment);
    updateCoordinates();
    QLabel::setAlignment(alignment);
}

void WidgetMarqueeLabel::show()
{
    QLabel::show();
}

void WidgetMarqueeLabel::setSpeed(int speed)
{
    m_speed = speed;
}

void WidgetMarqueeLabel::setDirection(int direction)
{
    m_direction = direction;
    m_px = direction == 1 ? width() - m_textLength : 0;
    repaint();
}

void WidgetMarqueeLabel::refreshLabel()
{
    repaint();
}

void WidgetMarqueeLabel::resizeEvent(QResizeEvent *event)
{
    updateCoordinates();
    QLabel::resizeEvent(event);
}

void WidgetMarqueeLabel::updateCoordinates()
{
    switch (m_alignment) {
    case Qt::AlignTop:
        m_py = 10;
        break;
    case Qt::AlignBottom:
        m_py = height() - 10;
        break;
    case Qt::AlignVCenter:
        m_py = height() / 2;
        break;
    default:
        break;
    }
    m_fontPointSize = font().pointSize() / 2;
    m_textLength = fontMetrics().horizontalAdvance(text());
}

void WidgetMarqueeLabel::paintEvent(QPaintEvent *)
{
    if (m_direction == 1) {
        m_px -= m_speed;
        if (m_px <= -m_textLength)
            m_px = width();
    } else {
        m_px += m_speed;
        if (m_px >= width())
            m_px = -m_textLength;
    }
    QPainter painter(this);
    painter.drawText(m_px, m_py + m_fontPointSize, text());
}
