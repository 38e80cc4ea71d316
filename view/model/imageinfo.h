#pragma once

// Resolution, scale and size of a picture document.
struct ImageInfo
{
    double minResolution = 0.001;
    // Dots per inch.
    double resolutionX = 0.001;
    double resolutionY = 0.001;
    double scaleX = 1.0;
    double scaleY = 1.0;
    // Pixels.
    unsigned width = 0;
    unsigned height = 0;
};
