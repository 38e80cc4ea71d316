#pragma once

#include "nolu_base_global.h"

#include <QIcon>
#include <QString>
#include <QWidget>

// One sector of a pie menu: a text and an icon with a share (weight) of the circle.
class NOLU_BASE_EXPORT QtPieItem : public QWidget
{
    Q_OBJECT
public:
    enum ItemType { Item = 0, Menu = 1, Action = 2 };

    QtPieItem(const QIcon &icon, const QString &text, unsigned int weight, QWidget *parent = nullptr);
    QtPieItem(const QString &text, unsigned int weight, QWidget *parent = nullptr);

    QString text() const { return m_text; }
    // Plain text only: tags are removed, line and paragraph breaks become blanks.
    void setText(const QString &text);
    QIcon icon() const { return m_icon; }
    void setIcon(const QIcon &icon) { m_icon = icon; }
    int weight() const { return m_weight; }
    void setWeight(int weight) { m_weight = weight; }
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    virtual int type() const;

protected:
    bool event(QEvent *event) override;

private:
    QString m_text;
    QIcon m_icon;
    bool m_enabled = true;
    int m_weight;
};
