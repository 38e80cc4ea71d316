#pragma once

#include "nolu_view_global.h"

#include <QString>

// Reads a picture's resolution from its file header without decoding the picture: PNG (pHYs),
// JPEG (JFIF), BMP and TIFF. Other formats and files without the information give false.
class NOLU_VIEW_EXPORT ImageResolution
{
public:
    // Dots per inch in each direction; false leaves both untouched.
    static bool Read(const QString &file, double &dpiX, double &dpiY);
};
