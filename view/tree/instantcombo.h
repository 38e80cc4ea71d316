#pragma once

#include "nolu_view_global.h"

#include <QComboBox>

class QShowEvent;

// A combo box that can open its list by itself shortly after it is shown, so that a cell editor
// made of it needs no further click.
class NOLU_VIEW_EXPORT InstantCombo : public QComboBox
{
    Q_OBJECT

public:
    InstantCombo(QWidget *parent, bool popupOnShow);

protected slots:
    void ExecPopup();

protected:
    void showEvent(QShowEvent *event) override;

private:
    const bool popupOnShow;
};
