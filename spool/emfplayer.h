#pragma once

#include "emfplaystate.h"
#include "pagespool_global.h"

#include <QByteArray>
#include <QRect>

#include <map>
#include <vector>

class EmfDeviceContext;
class GdiEmf;
class SplDoc;
class SplFont;
class QBrush;
class QPainter;
struct EmfHeader;

enum EmfPlayMode { EmfPlayCollect = 1, EmfPlayPaint = 2, EmfPlaySymbolFix = 4 };

// A record that a symbol fix replaces in a page's metafile bytes.
struct EmfRecordPatch
{
    quint32 offset = 0;
    quint32 oldSize = 0;
    QByteArray record;
};

// Plays a page's metafile onto a painter, capturing its text runs, or walks its records to collect
// the characters its fonts show or to move symbol-font codes where symbol fonts map their glyphs.
class PAGESPOOL_EXPORT EmfPlayer
{
public:
    explicit EmfPlayer(GdiEmf *page);
    EmfPlayer(const EmfPlayer &) = delete;
    EmfPlayer &operator=(const EmfPlayer &) = delete;

    GdiEmf *Page() const { return m_page; }
    EmfPlayState &State() { return m_state; }
    const EmfPlayState &State() const { return m_state; }

    // Paints the page into the painter; clip and background may be null.
    void PlayPage(QPainter *painter, const QRect *clip, const GMatrix &pageToDevice, SplDoc *doc,
                  const QBrush *background, int centringWidth, bool continuous);
    int WalkPage(EmfPlayMode mode);
    // Record types the last paint could not draw, with their counts.
    const std::map<quint32, int> &SkippedRecords() const { return m_skipped; }

    static quint16 SymbolCodeOffset(SplFont *font);
    // An 8-bit text record rewritten as a wide one with the codes moved by offset; empty when the
    // record is unusable.
    static QByteArray WidenTextRecord(const char *record, qint64 size, quint16 offset);
    static GMatrix FrameMatrix(const EmfHeader &header, double left, double top, double right, double bottom);

    quint32 recordsToSkip = 0;

private:
    struct Call
    {
        EmfDeviceContext *dc = nullptr;
        char *bytes = nullptr; // the metafile bytes being played or walked
        qint64 size = 0;
        EmfPlayMode mode = EmfPlayPaint;
        int changed = 0;
        std::vector<EmfRecordPatch> patches;
    };

    void PlayRecord(Call &call, qint64 pos);
    void FontRecord(Call &call, char *r, qint64 size);
    void TextRecord(Call &call, char *r, qint64 size, qint64 pos);
    void BlitRecord(Call &call, const char *r, qint64 size, qint64 pos);
    void Play(Call &call, const char *r, qint64 size);

    GdiEmf *m_page;
    EmfPlayState m_state;
    std::map<quint32, int> m_skipped;
};
