#include "slidingstackedwidget.h"

#include <QParallelAnimationGroup>
#include <QPropertyAnimation>

SlidingStackedWidget::SlidingStackedWidget(QWidget *parent)
    : QStackedWidget(parent)
{
}

void SlidingStackedWidget::slideInNext()
{
    if (m_wrap || currentIndex() < count() - 1)
        slideInIndex(currentIndex() + 1);
}

void SlidingStackedWidget::slideInPrev()
{
    if (m_wrap || currentIndex() > 0)
        slideInIndex(currentIndex() - 1);
}

void SlidingStackedWidget::slideInIndex(int index, SlideDirection direction)
{
    if (count() == 0)
        return;
    if (index > count() - 1) {
        direction = m_vertical ? TopToBottom : RightToLeft;
        index = index % count();
    } else if (index < 0) {
        direction = m_vertical ? BottomToTop : LeftToRight;
        index = (index + count()) % count();
    }
    slideInWgt(widget(index), direction);
}

void SlidingStackedWidget::slideInWgt(QWidget *newWidget, SlideDirection direction)
{
    if (m_active || !newWidget || newWidget == currentWidget())
        return;
    m_now = currentIndex();
    m_next = indexOf(newWidget);
    if (!m_useAnimations) {
        setCurrentIndex(m_next);
        m_active = false;
        emit animationFinished();
        return;
    }
    m_active = true;
    const int frameWidth = frameRect().width();
    const int frameHeight = frameRect().height();
    newWidget->setGeometry(0, 0, frameWidth, frameHeight);
    if (direction == Automatic) {
        if (m_next > m_now)
            direction = m_vertical ? TopToBottom : RightToLeft;
        else
            direction = m_vertical ? BottomToTop : LeftToRight;
    }
    QPoint offset;
    switch (direction) {
    case LeftToRight:
        offset = QPoint(frameWidth, 0);
        break;
    case RightToLeft:
        offset = QPoint(-frameWidth, 0);
        break;
    case TopToBottom:
        offset = QPoint(0, frameHeight);
        break;
    default:
        offset = QPoint(0, -frameHeight);
        break;
    }
    QWidget *current = widget(m_now);
    const QPoint currentPosition = current->pos();
    const QPoint nextPosition = newWidget->pos();
    m_savedPosition = currentPosition;
    newWidget->move(nextPosition - offset);
    newWidget->show();
    newWidget->raise();

    auto *leaving = new QPropertyAnimation(current, "pos");
    leaving->setDuration(m_duration);
    leaving->setEasingCurve(m_easing);
    leaving->setStartValue(currentPosition);
    leaving->setEndValue(currentPosition + offset);
    auto *entering = new QPropertyAnimation(newWidget, "pos");
    entering->setDuration(m_duration);
    entering->setEasingCurve(m_easing);
    entering->setStartValue(nextPosition - offset);
    entering->setEndValue(nextPosition);
    m_animationGroup = new QParallelAnimationGroup(this);
    m_animationGroup->addAnimation(leaving);
    m_animationGroup->addAnimation(entering);
    connect(m_animationGroup, &QParallelAnimationGroup::finished, this, &SlidingStackedWidget::OnAnimationDone);
    m_animationGroup->start();
}

void SlidingStackedWidget::OnAnimationDone()
{
    m_animationGroup->deleteLater();
    m_animationGroup = nullptr;
    setCurrentIndex(m_next);
    QWidget *old = widget(m_now);
    old->hide();
    old->move(m_savedPosition);
    m_active = false;
    emit animationFinished();
}
