#include "tiffreader.h"

#include <QFile>

#include <tiffio.h>

#include <memory>

namespace Zedodi {

namespace {

struct TiffCloser
{
    void operator()(TIFF *tiff) const { TIFFClose(tiff); }
};

// The decoded page is held twice (libtiff's raster and the image), four bytes a pixel: a sheet of
// A0 scanned at 400 dpi still fits, a damaged header asking for gigabytes does not.
constexpr uint32_t MaxSide = 65535;
constexpr uint64_t MaxPixels = uint64_t(256) * 1024 * 1024;
// Higher resolutions are damage; the page then gets the usual 96 dpi.
constexpr double MaxDotsPerMetre = 1.0e8;

int DotsPerMetre(float value, uint16_t unit)
{
    double dotsPerMetre = 0.0;
    if (unit == RESUNIT_CENTIMETER)
        dotsPerMetre = double(value) * 100.0;
    else if (unit == RESUNIT_INCH)
        dotsPerMetre = double(value) / 0.0254;
    // Written so that NaN fails too.
    if (!(dotsPerMetre >= 1.0 && dotsPerMetre <= MaxDotsPerMetre))
        return 0;
    return qRound(dotsPerMetre);
}

} // namespace

QImage TiffReader::Read(const QString &path, QString *error)
{
    TIFFSetWarningHandler(nullptr);
    std::unique_ptr<TIFF, TiffCloser> tiff(TIFFOpen(QFile::encodeName(path).constData(), "r"));
    if (!tiff) {
        *error = QStringLiteral("cannot open the TIFF file");
        return QImage();
    }
    uint32_t width = 0, height = 0;
    TIFFGetField(tiff.get(), TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(tiff.get(), TIFFTAG_IMAGELENGTH, &height);
    if (width == 0 || height == 0) {
        *error = QStringLiteral("the TIFF file has no image");
        return QImage();
    }
    if (width > MaxSide || height > MaxSide || uint64_t(width) * height > MaxPixels) {
        // Reported as the kit reports every allocation it cannot make.
        *error = QStringLiteral("Not enough memory!");
        return QImage();
    }
    QImage image(int(width), int(height), QImage::Format_ARGB32);
    if (image.isNull()) {
        *error = QStringLiteral("Not enough memory!");
        return QImage();
    }
    std::unique_ptr<uint32_t[]> raster(new (std::nothrow) uint32_t[size_t(width) * height]);
    if (!raster) {
        *error = QStringLiteral("Not enough memory!");
        return QImage();
    }
    if (!TIFFReadRGBAImageOriented(tiff.get(), width, height, raster.get(), ORIENTATION_TOPLEFT, 0)) {
        *error = QStringLiteral("cannot decode the TIFF file");
        return QImage();
    }
    for (uint32_t y = 0; y < height; ++y) {
        QRgb *row = reinterpret_cast<QRgb *>(image.scanLine(int(y)));
        const uint32_t *src = raster.get() + size_t(y) * width;
        for (uint32_t x = 0; x < width; ++x) {
            const uint32_t p = src[x];
            row[x] = qRgba(int(TIFFGetR(p)), int(TIFFGetG(p)), int(TIFFGetB(p)), int(TIFFGetA(p)));
        }
    }
    float xres = 0.0f, yres = 0.0f;
    uint16_t unit = RESUNIT_INCH;
    TIFFGetField(tiff.get(), TIFFTAG_XRESOLUTION, &xres);
    TIFFGetField(tiff.get(), TIFFTAG_YRESOLUTION, &yres);
    TIFFGetFieldDefaulted(tiff.get(), TIFFTAG_RESOLUTIONUNIT, &unit);
    const int dpmX = DotsPerMetre(xres, unit);
    const int dpmY = DotsPerMetre(yres, unit);
    if (dpmX > 0 && dpmY > 0) {
        image.setDotsPerMeterX(dpmX);
        image.setDotsPerMeterY(dpmY);
    } else {
        image.setDotsPerMeterX(qRound(96 / 0.0254));
        image.setDotsPerMeterY(qRound(96 / 0.0254));
    }
    return image;
}

} // namespace Zedodi
