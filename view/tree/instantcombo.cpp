#include "instantcombo.h"

#include <QTimer>

namespace {

// Lets the editor settle in its cell before the list opens.
constexpr int PopupDelay = 200;
constexpr int VisibleItems = 20;

} // namespace

InstantCombo::InstantCombo(QWidget *parent, bool popupOnShow)
    : QComboBox(parent)
    , popupOnShow(popupOnShow)
{
    setMaxVisibleItems(VisibleItems);
}

// An editor closed before the delay has passed opens no list of its own.
void InstantCombo::ExecPopup()
{
    if (isVisible())
        showPopup();
}

void InstantCombo::showEvent(QShowEvent *event)
{
    QComboBox::showEvent(event);
    if (popupOnShow)
        QTimer::singleShot(PopupDelay, this, &InstantCombo::ExecPopup);
}
