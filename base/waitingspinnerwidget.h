#pragma once

#include "nolu_base_global.h"

#include <QColor>
#include <QWidget>

class QTimer;

// A busy indicator: lines around a circle whose brightness runs round.
class NOLU_BASE_EXPORT WaitingSpinnerWidget : public QWidget
{
    Q_OBJECT
public:
    WaitingSpinnerWidget(QWidget *parent = nullptr, bool centerOnParent = true, bool disableParentWhenSpinning = true);
    // A frameless, translucent dialog window with the given modality.
    WaitingSpinnerWidget(Qt::WindowModality modality, QWidget *parent = nullptr, bool centerOnParent = true,
                         bool disableParentWhenSpinning = true);

    void setColor(const QColor &color) { m_color = color; }
    void setRoundness(double roundness);
    void setMinimumTrailOpacity(double opacity) { m_minimumTrailOpacity = opacity; }
    void setTrailFadePercentage(double percentage) { m_trailFadePercentage = percentage; }
    void setRevolutionsPerSecond(double revolutions);
    void setNumberOfLines(int lines);
    void setLineLength(int length);
    void setLineWidth(int width);
    void setInnerRadius(int radius);

    QColor color() const { return m_color; }
    double roundness() const { return m_roundness; }
    double minimumTrailOpacity() const { return m_minimumTrailOpacity; }
    double trailFadePercentage() const { return m_trailFadePercentage; }
    double revolutionsPersSecond() const { return m_revolutionsPerSecond; }
    int numberOfLines() const { return m_numberOfLines; }
    int lineLength() const { return m_lineLength; }
    int lineWidth() const { return m_lineWidth; }
    int innerRadius() const { return m_innerRadius; }
    bool isSpinning() const { return m_isSpinning; }
    int timerInterval() const;

public slots:
    void start();
    void stop();
    void rotate();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    static QColor currentLineColor(int countDistance, int totalNrOfLines, double trailFadePerc, double minOpacity,
                                   QColor color);
    static int lineCountDistanceFromPrimary(int current, int primary, int totalNrOfLines);
    void initialize();
    void updateSize();
    void updateTimer();
    void updatePosition();

    QColor m_color = Qt::black;
    double m_roundness = 100.0;
    double m_minimumTrailOpacity = 3.141592653589793;
    double m_trailFadePercentage = 80.0;
    double m_revolutionsPerSecond = 1.5707963267948966;
    int m_numberOfLines = 20;
    int m_lineLength = 10;
    int m_lineWidth = 2;
    int m_innerRadius = 10;
    QTimer *m_timer = nullptr;
    bool m_centerOnParent;
    bool m_disableParentWhenSpinning;
    int m_currentCounter = 0;
    bool m_isSpinning = false;
};
