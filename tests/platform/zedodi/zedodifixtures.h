#pragma once

#include "zedodi.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QVector>

#include <atomic>
#include <mutex>
#include <vector>

namespace ZedodiTest {

// Where the fixtures put their marks, in millimetres from the page's top-left corner.
const QRectF kRedBoxMm(30.0, 40.0, 60.0, 25.0);
const QPointF kTextBaselineMm(20.0, 150.0);
const char kTextLine[] = "HELLO WORLD";

// A4 portrait with a red box and (withText) one text line; with withA3, a second page in A3 landscape.
QString WritePdf(const QString &path, bool withA3, bool withText = true);
// count A4 pages, each with the text line of WritePdf and nothing else.
QString WriteTextPagesPdf(const QString &path, int count);
// A PDF whose security handler refuses the empty password.
QString WriteLockedPdf(const QString &path);
// One A4 page with the optional content layers "Walls" (shown) and, below it, "Doors" (hidden).
QString WriteLayeredPdf(const QString &path);
// A picture of w x h pixels at the given dots per inch in a Qt image format ("PNG", "JPG", "BMP").
QString WritePicture(const QString &path, const char *format, int w, int h, int dpi, QColor colour);
// A 1 x 1 GIF (Qt has no GIF writer).
QString WriteGif(const QString &path);

std::basic_string<VAD_WCHAR> Wide(const QString &text);

// The page written at the resolution as a PNG file at path (which must not exist) and read back as
// ARGB; a null image when the kit refused.
QImage RenderPage(VAD_HANDLE inst, int page, double dpi, const QString &path);

// One line of the narrow text: the character and its box (left, bottom as x, y; right, top).
struct TextLine
{
    QChar ch;
    QRectF box;
};
QVector<TextLine> NarrowText(VAD_HANDLE inst, int page);

// Collects what the kit reports through its callbacks; thread-safe.
struct Recorder
{
    struct Tile
    {
        int id;
        int left, top, right, bottom;
        void *user;
        QByteArray bits;
        int state = VAD_PAINT_TILE;
    };

    std::mutex mutex;   // guards tiles, errors and events
    std::vector<Tile> tiles;
    std::vector<QByteArray> errors;
    std::vector<int> events;   // paint states and tile ids in arrival order
    std::atomic<int> done{0};
    std::atomic<int> pageDone{0};
    std::atomic<int> afterCleanup{0};
    std::atomic<bool> cleanedUp{false};

    void Install(VAD_HANDLE inst, int window);
    void Clear();
    std::vector<Tile> Tiles();
};

} // namespace ZedodiTest
