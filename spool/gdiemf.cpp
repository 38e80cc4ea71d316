#include "gdiemf.h"

#include "emfplayer.h"
#include "splhelpers.h"

#include <QSaveFile>

GdiEmf::GdiEmf() : m_player(std::make_unique<EmfPlayer>(this)) {}

GdiEmf::GdiEmf(const GdiEmf &other) : GdiEmf()
{
    *this = other;
}

GdiEmf::~GdiEmf() = default;

GdiEmf &GdiEmf::operator=(const GdiEmf &other)
{
    if (this == &other)
        return *this;
    m_doc = other.m_doc;
    Clear();
    if (other.m_bits) {
        m_bits = other.m_bits;
        m_bitsSize = other.m_bitsSize;
        CreateHandle();
    } else {
        m_emf = other.m_emf;
    }
    posX = other.posX;
    posY = other.posY;
    CopyRuns(other);
    currentPoint = other.currentPoint;
    m_pageRect = other.m_pageRect;
    m_frameRect = other.m_frameRect;
    m_boundsRect = other.m_boundsRect;
    m_player->recordsToSkip = other.m_player->recordsToSkip;
    m_player->State().CopyDcStates(other.m_player->State());
    fontSetId = other.fontSetId;
    return *this;
}

void GdiEmf::Clear()
{
    m_emf.clear();
    posX = posY = 0;
    m_bits = nullptr;
    m_bitsSize = 0;
    m_runs.clear();
}

qint32 GdiEmf::PixelsToHundredthsMm(qint32 pixels, qint32 devicePixels, qint32 deviceMm)
{
    if (devicePixels <= 0 || deviceMm <= 0)
        return 0;
    const double resolution = double(devicePixels) / double(deviceMm) * 25.4;
    return Spl::ToInt32(double(pixels) / resolution * 25.4 * 100.0 + 0.5);
}

void GdiEmf::ComputeRects(const EmfHeader &h)
{
    m_pageRect = {0, 0, PixelsToHundredthsMm(h.szlDeviceCx, h.szlDeviceCx, h.szlMillimetersCx),
                  PixelsToHundredthsMm(h.szlDeviceCy, h.szlDeviceCy, h.szlMillimetersCy)};
    m_frameRect = h.rclFrame;
    m_boundsRect = {PixelsToHundredthsMm(h.rclBounds.left, h.szlDeviceCx, h.szlMillimetersCx),
                    PixelsToHundredthsMm(h.rclBounds.top, h.szlDeviceCy, h.szlMillimetersCy),
                    PixelsToHundredthsMm(h.rclBounds.right, h.szlDeviceCx, h.szlMillimetersCx),
                    PixelsToHundredthsMm(h.rclBounds.bottom, h.szlDeviceCy, h.szlMillimetersCy)};
}

int GdiEmf::SetFromBits(const char *bytes, qint64 size, bool createHandle, SplDoc *owner)
{
    Clear();
    m_doc = owner;
    EmfHeader header;
    if (!header.Read(bytes, size) || header.nBytes == 0 || !header.IsUsable(size))
        return 0;
    m_bits = bytes;
    m_bitsSize = size;
    ComputeRects(header);
    if (!createHandle)
        return 1;
    const bool made = CreateHandle();
    m_bits = nullptr;
    m_bitsSize = 0;
    return made ? 1 : 0;
}

bool GdiEmf::CreateHandle()
{
    m_emf.clear();
    EmfHeader header;
    if (!header.Read(m_bits, m_bitsSize) || !header.IsUsable(m_bitsSize))
        return false;
    m_emf = QByteArray(m_bits, int(header.nBytes));
    return true;
}

QByteArray GdiEmf::FetchBits() const
{
    return m_emf;
}

int GdiEmf::WriteEmfFile(const QString &path) const
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(m_emf);
        file.commit();
    }
    return 1;
}

void GdiEmf::NewRunList()
{
    m_runs.clear();
}

GdiEmfTxt *GdiEmf::Run(int index) const
{
    if (index < 0 || index >= RunCount())
        return nullptr;
    return m_runs[size_t(index)].get();
}

GdiEmfTxt *GdiEmf::AppendRun(const GdiEmfTxt &run)
{
    m_runs.push_back(std::make_unique<GdiEmfTxt>(run));
    return m_runs.back().get();
}

void GdiEmf::CopyRuns(const GdiEmf &other)
{
    m_runs.clear();
    m_runs.reserve(other.m_runs.size());
    for (const auto &run : other.m_runs)
        m_runs.push_back(std::make_unique<GdiEmfTxt>(*run));
}

void GdiEmf::SetPosition(const GPoint &p)
{
    posX = Spl::ToInt32(p.x);
    posY = Spl::ToInt32(p.y);
}

bool GdiEmf::PageRect(int mode, EmfRectL *out) const
{
    if (!out || m_pageRect.left == m_pageRect.right)
        return false;
    EmfRectL r;
    switch (mode) {
    case SplPageRectMedia:
        r = m_pageRect;
        break;
    case SplPageRectFrame:
        r = m_frameRect;
        break;
    case SplPageRectBounds:
        r = m_boundsRect;
        break;
    case SplPageRectDevice:
        *out = m_deviceRect;
        return true;
    default:
        return false;
    }
    r.left += posX;
    r.right += posX;
    r.top += posY;
    r.bottom += posY;
    *out = r;
    return true;
}

int GdiEmf::ResetMark(qint32 layerId)
{
    for (auto &run : m_runs)
        run->ResetMark(layerId);
    return 1;
}

bool GdiEmf::HitTest(const GPoint &point, int *run, int *character) const
{
    for (int r = 0; r < RunCount(); ++r) {
        const int hit = m_runs[size_t(r)]->HitTest(point);
        if (hit >= 0) {
            if (run)
                *run = r;
            if (character)
                *character = hit;
            return true;
        }
    }
    return false;
}

int GdiEmf::MarkStrings(const EmfRectL &rect, const EmfTxtInside &range, qint32 layerId, int mode)
{
    if (rect.left == rect.right || rect.top == rect.bottom)
        return 0;
    const EmfRectL local{rect.left - posX, rect.top - posY, rect.right - posX, rect.bottom - posY};
    const int flowMode = mode == 1 ? 1 : 2;
    int marked = 0;
    for (auto &run : m_runs)
        if (run->MarkRect(local, range, layerId, flowMode))
            ++marked;
    return marked;
}
