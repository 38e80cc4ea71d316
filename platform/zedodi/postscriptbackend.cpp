#include "postscriptbackend.h"

#include "contentsniffer.h"
#include "pdfbackend.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QProcessEnvironment>
#include <QtMath>

#include <libspectre/spectre.h>


#include <signal.h>
#include <sys/types.h>

namespace Zedodi {

namespace {

// libspectre is not re-entrant: every call into it, in any instance, holds this lock.
std::mutex &SpectreLock()
{
    static std::mutex lock;
    return lock;
}

const double kMmPerPoint = 25.4 / 72.0;
const int kPollMs = 50;
const unsigned int kMaxPages = 100000;
// Pixels of a page drawn by a child for the pages without a converted form.
const qint64 kOwnPagePixels = qint64(16) << 20;
// A DOS EPS file: a binary header giving where its PostScript part lies.
const char kDosEps[] = "\xc5\xd0\xd3\xc6";

// Runs ghostscript with the arguments (always safe mode, never through a shell) in the folder, which is
// also its temporary folder: ghostscript's safe mode lets a program write and delete files there. The
// child is killed when stop answers true or the time is up; each line it prints goes to the sink.
bool RunGhostscript(const QStringList &arguments, const QString &folder, int timeoutMs,
                    const std::function<bool()> &stop, std::atomic<qint64> *pid,
                    const std::function<void(const QByteArray &)> &sink)
{
    QProcess process;
    process.setProgram(PostScriptBackend::Program());
    process.setArguments(QStringList{QStringLiteral("-dSAFER"), QStringLiteral("-dBATCH"), QStringLiteral("-dNOPAUSE")} +
                         arguments);
    process.setWorkingDirectory(folder);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), folder);
    environment.insert(QStringLiteral("TEMP"), folder);
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QIODevice::ReadOnly);
    if (!process.waitForStarted())
        return false;
    *pid = process.processId();
    QElapsedTimer timer;
    timer.start();
    QByteArray pending;
    bool killed = false;
    while (!process.waitForFinished(kPollMs) && process.state() != QProcess::NotRunning) {
        pending += process.readAll();
        for (int end; (end = pending.indexOf('\n')) >= 0; pending.remove(0, end + 1))
            sink(pending.left(end).trimmed());
        if (stop() || timer.elapsed() > timeoutMs) {
            process.kill();
            process.waitForFinished(-1);
            killed = true;
            break;
        }
    }
    *pid = 0;
    return !killed && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

quint32 LittleEndian(const QByteArray &bytes, int at)
{
    return quint32(uchar(bytes.at(at))) | quint32(uchar(bytes.at(at + 1))) << 8 | quint32(uchar(bytes.at(at + 2))) << 16 |
           quint32(uchar(bytes.at(at + 3))) << 24;
}

} // namespace

PostScriptBackend::PostScriptBackend(const QString &cacheFolder, const QString &fontFolder, int timeoutSeconds)
    : m_cacheFolder(cacheFolder), m_fontFolder(fontFolder), m_timeoutMs(timeoutSeconds * 1000)
{
}

PostScriptBackend::~PostScriptBackend()
{
    StopWork();
    if (m_thread.joinable())
        m_thread.join();
    m_pdf.reset();
    if (!m_output.isEmpty())
        QFile::remove(m_output);
    if (m_source.startsWith(m_cacheFolder))
        QFile::remove(m_source);
}

QString PostScriptBackend::Program()
{
    return QStringLiteral("gs");
}

bool PostScriptBackend::Open(const QString &path, int workers, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return false;
    }
    const QByteArray head = file.read(ContentSniffer::kHeadBytes);
    m_workers = workers;
    m_source = path;
    const QString tag = QString::number(quintptr(this), 16);
    qint64 start = -1, length = -1;
    if (head.startsWith(kDosEps) && head.size() >= 12) {
        // Offset and length of the PostScript part, checked against the file before use.
        start = LittleEndian(head, 4);
        length = LittleEndian(head, 8);
        if (start < 12 || length <= 0 || start + length > file.size()) {
            *error = QStringLiteral("the EPS file is damaged");
            return false;
        }
        m_eps = true;
    } else {
        start = ContentSniffer::PostScriptStart(head);
        if (start < 0) {
            *error = QStringLiteral("the file is not PostScript");
            return false;
        }
        if (start > 0)
            length = file.size() - start;
    }
    if (length > 0) {
        // The PostScript part alone goes into the cache folder; the readers see nothing else.
        m_source = QDir(m_cacheFolder).filePath(QStringLiteral("source-%1.ps").arg(tag));
        QFile copy(m_source);
        if (!file.seek(start) || !copy.open(QIODevice::WriteOnly)) {
            *error = QStringLiteral("the PostScript part cannot be copied");
            return false;
        }
        for (qint64 left = length; left > 0;) {
            const QByteArray block = file.read(qMin<qint64>(left, 1 << 20));
            if (block.isEmpty() || copy.write(block) != block.size()) {
                *error = QStringLiteral("the PostScript part cannot be copied");
                return false;
            }
            left -= block.size();
        }
    }
    file.close();
    m_output = QDir(m_cacheFolder).filePath(QStringLiteral("converted-%1.pdf").arg(tag));
    {
        // Only the document structure is read here; no PostScript runs inside this process.
        std::lock_guard<std::mutex> lock(SpectreLock());
        const std::unique_ptr<SpectreDocument, void (*)(SpectreDocument *)> document(spectre_document_new(),
                                                                                     spectre_document_free);
        spectre_document_load(document.get(), QFile::encodeName(m_source).constData());
        if (spectre_document_status(document.get()) != SPECTRE_STATUS_SUCCESS) {
            *error = QStringLiteral("the PostScript document cannot be read");
            return false;
        }
        m_eps = m_eps || spectre_document_is_eps(document.get());
        // The document's structure comments name its title, creator and author ("For").
        const auto text = [](const char *value) { return value ? QString::fromLatin1(value).trimmed() : QString(); };
        m_properties.title = text(spectre_document_get_title(document.get()));
        m_properties.creator = text(spectre_document_get_creator(document.get()));
        m_properties.author = text(spectre_document_get_for(document.get()));
        const unsigned int pages = spectre_document_get_n_pages(document.get());
        for (unsigned int i = 0; i < pages && i < kMaxPages; ++i) {
            SpectrePage *page = spectre_document_get_page(document.get(), i);
            int w = 0, h = 0;
            if (page) {
                spectre_page_get_size(page, &w, &h);
                spectre_page_free(page);
            }
            if (w <= 0 || h <= 0) {
                // A page without a size gets A4.
                w = 595;
                h = 842;
            }
            m_sizes << QSizeF(w * kMmPerPoint, h * kMmPerPoint);
        }
    }
    if (m_sizes.isEmpty()) {
        *error = QStringLiteral("the PostScript document has no pages");
        return false;
    }
    StartConversion();
    return true;
}

QSizeF PostScriptBackend::PageSizeMm(int page) const
{
    return page >= 1 && page <= m_sizes.size() ? m_sizes.at(page - 1) : QSizeF();
}

QRectF PostScriptBackend::ContentBox(int page)
{
    return QRectF(QPointF(0, 0), PageSizeMm(page));
}

void PostScriptBackend::StartConversion()
{
    std::lock_guard<std::mutex> start(m_startMutex);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_state != Conversion::Stopped)
            return;
        m_state = Conversion::Running;
        m_pagesConverted = 0;
    }
    if (m_thread.joinable())
        m_thread.join();
    m_stop = false;
    m_thread = std::thread([this] { Convert(); });
}

void PostScriptBackend::Convert()
{
    QStringList arguments = {QStringLiteral("-sDEVICE=pdfwrite"), QStringLiteral("-sOutputFile=") + m_output};
    if (m_eps)
        arguments << QStringLiteral("-dEPSCrop");
    if (!m_fontFolder.isEmpty())
        arguments << QStringLiteral("-sFONTPATH=") + m_fontFolder;
    arguments << QStringLiteral("-f") << m_source;
    QFile::remove(m_output);
    bool ok = RunGhostscript(arguments, m_cacheFolder, m_timeoutMs, [this] { return bool(m_stop); }, &m_pid,
                             [this](const QByteArray &line) {
                                 if (!line.startsWith("Page "))
                                     return;
                                 std::lock_guard<std::mutex> lock(m_mutex);
                                 m_pagesConverted = qBound(0, line.mid(5).toInt(), m_sizes.size());
                                 m_changed.notify_all();
                             });
    ok = ok && !m_stop;
    std::unique_ptr<PdfBackend> pdf;
    if (ok) {
        pdf.reset(new PdfBackend);
        QString error;
        ok = pdf->Open(m_output, m_workers, &error) && pdf->PageCount() > 0;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    if (ok)
        m_pdf = std::move(pdf);
    m_state = ok ? Conversion::Done : m_stop ? Conversion::Stopped : Conversion::Failed;
    m_changed.notify_all();
}

void PostScriptBackend::StopWork()
{
    m_stop = true;
    const qint64 pid = m_pid;
    if (pid > 0)
        ::kill(pid_t(pid), SIGKILL);
}

bool PostScriptBackend::WaitConverted(const AbortCheck &abort, const std::function<void(int)> &progress, bool *done)
{
    // A conversion stopped by the caller starts again when a page is wanted once more.
    if (!(abort && abort()))
        StartConversion();
    std::unique_lock<std::mutex> lock(m_mutex);
    int reported = -1;
    while (m_state == Conversion::Running) {
        if (abort && abort())
            return false;
        const int percent = m_sizes.isEmpty() ? 0 : m_pagesConverted * 100 / m_sizes.size();
        if (progress && percent != reported) {
            reported = percent;
            lock.unlock();
            progress(percent);
            lock.lock();
            continue;
        }
        m_changed.wait_for(lock, std::chrono::milliseconds(kPollMs));
    }
    *done = m_state == Conversion::Done;
    return m_state != Conversion::Stopped;
}

bool PostScriptBackend::Prepare(const AbortCheck &abort, const std::function<void(int)> &progress)
{
    bool done = false;
    return WaitConverted(abort, progress, &done);
}

QVector<PageChar> PostScriptBackend::PageText(int page, const AbortCheck &abort)
{
    bool done = false;
    if (!WaitConverted(abort, nullptr, &done) || !done || page > m_pdf->PageCount())
        return QVector<PageChar>();
    QVector<PageChar> chars = m_pdf->PageText(page, abort);
    // The converted page may differ a little from the size the document declares.
    const QSizeF ours = PageSizeMm(page), theirs = m_pdf->PageSizeMm(page);
    if (theirs.width() > 0 && theirs.height() > 0 && ours != theirs) {
        const double sx = ours.width() / theirs.width(), sy = ours.height() / theirs.height();
        for (PageChar &c : chars)
            c.box = QRectF(c.box.x() * sx, c.box.y() * sy, c.box.width() * sx, c.box.height() * sy);
    }
    return chars;
}

RenderResult PostScriptBackend::Render(int worker, const RenderRequest &request)
{
    bool done = false;
    if (request.page < 1 || request.page > PageCount() || !WaitConverted(request.abort, nullptr, &done))
        return RenderResult();
    if (!done || request.page > m_pdf->PageCount())
        return RenderOwn(request);
    RenderRequest scaled = request;
    const QSizeF ours = PageSizeMm(request.page), theirs = m_pdf->PageSizeMm(request.page);
    if (theirs.width() > 0 && theirs.height() > 0) {
        scaled.pixelsPerMmX = request.pixelsPerMmX * ours.width() / theirs.width();
        scaled.pixelsPerMmY = request.pixelsPerMmY * ours.height() / theirs.height();
    }
    return m_pdf->Render(worker, scaled);
}

RenderResult PostScriptBackend::RenderOwn(const RenderRequest &request)
{
    RenderResult result;
    const QSizeF mm = PageSizeMm(request.page);
    const QRect pageRect(0, 0, qCeil(mm.width() * request.pixelsPerMmX), qCeil(mm.height() * request.pixelsPerMmY));
    result.pixels = request.pixels.intersected(pageRect);
    if (result.pixels.isEmpty())
        return result;
    // The page is drawn whole by a child and kept for the tiles that follow; very large views draw it
    // at a bounded size and enlarge it.
    const double reduce = qMin(1.0, std::sqrt(double(kOwnPagePixels) / (double(pageRect.width()) * pageRect.height())));
    const double dpiX = request.pixelsPerMmX * 25.4 * reduce, dpiY = request.pixelsPerMmY * 25.4 * reduce;
    std::lock_guard<std::mutex> lock(m_ownMutex);
    if (m_ownPage != request.page || m_ownDpiX != dpiX || m_ownDpiY != dpiY || m_ownImage.isNull()) {
        const QString out = QDir(m_cacheFolder).filePath(QStringLiteral("page-%1.png").arg(quintptr(this), 0, 16));
        QFile::remove(out);
        QStringList arguments = {QStringLiteral("-q"), QStringLiteral("-sDEVICE=png16m"),
                                 QStringLiteral("-r%1x%2").arg(dpiX, 0, 'f', 3).arg(dpiY, 0, 'f', 3),
                                 QStringLiteral("-dFirstPage=%1").arg(request.page),
                                 QStringLiteral("-dLastPage=%1").arg(request.page),
                                 QStringLiteral("-dTextAlphaBits=%1").arg(request.antialiasing ? 4 : 1),
                                 QStringLiteral("-dGraphicsAlphaBits=%1").arg(request.antialiasing ? 4 : 1),
                                 QStringLiteral("-sOutputFile=") + out};
        if (m_eps)
            arguments << QStringLiteral("-dEPSCrop");
        arguments << QStringLiteral("-f") << m_source;
        std::atomic<qint64> pid{0};
        const AbortCheck abort = request.abort;
        RunGhostscript(arguments, m_cacheFolder, m_timeoutMs, [this, &abort] { return m_stop || (abort && abort()); },
                       &pid, [](const QByteArray &) {});
        // A program that fails part-way still leaves what it drew.
        m_ownImage = QImage(out).convertToFormat(QImage::Format_ARGB32);
        QFile::remove(out);
        m_ownPage = request.page;
        m_ownDpiX = dpiX;
        m_ownDpiY = dpiY;
        if (m_ownImage.isNull())
            return RenderResult();
    }
    QImage image;
    if (!BeginCanvas(request, mm, 0xffffffffu, &result, &image))
        return result;
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.drawImage(QRectF(-result.pixels.x(), -result.pixels.y(), pageRect.width(), pageRect.height()), m_ownImage);
    }
    result.image = image.convertToFormat(QImage::Format_ARGB32);
    return result;
}

} // namespace Zedodi
