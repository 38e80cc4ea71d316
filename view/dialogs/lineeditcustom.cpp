#include "lineeditcustom.h"

LineEditCustom::LineEditCustom(QWidget *parent) : QLineEdit(parent)
{
}

void LineEditCustom::SelectAll()
{
    selectAll();
}
