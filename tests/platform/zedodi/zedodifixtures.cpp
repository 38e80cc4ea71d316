#include "zedodifixtures.h"

#include <QFile>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace ZedodiTest {

namespace {

// Device units of the PDF writer: 0.1 mm.
const int kWriterDpi = 254;

int Units(double mm)
{
    return qRound(mm * 10.0);
}

void PaintHandler(VAD_HANDLE inst, int, void *user, VAD_PAINTING state, int left, int top, int right, int bottom,
                  int tileId, const unsigned char *bits)
{
    auto *recorder = static_cast<Recorder *>(user);
    (void)inst;
    if (!recorder)
        return;
    if (recorder->cleanedUp)
        ++recorder->afterCleanup;
    std::lock_guard<std::mutex> lock(recorder->mutex);
    if (state == VAD_PAINT_DONE) {
        recorder->events.push_back(-2);
        ++recorder->done;
        return;
    }
    Recorder::Tile tile{tileId, left, top, right, bottom, user, QByteArray(), state};
    if (bits)
        tile.bits = QByteArray(reinterpret_cast<const char *>(bits), (right - left + 1) * (bottom - top + 1) * 4);
    recorder->tiles.push_back(tile);
    recorder->events.push_back(tileId);
}

void StateHandler(VAD_HANDLE, int, void *user, int state)
{
    auto *recorder = static_cast<Recorder *>(user);
    if (recorder->cleanedUp)
        ++recorder->afterCleanup;
    if (state == VAD_STATE_PAGE_DONE)
        ++recorder->pageDone;
}

void ErrorHandler(VAD_HANDLE, int, void *user, int, int, int, int, const char *text)
{
    auto *recorder = static_cast<Recorder *>(user);
    if (recorder->cleanedUp)
        ++recorder->afterCleanup;
    std::lock_guard<std::mutex> lock(recorder->mutex);
    recorder->errors.push_back(QByteArray(text));
}

// Objects are numbered from 1 in list order; the catalog comes first.
QString WriteRawPdf(const QString &path, const QList<QByteArray> &objects, const QByteArray &trailerExtra)
{
    QByteArray pdf = "%PDF-1.5\n";
    QList<int> offsets;
    for (int i = 0; i < objects.size(); ++i) {
        offsets << pdf.size();
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects.at(i) + "\nendobj\n";
    }
    const int xref = pdf.size();
    pdf += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (int offset : offsets)
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) + " /Root 1 0 R" + trailerExtra + " >>\n";
    pdf += "startxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size())
        return QString();
    return path;
}

} // namespace

QString WritePdf(const QString &path, bool withA3, bool withText)
{
    QPdfWriter writer(path);
    writer.setResolution(kWriterDpi);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&writer);
    painter.fillRect(QRect(Units(kRedBoxMm.x()), Units(kRedBoxMm.y()), Units(kRedBoxMm.width()),
                           Units(kRedBoxMm.height())),
                     Qt::red);
    if (withText) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(Units(8.0));
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPoint(Units(kTextBaselineMm.x()), Units(kTextBaselineMm.y())), QString::fromLatin1(kTextLine));
    }
    if (withA3) {
        writer.setPageSize(QPageSize(QPageSize::A3));
        writer.setPageOrientation(QPageLayout::Landscape);
        writer.newPage();
        painter.fillRect(QRect(Units(10), Units(10), Units(20), Units(20)), Qt::blue);
    }
    painter.end();
    return path;
}

QString WriteTextPagesPdf(const QString &path, int count)
{
    QPdfWriter writer(path);
    writer.setResolution(kWriterDpi);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&writer);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(Units(8.0));
    painter.setFont(font);
    painter.setPen(Qt::black);
    for (int page = 0; page < count; ++page) {
        if (page > 0)
            writer.newPage();
        painter.drawText(QPoint(Units(kTextBaselineMm.x()), Units(kTextBaselineMm.y())), QString::fromLatin1(kTextLine));
    }
    painter.end();
    return path;
}

QString WriteLockedPdf(const QString &path)
{
    const QByteArray filler = QByteArray(32, 'Z').toHex();
    return WriteRawPdf(path,
                       {"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] >>",
                        "<< /Filter /Standard /V 1 /R 2 /O <" + filler + "> /U <" + filler + "> /P -4 >>"},
                       " /Encrypt 4 0 R /ID [<00112233445566778899aabbccddeeff><00112233445566778899aabbccddeeff>]");
}

QString WriteLayeredPdf(const QString &path)
{
    return WriteRawPdf(path,
                       {"<< /Type /Catalog /Pages 2 0 R /OCProperties << /OCGs [4 0 R 5 0 R] "
                        "/D << /Order [4 0 R [5 0 R]] /OFF [5 0 R] >> >> >>",
                        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] >>",
                        "<< /Type /OCG /Name (Walls) >>", "<< /Type /OCG /Name (Doors) >>"},
                       QByteArray());
}

QString WritePicture(const QString &path, const char *format, int w, int h, int dpi, QColor colour)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    return image.save(path, format) ? path : QString();
}

QString WriteGif(const QString &path)
{
    static const unsigned char gif[] = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x01, 0x00, 0x01, 0x00, 0x80, 0x00,
                                        0x00, 0xff, 0x00, 0x00, 0x00, 0x00, 0x00, 0x2c, 0x00, 0x00, 0x00, 0x00,
                                        0x01, 0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3b};
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(reinterpret_cast<const char *>(gif), sizeof(gif));
    return path;
}

std::basic_string<VAD_WCHAR> Wide(const QString &text)
{
    return std::basic_string<VAD_WCHAR>(reinterpret_cast<const VAD_WCHAR *>(text.utf16()), size_t(text.size()));
}

QImage RenderPage(VAD_HANDLE inst, int page, double dpi, const QString &path)
{
    const int writer = 0x7fff;
    if (vgCreateWriterW(inst, writer, Wide(path).c_str(), VAD_DOC_PNG) != 0)
        return QImage();
    const int rc = vgWritePageRaster(inst, writer, page, 0, 0, 0, 0, 0, dpi, 0, 0, 0, 0, 0, 1, 0);
    vgRemoveWriter(inst, writer);
    return rc == 0 ? QImage(path).convertToFormat(QImage::Format_ARGB32) : QImage();
}

QVector<TextLine> NarrowText(VAD_HANDLE inst, int page)
{
    int len = 0;
    vgGetTextUnicode(inst, page, &len, nullptr, 0, 0.5, 0, 0, 10000, 10000, 1);
    std::vector<VAD_WCHAR> buffer(size_t(len) + 1);
    if (vgGetTextUnicode(inst, page, &len, buffer.data(), 0, 0.5, 0, 0, 10000, 10000, 1) != 0)
        return {};
    QVector<TextLine> lines;
    for (const QByteArray &line : QByteArray(reinterpret_cast<const char *>(buffer.data())).split('\n')) {
        const QList<QByteArray> f = line.split(' ');
        if (f.size() >= 5)
            lines << TextLine{QChar(f.at(0).toUShort(nullptr, 16)),
                              QRectF(QPointF(f.at(1).toDouble(), f.at(2).toDouble()),
                                     QPointF(f.at(3).toDouble(), f.at(4).toDouble()))};
    }
    return lines;
}

void Recorder::Install(VAD_HANDLE inst, int window)
{
    vgSetPaintHandler(inst, window, this, PaintHandler);
    vgSetStateHandler(inst, 0, this, StateHandler);
    vgSetErrorHandler(inst, 0, this, ErrorHandler);
}

void Recorder::Clear()
{
    std::lock_guard<std::mutex> lock(mutex);
    tiles.clear();
    errors.clear();
    events.clear();
    done = 0;
    pageDone = 0;
}

std::vector<Recorder::Tile> Recorder::Tiles()
{
    std::lock_guard<std::mutex> lock(mutex);
    return tiles;
}

} // namespace ZedodiTest
