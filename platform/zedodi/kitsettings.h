#pragma once

#include <QtGlobal>

namespace Zedodi {

// The kit's settings, read when a document is opened.
struct KitSettings
{
    // Decoded TIFF pixels one instance holds at once.
    qint64 tiffMemoryBytes = qint64(256) << 20;
    // How long a PostScript conversion may take before the document is shown without page text.
    int postScriptTimeoutSeconds = 300;

    static KitSettings Load();
};

} // namespace Zedodi
