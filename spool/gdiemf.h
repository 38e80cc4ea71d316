#pragma once

#include "emfrecords.h"
#include "gdiemftxt.h"
#include "gpoint.h"
#include "pagespool_global.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

class EmfPlayer;
class SplDoc;

// Selects one of a page's rectangles.
enum SplPageRectMode {
    SplPageRectMedia = 0,
    SplPageRectFrame = 1,
    SplPageRectBounds = 2,
    SplPageRectDevice = 3
};

// One page of a page document: its metafile and the text runs its playback found.
class PAGESPOOL_EXPORT GdiEmf
{
public:
    GdiEmf();
    GdiEmf(const GdiEmf &other);
    GdiEmf &operator=(const GdiEmf &other);
    ~GdiEmf();

    void Clear();
    // Builds the page on metafile bytes (not copied unless createHandle is set). Answers 0 for bytes
    // that are missing, too short, or whose header is unusable, else whether the metafile was kept.
    int SetFromBits(const char *bytes, qint64 size, bool createHandle, SplDoc *owner);
    bool CreateHandle();
    bool HasHandle() const { return !m_emf.isEmpty(); }
    // The page's metafile bytes; empty when it has none.
    QByteArray FetchBits() const;
    const QByteArray &Bits() const { return m_emf; }
    // Writes the metafile to a file of its own; a failure is not reported.
    int WriteEmfFile(const QString &path) const;

    void NewRunList();
    int RunCount() const { return int(m_runs.size()); }
    GdiEmfTxt *Run(int index) const;
    GdiEmfTxt *AppendRun(const GdiEmfTxt &run);
    void CopyRuns(const GdiEmf &other);

    int ResetMark(qint32 layerId);
    // The first run with a character at the page point; false when none has one.
    bool HitTest(const GPoint &point, int *run, int *character) const;
    // Marks the text of every run that the rectangle (document coordinates) selects; the number of
    // runs marked.
    int MarkStrings(const EmfRectL &rect, const EmfTxtInside &range, qint32 layerId, int mode);

    void SetPosition(const GPoint &p);
    GPoint Position() const { return GPoint(posX, posY); }
    void SetOwner(SplDoc *doc) { m_doc = doc; }
    SplDoc *Owner() const { return m_doc; }
    EmfPlayer *Player() const { return m_player.get(); }

    // The rectangle of a mode, moved by the page position except for the device rectangle.
    bool PageRect(int mode, EmfRectL *out) const;
    qint32 Height() const { return m_pageRect.bottom - m_pageRect.top; }
    void SetDeviceRect(const EmfRectL &r) { m_deviceRect = r; }
    // Converts a device pixel value to 0.01 mm for a device of so many pixels over so many millimetres.
    static qint32 PixelsToHundredthsMm(qint32 pixels, qint32 devicePixels, qint32 deviceMm);

    qint32 posX = 0;
    qint32 posY = 0;
    GPoint currentPoint;
    qint32 runIndex = 0;
    qint32 fontSetId = 0;

private:
    void ComputeRects(const EmfHeader &header);

    const char *m_bits = nullptr; // not owned: points into the caller's bytes while the page is built
    qint64 m_bitsSize = 0;
    QByteArray m_emf;
    SplDoc *m_doc = nullptr;
    std::vector<std::unique_ptr<GdiEmfTxt>> m_runs;
    EmfRectL m_pageRect{-1, -1, -1, -1};
    EmfRectL m_frameRect{-1, -1, -1, -1};
    EmfRectL m_boundsRect{-1, -1, -1, -1};
    EmfRectL m_deviceRect;
    std::unique_ptr<EmfPlayer> m_player;
};
