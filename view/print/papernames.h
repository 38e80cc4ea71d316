#pragma once

#include "nolu_view_global.h"

#include <QString>

// The names of the printer paper codes, as the print dialog shows them beside the print format.
namespace PaperNames
{
// The table's text of a code, empty for a code without an entry.
NOLU_VIEW_EXPORT QString PaperName(int code);
// The name with its two dimensions (and their fraction parts) changed places, for landscape.
NOLU_VIEW_EXPORT QString TurnForLandscape(const QString &name);
// "W mm x H mm" of a size in device units, each rounded halves upward.
NOLU_VIEW_EXPORT QString SizeText(double width, double height, double dpiX, double dpiY);

struct FormatInput
{
    bool autoUseDocumentFormat = false;
    bool landscape = false;
    // The paper code of the printer's settings; absent without settings or without a code.
    bool hasPaperCode = false;
    int paperCode = -1;
    double dPaperWidth = 0;
    double dPaperHeight = 0;
    double dPhysicalWidth = 0;
    double dPhysicalHeight = 0;
    double dDpiX = 1;
    double dDpiY = 1;
};

// The label's text; paperSize takes the printer's code unless the document's format is used.
NOLU_VIEW_EXPORT QString PrintFormatLabel(const FormatInput &input, int &paperSize);
}
