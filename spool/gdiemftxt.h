#pragma once

#include "emftxtlayers.h"
#include "gpoint.h"
#include "pagespool_global.h"

#include <QByteArray>
#include <QString>

#include <vector>

class EmfDeviceContext;
class EmfPlayState;
class GMatrix;
class SplFont;
class QIODevice;
struct EmfRectL;

// One text run as one text record of a page's metafile gave it, with the geometry of its characters
// and the marks laid on them.
class PAGESPOOL_EXPORT GdiEmfTxt
{
public:
    enum { ExtRecordCopySize = 76, SmallRecordCopySize = 40, SmallRecordMinimum = 36 };
    static constexpr double NoAngle = 1e10;

    GdiEmfTxt() = default;

    // From a wide or 8-bit extended text record. The record is checked first: false, and the run left
    // as it was, when its size, text or advances would lie outside the given bytes.
    bool SetFromExtTextW(const char *record, qint64 available);
    bool SetFromExtTextA(const char *record, qint64 available);
    bool SetFromSmallText(const char *record, qint64 available);

    // With translate on, symbol-font codes of the private-use area are folded back to their
    // single-byte forms.
    QString GetText(bool translate) const;
    static QChar TranslateChar(QChar c);
    // One line of a text export: UTF-16 with CR LF in unicode mode, Windows-1252 with CR LF otherwise.
    void WriteLine(QIODevice *file, bool unicode, bool translate) const;
    qint32 GraphicsMode() const;
    int CharCount() const { return text.size(); }

    // Fills the advances and the angle that the record did not give.
    void Prepare(EmfDeviceContext *dc, EmfPlayState &state, SplFont *font);
    // Draws the run character by character with its marks; the first draw builds the frames.
    int Draw(EmfDeviceContext *dc, EmfPlayState &state, SplFont *font);
    static GPoint MapToPage(const GPoint &p, EmfPlayState &state, int direction);

    bool GetFrame(int index, qint32 corners[8]) const;
    bool GetCharRect(int index, EmfRectL *rect) const;
    void GetRangeRect(int first, int last, EmfRectL *rect) const;
    // The first character whose frame holds the point, or -1.
    int HitTest(const GPoint &point) const;

    void Mark(const EmfTxtInside &range, qint32 layerId);
    // Marks the characters from the first to the last one whose box matches the rectangle.
    bool MarkRect(const EmfRectL &rect, const EmfTxtInside &range, qint32 layerId, int mode);
    static bool BoxMatches(const GPoint &boxMin, const GPoint &boxMax, const EmfRectL &rect, int mode);
    void ResetMark(qint32 layerId);
    bool GetMark(qint32 layerId, int index, EmfTxtInside *range) const;
    int MarkCount(qint32 layerId) const;
    // The effective mark of a character over all layers and the number of layers marking it.
    EmfTxtInside CombinedMark(int index, int *count) const;

    EmfTxtLayers layers;
    qint32 refX = 0;
    qint32 refY = 0;
    quint32 options = 0;
    std::vector<qint32> advances;
    QString text;
    double angle = NoAngle;
    QByteArray extRecord;
    QByteArray smallRecord;
    std::vector<GPoint> frames;

private:
    bool SetFromExtText(const char *record, qint64 available, bool wide);
};
