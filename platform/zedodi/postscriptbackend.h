#pragma once

#include "documentbackend.h"

#include <QImage>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace Zedodi {

class PdfBackend;

// PostScript and EPS. Page count and sizes come from libspectre at once; ghostscript converts the
// document to PDF in a child process, and the pages are then served by the PDF back end, with their
// text. Until the conversion has ended, pages wait for it; when it fails or runs out of time, the pages
// are drawn one by one by a ghostscript child, without text.
class PostScriptBackend : public DocumentBackend
{
public:
    PostScriptBackend(const QString &cacheFolder, const QString &fontFolder, int timeoutSeconds);
    ~PostScriptBackend() override;

    bool Open(const QString &path, int workers, QString *error) override;
    int PageCount() const override { return m_sizes.size(); }
    QSizeF PageSizeMm(int page) const override;
    QVector<PageChar> PageText(int page, const AbortCheck &abort) override;
    QRectF ContentBox(int page) override;
    int ImageCount(int) const override { return 0; }
    DocumentProperties Properties() override { return m_properties; }
    RenderResult Render(int worker, const RenderRequest &request) override;
    bool Prepare(const AbortCheck &abort, const std::function<void(int)> &progress) override;
    void StopWork() override;

    // The ghostscript program run for the conversion.
    static QString Program();

private:
    enum class Conversion { Running, Done, Failed, Stopped };

    // Starts the conversion unless one runs or has ended.
    void StartConversion();
    void Convert();
    // Waits for the conversion; false when the wait was given up. *done tells whether the PDF serves.
    bool WaitConverted(const AbortCheck &abort, const std::function<void(int)> &progress, bool *done);
    RenderResult RenderOwn(const RenderRequest &request);

    QString m_cacheFolder;
    QString m_fontFolder;
    int m_timeoutMs;
    int m_workers = 1;
    QString m_source;         // the PostScript read (a copy without a PJL header where there is one)
    QString m_output;
    bool m_eps = false;
    QVector<QSizeF> m_sizes;  // millimetres
    DocumentProperties m_properties;
    std::mutex m_ownMutex;    // guards the page drawn by a child
    int m_ownPage = 0;
    double m_ownDpiX = 0.0, m_ownDpiY = 0.0;
    QImage m_ownImage;

    std::mutex m_startMutex;  // one start at a time; guards m_thread
    std::mutex m_mutex;       // guards the members below
    std::condition_variable m_changed;
    Conversion m_state = Conversion::Stopped;
    int m_pagesConverted = 0;
    std::unique_ptr<PdfBackend> m_pdf;
    std::thread m_thread;
    std::atomic<qint64> m_pid{0};
    std::atomic<bool> m_stop{false};
};

} // namespace Zedodi
