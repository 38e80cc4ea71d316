#include "pdfbackend.h"

#include "guardedchild.h"

#include <poppler-optcontent.h>
#include <poppler-qt5.h>

#include "dozmessagelogger.h"

#include <QDataStream>
#include <QFileInfo>
#include <QMutexLocker>
#include <QtMath>

#include <mutex>
#include <new>

namespace Zedodi {

namespace {

const double kMmPerPoint = 25.4 / 72.0;
// The content box is measured on a coarse render.
const double kContentBoxDpi = 36.0;

bool ShouldAbort(const QVariant &payload)
{
    const auto *abort = reinterpret_cast<const AbortCheck *>(payload.value<quintptr>());
    return abort && *abort && (*abort)();
}

void CollectLayers(QAbstractItemModel *model, const QModelIndex &parent, int parentId, int *nextId,
                   QStringList *lines)
{
    const int rows = model->rowCount(parent);
    for (int row = 0; row < rows; ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        const int id = (*nextId)++;
        const bool visible = model->data(index, Qt::CheckStateRole).toInt() == Qt::Checked;
        lines->append(QStringLiteral("Layer: %1 %2 %3 %4")
                          .arg(id)
                          .arg(visible ? 1 : 0)
                          .arg(parentId)
                          .arg(model->data(index, Qt::DisplayRole).toString()));
        CollectLayers(model, index, id, nextId, lines);
    }
}

// Visits the layers in the order of their ids (the order of the layer lines).
void ForEachLayer(QAbstractItemModel *model, const QModelIndex &parent, int *nextId,
                  const std::function<void(const QModelIndex &, int)> &visit)
{
    const int rows = model->rowCount(parent);
    for (int row = 0; row < rows; ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        visit(index, (*nextId)++);
        ForEachLayer(model, index, nextId, visit);
    }
}

const int kMaxOutlineDepth = 32;
const int kMaxOutlineEntries = 10000;

void CollectOutline(const QVector<Poppler::OutlineItem> &items, int parent, int depth, const QVector<QSizeF> &sizes,
                    QVector<OutlineEntry> *entries)
{
    if (depth > kMaxOutlineDepth)
        return;
    for (const Poppler::OutlineItem &item : items) {
        if (entries->size() >= kMaxOutlineEntries)
            return;
        OutlineEntry entry;
        entry.id = entries->size() + 1;
        entry.parent = parent;
        entry.title = item.name();
        const QSharedPointer<const Poppler::LinkDestination> dest = item.destination();
        if (dest && dest->pageNumber() >= 1 && dest->pageNumber() <= sizes.size()) {
            entry.page = dest->pageNumber();
            const double height = sizes.at(entry.page - 1).height();
            // Poppler gives the top as a share of the page height from the upper edge.
            entry.y = dest->isChangeTop() ? qBound(0.0, (1.0 - dest->top()) * height, height) : height;
        } else {
            entry.y = sizes.isEmpty() ? 0.0 : sizes.first().height();
        }
        entries->append(entry);
        if (item.hasChildren())
            CollectOutline(item.children(), entry.id, depth + 1, sizes, entries);
    }
}

// The layer tree of a sound document takes milliseconds and little memory.
Guard::ChildLimits layerLimits()
{
    Guard::ChildLimits limits;
    limits.extraMemoryBytes = qint64(256) << 20;
    limits.timeoutMs = 5000;
    return limits;
}

// Poppler fills process-wide colour-management state lazily on its first render; two first renders
// on different threads race on it. One small render before any worker runs fills it once.
void PrepareProcessWideState(Poppler::Document *doc)
{
    static std::once_flag once;
    std::call_once(once, [doc] {
        std::unique_ptr<Poppler::Page> page(doc->page(0));
        if (page)
            page->renderToImage(1.0, 1.0, 0, 0, 1, 1);
    });
}

// Poppler reports what it finds wrong in a file through one process-wide function, from whichever
// thread is parsing. Each call into poppler names its document for that thread, so that the message
// log says which file a message is about.
thread_local const QString *parsedDocument = nullptr;

class ParseScope
{
public:
    explicit ParseScope(const QString &path)
        : m_previous(parsedDocument)
    {
        parsedDocument = &path;
    }
    ~ParseScope() { parsedDocument = m_previous; }
    ParseScope(const ParseScope &) = delete;
    ParseScope &operator=(const ParseScope &) = delete;

private:
    const QString *m_previous;
};

void LogPopplerMessage(const QString &message, const QVariant &)
{
    const QString name = parsedDocument ? QFileInfo(*parsedDocument).fileName() : QStringLiteral("?");
    DozAddErrorMessage(QStringLiteral("PDF %1: %2").arg(name, message.trimmed()));
}

} // namespace

PdfBackend::PdfBackend()
{
    static std::once_flag once;
    std::call_once(once, [] { Poppler::setDebugErrorFunction(LogPopplerMessage, QVariant()); });
}

PdfBackend::~PdfBackend() = default;

std::unique_ptr<Poppler::Document> PdfBackend::Load(const QString &path) const
{
    std::unique_ptr<Poppler::Document> doc(Poppler::Document::load(path));
    if (doc) {
        doc->setRenderBackend(Poppler::Document::SplashBackend);
        doc->setPaperColor(Qt::white);
    }
    return doc;
}

bool PdfBackend::Open(const QString &path, int workers, QString *error)
{
    m_path = path;
    ParseScope scope(m_path);
    m_query = Load(path);
    if (!m_query) {
        *error = QStringLiteral("cannot open the PDF file");
        return false;
    }
    if (m_query->isLocked()) {
        m_locked = true;
        *error = QStringLiteral("invalid password");
        return false;
    }
    PrepareProcessWideState(m_query.get());
    const int count = m_query->numPages();
    m_pageSizes.clear();
    for (int i = 0; i < count; ++i) {
        std::unique_ptr<Poppler::Page> page(m_query->page(i));
        const QSizeF points = page ? page->pageSizeF() : QSizeF();
        m_pageSizes.append(points * kMmPerPoint);
    }
    for (int i = 0; i < workers; ++i) {
        std::unique_ptr<Poppler::Document> doc = Load(path);
        if (!doc) {
            *error = QStringLiteral("cannot open the PDF file");
            return false;
        }
        m_workers.push_back(std::move(doc));
    }
    m_workerLayerVersion.assign(m_workers.size(), 0);
    return true;
}

int PdfBackend::PageCount() const
{
    return m_pageSizes.size();
}

QSizeF PdfBackend::PageSizeMm(int page) const
{
    return (page >= 1 && page <= m_pageSizes.size()) ? m_pageSizes.at(page - 1) : QSizeF();
}

QVector<PageChar> PdfBackend::PageText(int page, const AbortCheck &abort)
{
    ParseScope scope(m_path);
    QVector<PageChar> chars;
    const double heightPt = PageSizeMm(page).height() / kMmPerPoint;
    QList<Poppler::TextBox *> boxes;
    {
        QMutexLocker lock(&m_queryMutex);
        std::unique_ptr<Poppler::Page> p(m_query ? m_query->page(page - 1) : nullptr);
        if (!p)
            return chars;
        AbortCheck check = abort;
        boxes = p->textList(Poppler::Page::Rotate0, ShouldAbort,
                            QVariant::fromValue(reinterpret_cast<quintptr>(&check)));
    }
    for (int i = 0; i < boxes.size(); ++i) {
        const Poppler::TextBox *box = boxes.at(i);
        const QString text = box->text();
        const bool lastOnLine = box->nextWord() == nullptr;
        for (int c = 0; c < text.size(); ++c) {
            const QRectF pt = box->charBoundingBox(c);
            PageChar pc;
            pc.ch = text.at(c);
            pc.box = QRectF(pt.left() * kMmPerPoint, (heightPt - pt.bottom()) * kMmPerPoint,
                            pt.width() * kMmPerPoint, pt.height() * kMmPerPoint);
            const bool last = c == text.size() - 1;
            pc.spaceAfter = last && box->hasSpaceAfter() && !lastOnLine;
            pc.lineEnd = last && lastOnLine;
            chars.append(pc);
        }
    }
    qDeleteAll(boxes);
    return chars;
}

bool PdfBackend::LayerLines(QStringList *lines)
{
    ParseScope scope(m_path);
    lines->clear();
    QMutexLocker lock(&m_queryMutex);
    if (!m_query)
        return true;
    // Poppler builds the layer tree recursively without a depth limit and grows without bound on
    // some damaged files: a child process with limits builds it from a document of its own.
    QByteArray bytes;
    const Guard::ChildOutcome outcome = Guard::RunInChild(
        [this](QByteArray &result) {
            const std::unique_ptr<Poppler::Document> doc = Load(m_path);
            if (!doc)
                return false;
            if (!doc->hasOptionalContent())
                return true;
            QAbstractItemModel *model = doc->optionalContentModel();
            if (!model)
                return false;
            QStringList collected;
            int nextId = 1;
            CollectLayers(model, QModelIndex(), 0, &nextId, &collected);
            QDataStream out(&result, QIODevice::WriteOnly);
            for (const QString &line : qAsConst(collected))
                out << line;
            return out.status() == QDataStream::Ok;
        },
        layerLimits(), &bytes);
    if (outcome != Guard::ChildOutcome::Done)
        return false;
    QDataStream in(bytes);
    while (!in.atEnd() && in.status() == QDataStream::Ok) {
        QString line;
        in >> line;
        lines->append(line);
    }
    if (in.status() != QDataStream::Ok) {
        lines->clear();
        return false;
    }
    return true;
}

QRectF PdfBackend::ContentBox(int page)
{
    ParseScope scope(m_path);
    QMutexLocker lock(&m_queryMutex);
    const auto cached = m_contentBoxes.constFind(page);
    if (cached != m_contentBoxes.constEnd())
        return *cached;
    std::unique_ptr<Poppler::Page> p(m_query ? m_query->page(page - 1) : nullptr);
    if (!p)
        return QRectF();
    const QImage image = p->renderToImage(kContentBoxDpi, kContentBoxDpi).convertToFormat(QImage::Format_RGB32);
    const QSizeF size = PageSizeMm(page);
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if ((row[x] & 0xffffffu) != 0xffffffu) {
                left = qMin(left, x);
                right = qMax(right, x);
                top = qMin(top, y);
                bottom = qMax(bottom, y);
            }
        }
    }
    QRectF box;
    if (right < 0) {
        box = QRectF(QPointF(0, 0), size);
    } else {
        const double mmPerPixel = 25.4 / kContentBoxDpi;
        const double x1 = qMax(0.0, left * mmPerPixel);
        const double x2 = qMin(size.width(), (right + 1) * mmPerPixel);
        const double yTop = qMax(0.0, size.height() - top * mmPerPixel);
        const double yBottom = qMax(0.0, size.height() - (bottom + 1) * mmPerPixel);
        box = QRectF(QPointF(x1, yBottom), QPointF(x2, yTop));
    }
    m_contentBoxes.insert(page, box);
    return box;
}

bool PdfBackend::SetLayerVisible(int layer, bool visible)
{
    if (layer < 1)
        return false;
    QMutexLocker lock(&m_layerMutex);
    m_layerStates.insert(layer, visible);
    ++m_layerVersion;
    return true;
}

void PdfBackend::ApplyLayers(Poppler::Document *doc, const QHash<int, bool> &states)
{
    if (states.isEmpty() || !doc->hasOptionalContent())
        return;
    QAbstractItemModel *model = doc->optionalContentModel();
    if (!model)
        return;
    int nextId = 1;
    ForEachLayer(model, QModelIndex(), &nextId, [&](const QModelIndex &index, int id) {
        const auto it = states.constFind(id);
        if (it != states.constEnd())
            model->setData(index, *it ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    });
}

DocumentProperties PdfBackend::Properties()
{
    ParseScope scope(m_path);
    DocumentProperties properties;
    QMutexLocker lock(&m_queryMutex);
    if (!m_query)
        return properties;
    properties.title = m_query->info(QStringLiteral("Title"));
    properties.author = m_query->info(QStringLiteral("Author"));
    properties.subject = m_query->info(QStringLiteral("Subject"));
    properties.keywords = m_query->info(QStringLiteral("Keywords"));
    properties.creator = m_query->info(QStringLiteral("Creator"));
    properties.producer = m_query->info(QStringLiteral("Producer"));
    properties.created = m_query->date(QStringLiteral("CreationDate"));
    properties.modified = m_query->date(QStringLiteral("ModDate"));
    CollectOutline(m_query->outline(), 0, 0, m_pageSizes, &properties.outline);
    return properties;
}

int PdfBackend::ImageCount(int) const
{
    // Poppler does not expose where images lie on a page.
    return 0;
}

RenderResult PdfBackend::Render(int worker, const RenderRequest &request)
{
    ParseScope scope(m_path);
    RenderResult result;
    if (worker < 0 || worker >= int(m_workers.size()))
        return result;
    Poppler::Document *doc = m_workers.at(worker).get();
    {
        QHash<int, bool> states;
        {
            QMutexLocker lock(&m_layerMutex);
            if (m_workerLayerVersion.at(size_t(worker)) != m_layerVersion) {
                m_workerLayerVersion[size_t(worker)] = m_layerVersion;
                states = m_layerStates;
            }
        }
        ApplyLayers(doc, states);
    }
    const QSizeF mm = PageSizeMm(request.page);
    const QRect pageRect(0, 0, qCeil(mm.width() * request.pixelsPerMmX), qCeil(mm.height() * request.pixelsPerMmY));
    result.pixels = request.pixels.intersected(pageRect);
    if (result.pixels.isEmpty())
        return result;
    doc->setRenderHint(Poppler::Document::Antialiasing, request.antialiasing);
    doc->setRenderHint(Poppler::Document::TextAntialiasing, request.antialiasing);
    std::unique_ptr<Poppler::Page> page(doc->page(request.page - 1));
    if (!page)
        return result;
    AbortCheck check = request.abort;
    try {
        QImage image = page->renderToImage(request.pixelsPerMmX * 25.4, request.pixelsPerMmY * 25.4,
                                           result.pixels.x(), result.pixels.y(), result.pixels.width(),
                                           result.pixels.height(), Poppler::Page::Rotate0, nullptr, nullptr,
                                           ShouldAbort, QVariant::fromValue(reinterpret_cast<quintptr>(&check)));
        if (image.isNull()) {
            result.outOfMemory = !(check && check());
            return result;
        }
        if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32)
            image = image.convertToFormat(QImage::Format_ARGB32);
        if (image.size() != result.pixels.size())
            result.pixels.setSize(image.size().boundedTo(result.pixels.size()));
        result.image = image;
    } catch (const std::bad_alloc &) {
        result.outOfMemory = true;
    }
    return result;
}

} // namespace Zedodi
