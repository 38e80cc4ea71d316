#pragma once

#include <QImage>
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
    virtual QRectF ContentBox(int page) = 0;
    virtual int ImageCount(int page) const = 0;
    virtual RenderResult Render(int worker, const RenderRequest &request) = 0;
};

} // namespace Zedodi
