#include "cspool.h"

#include "csplpage.h"
#include "csplrect.h"
#include "gvector.h"
#include "splfolders.h"
#include "splout.h"
#include "splspooler.h"

#include <QFile>

#include <cmath>
#include <cstring>

namespace {
// Copies at most size bytes and fills the rest with zeros; a text that fills it is not terminated.
void copyOut(char *buffer, long size, const QByteArray &text)
{
    if (!buffer || size <= 0)
        return;
    const long n = qMin<long>(size, text.size());
    std::memcpy(buffer, text.constData(), size_t(n));
    std::memset(buffer + n, 0, size_t(size - n));
}

QString pathOf(const char *path)
{
    return path ? QFile::decodeName(path) : QString();
}
} // namespace

CSpool::CSpool() : m_view(std::make_unique<SplOut>(this)) {}

CSpool::~CSpool() = default;

void CSpool::FireCallback(long value)
{
    if (m_callback)
        m_callback(value);
}

void CSpool::NewView()
{
    const QByteArray printer = m_view ? m_view->printerName : QByteArray("QpfPrinter");
    QPainter *dc = m_view ? m_view->DeviceContext() : nullptr;
    m_view.reset();
    m_view = std::make_unique<SplOut>(this);
    m_view->printerName = printer;
    m_view->SetDeviceContext(dc);
}

long CSpool::get_Build(char *buffer, long size)
{
    copyOut(buffer, size, QByteArray(__DATE__ " " __TIME__));
    return 0;
}

long CSpool::get_PrinterName(char *buffer, long size)
{
    copyOut(buffer, size, m_view ? m_view->printerName : QByteArray());
    return 0;
}

long CSpool::put_PrinterName(const char *name)
{
    if (m_view)
        m_view->printerName = name ? QByteArray(name) : QByteArray();
    return 0;
}

long CSpool::SetSystemFont(const char *)
{
    return 0;
}

long CSpool::SetInitColor(unsigned long color)
{
    if (m_view)
        m_view->fillColor = quint32(color);
    return 0;
}

long CSpool::Insert(const char *path, long first, long count, long position)
{
    if (!m_view)
        return 1;
    if (m_view->Document()->InsertFromFile(pathOf(path), int(first), int(count), int(position))) {
        m_view->Document()->LayoutPages();
        m_view->SetFlags(m_view->Flags() | GInterface::RepaintFlag);
    }
    return 0;
}

long CSpool::ErasePage(long index)
{
    if (!m_view)
        return 1;
    if (GdiEmf *page = m_view->Page(int(index))) {
        CSplPage::ErasePage(page);
        m_view->ErasePage(int(index));
    }
    return 0;
}

long CSpool::get_BitmapBuffer(SplBmpBuffer *mode)
{
    if (!m_view)
        return 1;
    if (mode)
        *mode = SplBmpBuffer(m_view->bufferMode);
    return 0;
}

long CSpool::put_BitmapBuffer(SplBmpBuffer mode)
{
    if (!m_view)
        return 1;
    m_view->bufferMode = mode;
    return 0;
}

long CSpool::TransformRect(CSplRect *rect)
{
    if (!rect)
        return 1;
    double x1 = rect->GetLeft(), y1 = rect->GetTop(), x2 = rect->GetRight(), y2 = rect->GetBottom();
    Transform(&x1, &y1);
    Transform(&x2, &y2);
    const GPoint a(x1, y1), b(x2, y2);
    rect->SetLeftTop(&a);
    rect->SetRightBottom(&b);
    return 0;
}

long CSpool::RetransformRect(CSplRect *rect)
{
    if (!rect)
        return 1;
    double x1 = rect->GetLeft(), y1 = rect->GetTop(), x2 = rect->GetRight(), y2 = rect->GetBottom();
    ReTransform(&x1, &y1);
    ReTransform(&x2, &y2);
    const GPoint a(x1, y1), b(x2, y2);
    rect->SetLeftTop(&a);
    rect->SetRightBottom(&b);
    return 0;
}

long CSpool::get_Pages(long *count)
{
    if (!m_view || !count)
        return 1;
    m_view->PageCount(count);
    return 0;
}

long CSpool::GetFmfPageCount(const char *path, long *count)
{
    if (!m_view)
        return 1;
    const int pages = m_view->FileOperation(pathOf(path), SplDoc::ReadHeader);
    if (count)
        *count = pages;
    return 0;
}

long CSpool::GetPage(long index, CSplPage *page)
{
    if (!page)
        return 1;
    page->SetPage(m_view ? m_view->Page(int(index)) : nullptr, m_view.get());
    return 0;
}

long CSpool::WriteAsEmf(const char *base)
{
    if (!m_view || !base)
        return 0;
    SplDoc *doc = m_view->Document();
    for (int i = 0; i < doc->PageCount(); ++i)
        if (!doc->WritePageAsEmf(i, pathOf(base) + QStringLiteral("_%1.emf").arg(i)))
            break;
    return 0;
}

long CSpool::WriteText(const char *path, SplWriteTextMode mode)
{
    if (m_view)
        m_view->Document()->WriteText(pathOf(path), int(mode));
    return 0;
}

long CSpool::GetJobInfo(CSplJob *job)
{
    if (!job)
        return 1;
    job->info = m_view ? &m_view->jobInfo : nullptr;
    return 0;
}

long CSpool::SetJobA(long index)
{
    if (m_view)
        SplSpooler::LoadJobInfo(int(index), &m_view->jobInfo, m_view->printerName);
    return 0;
}

long CSpool::Transform(double *x, double *y)
{
    if (!x || !y || !m_view)
        return 0;
    GPoint p(*x, *y);
    m_view->TransformPoint(&p);
    *x = p.x;
    *y = p.y;
    return 0;
}

long CSpool::ReTransform(double *x, double *y)
{
    if (!x || !y || !m_view)
        return 0;
    GPoint p(*x, *y);
    m_view->ReTransformPoint(&p);
    *x = p.x;
    *y = p.y;
    return 0;
}

long CSpool::KillJob(long index)
{
    if (!m_view)
        return 1;
    SplSpooler::DeleteJob(m_view->printerName, int(index));
    return 0;
}

long CSpool::ReadFmf(const char *path)
{
    NewView();
    if (!m_view)
        return 1;
    m_busy = 1;
    m_view->FileOperation(pathOf(path), SplDoc::ReadFile);
    m_busy = 0;
    return 0;
}

long CSpool::WriteFmf(const char *path)
{
    if (!m_view)
        return 1;
    m_view->FileOperation(pathOf(path), SplDoc::WriteFile);
    return 0;
}

long CSpool::get_CurrentPage(long *index)
{
    if (!m_view)
        return 1;
    if (index)
        *index = m_view->CurrentPage();
    return 0;
}

long CSpool::put_CurrentPage(long index)
{
    if (!m_view)
        return 1;
    m_view->ScrollToPage(index);
    return 0;
}

long CSpool::Paint(QPainter *dc, CSplRect *target, int width)
{
    if (m_view)
        m_view->SetDeviceContext(dc);
    if (m_busy || !m_view)
        return 0;
    EmfRectL t{0, 0, 0, 0};
    if (target)
        t = EmfRectL{qint32(target->GetLeft()), qint32(target->GetTop()), qint32(target->GetRight()),
                     qint32(target->GetBottom())};
    m_view->Paint(dc, target ? &t : nullptr, width, false);
    return 0;
}

long CSpool::Paint(QPainter *dc, CSplRect *target, CSplRect *source, int width, bool allPages)
{
    if (m_view)
        m_view->SetDeviceContext(dc);
    if (m_busy || !m_view)
        return 0;
    EmfRectL t{0, 0, 0, 0};
    if (target)
        t = EmfRectL{qint32(target->GetLeft()), qint32(target->GetTop()), qint32(target->GetRight()),
                     qint32(target->GetBottom())};
    const double w = t.right - t.left;
    const double h = t.bottom - t.top;
    GMatrix fit;
    if (source) {
        const GPoint a(source->GetLeft(), source->GetTop());
        const GPoint b(source->GetRight(), source->GetBottom());
        const GPoint d = b - a;
        if (!GVector::IsNearZero(d.x) && !GVector::IsNearZero(d.y)) {
            fit.Scale(std::min(w / d.x, h / d.y));
            fit.AddOffset(fit.TransformPoint(-a));
        }
    }
    const GMatrix saved = m_view->ViewMatrix();
    const bool replace = !fit.Equals(saved);
    if (replace)
        m_view->SetViewMatrix(fit);
    m_view->Paint(dc, target ? &t : nullptr, width, allPages);
    if (replace)
        m_view->SetViewMatrix(saved);
    return 0;
}

long CSpool::ReadJob(long index)
{
    NewView();
    if (!m_view)
        return 0;
    SplSpooler::LoadJobInfo(int(index), &m_view->jobInfo, m_view->printerName);
    m_view->Document()->ReadSpoolJob(int(index), m_view->printerName);
    m_view->Document()->LayoutPages();
    m_view->FitPage();
    return 0;
}

long CSpool::get_CurrentJobs(long *count)
{
    if (count)
        *count = m_view ? SplSpooler::GetJobCount(m_view->printerName) : 0;
    return 0;
}

long CSpool::SetScale(double scale)
{
    if (!m_view)
        return 0;
    GMatrix m;
    m.Scale(scale);
    m_view->SetViewMatrix(m);
    return 0;
}

long CSpool::GetScale(double &scale)
{
    if (!m_view)
        return 0;
    GPoint v(1, 1);
    GVector::Normalize(v);
    m_view->ViewMatrix().TransformVector(&v);
    scale = GVector::Length(v);
    return 0;
}

long CSpool::get_TtfPath(char *buffer, long size)
{
    copyOut(buffer, size, QFile::encodeName(SplFolders::Instance().TtfFolder()));
    return 0;
}

long CSpool::put_TtfPath(const char *path)
{
    SplFolders::Instance().SetTtfFolder(pathOf(path));
    return 0;
}
