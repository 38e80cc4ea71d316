#include "scrollarea.h"

ScrollArea::ScrollArea(QWidget *parent) : QScrollArea(parent)
{
}

void ScrollArea::resizeEvent(QResizeEvent *event)
{
    m_resizing = true;
    QScrollArea::resizeEvent(event);
    m_resizing = false;
}
