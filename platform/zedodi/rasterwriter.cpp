#include "rasterwriter.h"

#include "newfile.h"

#include <tiffio.h>

#include <QFileInfo>
#include <QImageWriter>
#include <QTemporaryFile>

#include <cstring>
#include <unistd.h>
#include <vector>

namespace Zedodi {

namespace {

// The largest page PNG and JPEG compose whole.
const qint64 kMaxComposedBytes = qint64(1) << 30;

QString TemporaryPattern(const QString &target)
{
    return QFileInfo(target).absolutePath() + QStringLiteral("/.raster-XXXXXX");
}

class TiffWriter : public RasterWriter
{
public:
    explicit TiffWriter(const QString &target) : RasterWriter(target), m_file(TemporaryPattern(target)) {}
    ~TiffWriter() override
    {
        if (m_tiff)
            TIFFClose(m_tiff);
    }

    bool Begin(const QSize &size, double dpi) override
    {
        if (!m_file.open()) {
            m_error = QStringLiteral("cannot write beside '%1'").arg(m_target);
            return false;
        }
        TIFFSetWarningHandler(nullptr);
        // libtiff closes the descriptor it is given; the temporary file keeps its own.
        const int fd = ::dup(m_file.handle());
        m_tiff = fd < 0 ? nullptr : TIFFFdOpen(fd, QFile::encodeName(m_file.fileName()).constData(), "w");
        if (!m_tiff) {
            if (fd >= 0)
                ::close(fd);
            m_error = QStringLiteral("cannot start the TIFF file");
            return false;
        }
        m_size = size;
        TIFFSetField(m_tiff, TIFFTAG_IMAGEWIDTH, uint32_t(size.width()));
        TIFFSetField(m_tiff, TIFFTAG_IMAGELENGTH, uint32_t(size.height()));
        TIFFSetField(m_tiff, TIFFTAG_BITSPERSAMPLE, uint16_t(8));
        TIFFSetField(m_tiff, TIFFTAG_SAMPLESPERPIXEL, uint16_t(3));
        TIFFSetField(m_tiff, TIFFTAG_PHOTOMETRIC, uint16_t(PHOTOMETRIC_RGB));
        TIFFSetField(m_tiff, TIFFTAG_PLANARCONFIG, uint16_t(PLANARCONFIG_CONTIG));
        TIFFSetField(m_tiff, TIFFTAG_COMPRESSION, uint16_t(COMPRESSION_ADOBE_DEFLATE));
        TIFFSetField(m_tiff, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(m_tiff, 0));
        TIFFSetField(m_tiff, TIFFTAG_RESOLUTIONUNIT, uint16_t(RESUNIT_INCH));
        TIFFSetField(m_tiff, TIFFTAG_XRESOLUTION, float(dpi));
        TIFFSetField(m_tiff, TIFFTAG_YRESOLUTION, float(dpi));
        m_row.resize(size_t(size.width()) * 3);
        return true;
    }

    bool WriteBand(const QImage &band) override
    {
        for (int y = 0; y < band.height(); ++y) {
            const QRgb *from = reinterpret_cast<const QRgb *>(band.constScanLine(y));
            for (int x = 0; x < m_size.width(); ++x) {
                m_row[size_t(x) * 3] = uchar(qRed(from[x]));
                m_row[size_t(x) * 3 + 1] = uchar(qGreen(from[x]));
                m_row[size_t(x) * 3 + 2] = uchar(qBlue(from[x]));
            }
            if (TIFFWriteScanline(m_tiff, m_row.data(), uint32_t(m_nextRow++), 0) < 0) {
                m_error = QStringLiteral("cannot write the TIFF file");
                return false;
            }
        }
        return true;
    }

    bool Finish() override
    {
        const bool flushed = TIFFFlush(m_tiff) == 1;
        TIFFClose(m_tiff);
        m_tiff = nullptr;
        if (!flushed || m_nextRow != m_size.height() || !m_file.flush()) {
            m_error = QStringLiteral("cannot write the TIFF file");
            return false;
        }
        return PublishNewFile(m_file.fileName(), m_target, &m_error);
    }

private:
    QTemporaryFile m_file;
    TIFF *m_tiff = nullptr;
    QSize m_size;
    int m_nextRow = 0;
    std::vector<uchar> m_row;
};

class ComposingWriter : public RasterWriter
{
public:
    ComposingWriter(const QString &target, const char *format) : RasterWriter(target), m_format(format) {}

    bool Begin(const QSize &size, double dpi) override
    {
        if (qint64(size.width()) * size.height() * 4 > kMaxComposedBytes
            || (m_page = QImage(size, QImage::Format_RGB32)).isNull()) {
            m_error = QStringLiteral("Not enough memory!");
            return false;
        }
        const int dotsPerMetre = qRound(dpi / 0.0254);
        m_page.setDotsPerMeterX(dotsPerMetre);
        m_page.setDotsPerMeterY(dotsPerMetre);
        return true;
    }

    bool WriteBand(const QImage &band) override
    {
        for (int y = 0; y < band.height() && m_nextRow < m_page.height(); ++y, ++m_nextRow)
            std::memcpy(m_page.scanLine(m_nextRow), band.constScanLine(y), size_t(m_page.width()) * 4);
        return true;
    }

    bool Finish() override
    {
        QTemporaryFile file(TemporaryPattern(m_target));
        if (!file.open()) {
            m_error = QStringLiteral("cannot write beside '%1'").arg(m_target);
            return false;
        }
        QImageWriter writer(&file, m_format);
        if (!writer.write(m_page) || !file.flush()) {
            m_error = writer.errorString();
            return false;
        }
        return PublishNewFile(file.fileName(), m_target, &m_error);
    }

private:
    QByteArray m_format;
    QImage m_page;
    int m_nextRow = 0;
};

} // namespace

std::unique_ptr<RasterWriter> RasterWriter::Create(VAD_DOCTYPE type, const QString &target)
{
    switch (type) {
    case VAD_DOC_TIF:
        return std::unique_ptr<RasterWriter>(new TiffWriter(target));
    case VAD_DOC_PNG:
        return std::unique_ptr<RasterWriter>(new ComposingWriter(target, "png"));
    case VAD_DOC_JPG:
        return std::unique_ptr<RasterWriter>(new ComposingWriter(target, "jpeg"));
    default:
        return nullptr;
    }
}

} // namespace Zedodi
