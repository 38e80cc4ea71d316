#pragma once

#include "emfrecords.h"
#include "pagespool_global.h"
#include "spllogfont.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QPen>
#include <QRawFont>
#include <QTransform>

#include <array>
#include <map>
#include <memory>
#include <vector>

class EmfPlusPlayer;
class QPainter;

// Draws metafile records onto a QPainter: the graphics device that metafile pages are played into.
// It keeps the device's own state (objects, colours, mapping, current position, path, clip) as the
// records set it, so records are drawn where and as the metafile meant them.
class PAGESPOOL_EXPORT EmfDeviceContext
{
public:
    enum TextFlags { TextBold = 1, TextItalic = 2, TextUnderline = 4 };

    EmfDeviceContext(QPainter *painter, const EmfHeader &header, const QRect &target);
    ~EmfDeviceContext();
    EmfDeviceContext(const EmfDeviceContext &) = delete;
    EmfDeviceContext &operator=(const EmfDeviceContext &) = delete;

    // Draws one record; records it cannot draw are counted by type.
    int PlayRecord(const char *record, qint64 size);
    const std::map<quint32, int> &SkippedRecords() const { return m_skipped; }

    QPointF CurrentPosition() const { return m_state.curPos; }
    void MoveTo(const QPointF &p) { m_state.curPos = p; }
    // The description of the selected font, or null for a stock font.
    const SplLogFont *SelectedLogFont() const;
    // False while ordinary records stand in for extended ones that were drawn instead.
    bool DrawsOrdinaryRecords() const;
    // Draws one character with its cell's top-left corner at a logical point.
    void TextOutChar(const QPointF &origin, QChar c, int flags);
    quint32 TextColor() const { return m_state.textColor; }
    quint32 BkColor() const { return m_state.bkColor; }
    int BkMode() const { return m_state.bkMode; }
    void SetTextColor(quint32 c) { m_state.textColor = c; }
    void SetBkColor(quint32 c) { m_state.bkColor = c; }
    void SetBkMode(int mode) { m_state.bkMode = mode; }
    // A line in the colour of the selected brush; false when no brush is selected.
    bool DrawBrushLine(const QPointF &from, const QPointF &to);
    // A logical extent in device pixels.
    QSizeF LogicalToDevice(const QSizeF &size) const;
    QTransform LogicalTransform() const;

    static QColor Color(quint32 colorRef);

private:
    struct Object
    {
        enum Kind { None, Pen, Brush, Font } kind = None;
        QPen pen;
        QBrush brush;
        QImage monoPattern; // drawn in the text and back colours in force when it fills
        SplLogFont font;
    };
    struct State
    {
        quint32 mapMode = 1;
        QPointF windowOrg, viewportOrg;
        QSizeF windowExt{1, 1}, viewportExt{1, 1};
        QTransform world;
        QPen pen = QPen(Qt::black, 0);
        QBrush brush = QBrush(Qt::white);
        QImage monoPattern;
        SplLogFont font;
        bool hasFont = false;
        quint32 textColor = 0;
        quint32 bkColor = 0xFFFFFF;
        int bkMode = 2;
        quint32 textAlign = 0;
        int fillMode = 1;
        int rop2 = 13;
        // Shrunk bitmaps keep their dark pixels unless a record asks otherwise.
        int stretchMode = 1;
        bool clockwise = false;
        QPointF curPos;
    };

    void ApplyTransform();
    void ApplyRop();
    // The selected brush as it fills: patterns in device pixels, mono patterns in the text and back colours.
    QBrush FillBrush() const;
    // The brush of an object index, stock or created; false when there is none.
    bool BrushOf(quint32 index, QBrush *brush) const;
    // The face at a pixel size (0: the size it was loaded with).
    QRawFont RawFont(const SplLogFont &font, double pixelSize = 0);
    QRawFont FindRawFont(const SplLogFont &font, double pixelSize = 0);
    void SelectStock(quint32 index);
    void DrawShape(const QPainterPath &path, bool fill, bool stroke);
    void AddToPath(const QPainterPath &path);
    bool Polys(quint32 type, const char *r, qint64 size);
    bool Blit(quint32 type, const char *r, qint64 size);
    bool Text(quint32 type, const char *r, qint64 size);
    bool ClipRegion(const char *r, qint64 size);
    bool Arcs(quint32 type, const char *r, qint64 size);
    bool AngleArcRecord(const char *r, qint64 size);
    bool PolyDrawRecord(quint32 type, const char *r, qint64 size);
    bool PolyText(quint32 type, const char *r, qint64 size);
    bool Regions(quint32 type, const char *r, qint64 size);
    // Replaces the clip by its combination with a path in the current logical units.
    void CombineClip(const QPainterPath &path, quint32 mode);
    bool PathEdit(quint32 type);
    bool AlphaOrTransparentBlit(quint32 type, const char *r, qint64 size);
    bool MaskOrParallelogramBlit(quint32 type, const char *r, qint64 size);
    bool DibToDevice(const char *r, qint64 size);
    bool Gradient(const char *r, qint64 size);
    bool PatternBrush(quint32 type, const char *r, qint64 size);
    bool FloodFill(const char *r, qint64 size);
    // A comment record: extended records inside it are played, others are notes.
    bool Comment(const char *r, qint64 size);
    // Draws a picture into a logical rectangle, shrunk the way the stretch mode says.
    void DrawPicture(const QRectF &dest, const QImage &image, const QRectF &source);

    QPainter *m_painter;
    EmfHeader m_header;
    QTransform m_frame;
    QTransform m_base;
    QPainterPath m_baseClip;
    bool m_hadClip;
    int m_saves = 0;
    State m_state;
    std::vector<State> m_stack;
    std::map<quint32, Object> m_objects;
    QPainterPath m_path;
    bool m_inPath = false;
    std::map<quint32, int> m_skipped;
    // Fonts are drawn character by character: each face is loaded once per play.
    std::map<QByteArray, QRawFont> m_rawFonts;
    struct RecentFont
    {
        char face[SplLogFont::FaceSize] = {};
        qint32 weight = -1;
        int italic = -1;
        int eighths = -1;
        QRawFont raw;
    };
    std::array<RecentFont, 4> m_recentFonts;
    size_t m_nextRecent = 0;
    std::unique_ptr<EmfPlusPlayer> m_plus;
};
