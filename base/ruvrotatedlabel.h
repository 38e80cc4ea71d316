#pragma once

#include "nolu_base_global.h"

#include <QLabel>

// A label whose text reads upwards.
class NOLU_BASE_EXPORT RuvRotatedLabel : public QLabel
{
    Q_OBJECT
public:
    explicit RuvRotatedLabel(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
