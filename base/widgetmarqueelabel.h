#pragma once

#include "nolu_base_global.h"

#include <QLabel>
#include <QTimer>

// A label whose text scrolls across it.
class NOLU_BASE_EXPORT WidgetMarqueeLabel : public QLabel
{
    Q_OBJECT
public:
    explicit WidgetMarqueeLabel(QWidget *parent = nullptr);

    int getSpeed() const { return m_speed; }
    void setAlignment(Qt::Alignment alignment);
    void show();
    int xPosition() const { return m_px; }
    int yPosition() const { return m_py; }
    int textLength() const { return m_textLength; }

public slots:
    void setSpeed(int speed);
    void setDirection(int direction);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void updateCoordinates();

private slots:
    void refreshLabel();

private:
    int m_px = 0;
    int m_py = 15;
    QTimer m_timer;
    int m_alignment = Qt::AlignCenter;
    int m_speed = 2;
    int m_direction = -1;
    int m_fontPointSize = 10;
    int m_textLength = 0;
};
