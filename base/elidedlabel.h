#pragma once

#include "nolu_base_global.h"

#include <QColor>
#include <QFrame>

// Shows its text over as many lines as fit and elides the rest on the last one.
class NOLU_BASE_EXPORT ElidedLabel : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(bool isElided READ isElided)
public:
    explicit ElidedLabel(const QString &text, QWidget *parent = nullptr);
    explicit ElidedLabel(QWidget *parent = nullptr);

    void setText(const QString &text);
    QString text() const { return m_text; }
    void setElideMode(Qt::TextElideMode mode);
    void setFontSize(int pointSize);
    void setTextColor(const QColor &color);
    bool isElided() const { return m_elided; }

signals:
    void elisionChanged(bool elided);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_textColor;
    int m_fontSize = -1;
    Qt::TextElideMode m_elideMode = Qt::ElideRight;
    bool m_elided = false;
    QString m_text;
};
