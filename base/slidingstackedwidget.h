#pragma once

#include "nolu_base_global.h"

#include <QEasingCurve>
#include <QPoint>
#include <QStackedWidget>

class QParallelAnimationGroup;

// A stacked widget that slides between its pages.
class NOLU_BASE_EXPORT SlidingStackedWidget : public QStackedWidget
{
    Q_OBJECT
public:
    enum SlideDirection { LeftToRight = 0, RightToLeft = 1, TopToBottom = 2, BottomToTop = 3, Automatic = 4 };

    explicit SlidingStackedWidget(QWidget *parent = nullptr);

    void setUseAnimations(bool use) { m_useAnimations = use; }
    void setDuration(int milliseconds) { m_duration = milliseconds; }
    void setAnimation(QEasingCurve::Type type) { m_easing = type; }
    void setVerticalMode(bool vertical) { m_vertical = vertical; }
    void setWrap(bool wrap) { m_wrap = wrap; }
    bool isSliding() const { return m_active; }

    void slideInNext();
    void slideInPrev();
    void slideInIndex(int index, SlideDirection direction = Automatic);

signals:
    void animationFinished();

protected:
    void slideInWgt(QWidget *widget, SlideDirection direction = Automatic);

protected slots:
    void OnAnimationDone();

private:
    bool m_useAnimations = false;
    int m_duration = 500;
    QEasingCurve::Type m_easing = QEasingCurve::Linear;
    bool m_vertical = false;
    int m_now = 0;
    int m_next = 0;
    bool m_wrap = false;
    QPoint m_savedPosition;
    bool m_active = false;
    QParallelAnimationGroup *m_animationGroup = nullptr;
};
