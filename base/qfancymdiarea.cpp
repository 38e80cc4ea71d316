#include "qfancymdiarea.h"

#include <QPaintEvent>
#include <QPainter>

QFancyMdiArea::QFancyMdiArea(QWidget *parent)
    : QMdiArea(parent)
{
}

QFancyMdiArea::~QFancyMdiArea() = default;

void QFancyMdiArea::Initialize()
{
    if (!m_backgroundImagePath.isEmpty())
        m_sourcePicture.load(m_backgroundImagePath);
}

void QFancyMdiArea::Update(const QSize &size)
{
    if (!m_sourcePicture.isNull())
        m_scaledPicture = m_sourcePicture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    viewport()->update();
}

void QFancyMdiArea::paintEvent(QPaintEvent *event)
{
    QMdiArea::paintEvent(event);
    if (!m_enabled)
        return;
    QPainter painter(viewport());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(event->rect(), QBrush(m_backgroundColor));
    if (!m_scaledPicture.isNull())
        painter.drawPixmap(0, 0, m_scaledPicture);
}
