#pragma once

#include <QDateTime>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QVector>

#include <atomic>
#include <functional>

namespace Zedodi {

// One character of a page with its box in millimetres (left, bottom, right, top; y up).
struct PageChar
{
    QChar ch;
    QRectF box;            // x = left, y = bottom, width, height
    bool spaceAfter = false;
    bool lineEnd = false;
};

// One entry of a document's outline: ids from 1 in document order, parent 0 at the top level, the
// target page and its vertical position in millimetres from the page's lower edge.
struct OutlineEntry
{
    int id = 0;
    int parent = 0;
    int page = 1;
    double y = 0.0;
    QString title;
};

struct DocumentProperties
{
    QString title;
    QString author;
    QString subject;
    QString keywords;
    QString creator;
    QString producer;
    QDateTime created;
    QDateTime modified;
    QVector<OutlineEntry> outline;
};

// Answers whether a running render should give up.
using AbortCheck = std::function<bool()>;

struct RenderRequest
{
    int page = 1;
    double pixelsPerMmX = 96.0 / 25.4;
    double pixelsPerMmY = 96.0 / 25.4;
    QRect pixels;                   // part of the unrotated page rendering at this scale
    bool antialiasing = true;
    unsigned int background = 0xffffffffu;   // ARGB behind pictures
    AbortCheck abort;
};

// Result of a render: opaque non-premultiplied ARGB pixels of request.pixels clipped to the page.
struct RenderResult
{
    QRect pixels;
    QImage image;
    bool outOfMemory = false;
};

// Starts a render of a page of the size: result->pixels becomes the requested pixels clipped to the
// page, *canvas an image of them filled with the colour (ARGB). False when there is nothing to draw or
// no memory for the canvas (then result->outOfMemory is set).
bool BeginCanvas(const RenderRequest &request, const QSizeF &pageMm, unsigned int colour, RenderResult *result,
                 QImage *canvas);

// A format back end. Page queries may come from any thread and are serialised by the back end; Render
// is called by render worker number `worker` only, so a back end may keep one renderer per worker.
class DocumentBackend
{
public:
    virtual ~DocumentBackend() = default;

    virtual bool Open(const QString &path, int workers, QString *error) = 0;
    virtual bool IsLocked() const { return false; }
    virtual int PageCount() const = 0;
    virtual QSizeF PageSizeMm(int page) const = 0;
    virtual QVector<PageChar> PageText(int page, const AbortCheck &abort) = 0;
    // The "Layer:" lines of the page info; false when the document's layers cannot be read.
    virtual bool LayerLines(QStringList *lines)
    {
        lines->clear();
        return true;
    }
    // Shows or hides the layer with the id of the layer lines. Called only for ids that LayerLines
    // listed, so that only a layer tree known to be sound is ever built outside its guard.
    virtual bool SetLayerVisible(int, bool) { return false; }
    virtual DocumentProperties Properties() { return DocumentProperties(); }
    virtual QRectF ContentBox(int page) = 0;
    virtual int ImageCount(int page) const = 0;
    virtual RenderResult Render(int worker, const RenderRequest &request) = 0;
    // The snap point of a vector format: the nearest vertex within the radius (page millimetres), else
    // the point itself. False when the format has no vertices, so that the kit searches the pixels.
    virtual bool SnapPoint(int, const QPointF &, double, QPointF *) { return false; }
    // Work a page needs before its text and pixels can be read (a conversion), waited for while
    // reporting progress in percent; false when given up on abort.
    virtual bool Prepare(const AbortCheck &, const std::function<void(int)> &) { return true; }
    // Stops such work at once (kills a child process); a later Prepare may start it again.
    virtual void StopWork() {}
    // Plots answer the media rotation questions; every other format answers -1.
    virtual bool IsPlot() const { return false; }
};

} // namespace Zedodi
