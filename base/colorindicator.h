#pragma once

#include "nolu_base_global.h"

#include <QColor>

class QLabel;

// Paints a colour swatch over white into the label, or a red diagonal for "no colour".
NOLU_BASE_EXPORT void DrawColorIndicator(QLabel &label, QColor color, unsigned char alpha, bool hasColor);
