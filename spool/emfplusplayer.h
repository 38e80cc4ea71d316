#pragma once

#include <QBrush>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QPen>
#include <QTransform>

#include <map>
#include <vector>

class QPainter;

// Plays the records of the extended metafile form, which metafiles carry inside comment records,
// onto a painter. Coordinates go through the world and page transforms of these records, then the
// transform of the reference device's pixels that the metafile device gives.
class EmfPlusPlayer
{
public:
    // deviceClip: the clip the page is painted with, in the painter's device coordinates (hasClip false: none).
    EmfPlusPlayer(QPainter *painter, const QTransform &referenceToDevice, const QPainterPath &deviceClip, bool hasClip);

    // Plays the records of one comment's data; records that cannot be drawn are counted by type.
    void PlayComment(const char *data, qint64 size, std::map<quint32, int> *skipped);
    // Whether the ordinary records since the last comment are to be drawn. Once there are extended
    // records, ordinary ones are only their stand-ins (a file with both forms) or nothing, except
    // where a record asks for them.
    bool DeviceDraws() const { return !m_started || m_deviceDraws; }

private:
    struct Object
    {
        enum Type { None, Brush, Pen, Path, Region, Image, Font, Format } type = None;
        QBrush brush;
        QPen pen;
        QPainterPath path;
        QImage image;
        QString family;
        double emSize = 0;
        quint32 sizeUnit = 0;
        int style = 0;
        quint32 align = 0;
        quint32 lineAlign = 0;
        quint32 formatFlags = 0;
    };
    struct State
    {
        QTransform world;
        quint32 pageUnit = 2;
        double pageScale = 1;
        QPainterPath clip; // device coordinates
        bool clipped = false;
        quint32 stackIndex = 0;
        bool container = false;
        QTransform containerBase; // transform of the container's place, below its world transform
    };
    struct Reader;

    bool PlayRecord(quint16 type, quint16 flags, const char *data, qint64 size);
    bool ObjectRecord(quint16 flags, const char *data, qint64 size);
    bool ParseObject(Object::Type type, const char *data, qint64 size, Object *out);
    bool ParseBrush(Reader &in, QBrush *brush);
    bool ParsePen(Reader &in, QPen *pen);
    bool ParsePath(Reader &in, QPainterPath *path);
    bool ParseImage(Reader &in, QImage *image);
    // A region's node and the nodes below it, as a path; depth and nodes bound the tree.
    bool ParseRegionNode(Reader &in, int depth, qint64 *nodes, QPainterPath *path);
    // A brush given by a record: an inline colour (flag S) or an object index.
    bool RecordBrush(bool inlineColor, quint32 value, QBrush *brush) const;
    const Object *Find(quint32 id, Object::Type type) const;
    bool Shapes(quint16 type, quint16 flags, const char *data, qint64 size);
    bool Curves(quint16 type, quint16 flags, const char *data, qint64 size);
    bool Images(quint16 type, quint16 flags, const char *data, qint64 size);
    bool Strings(quint16 type, quint16 flags, const char *data, qint64 size);
    bool Transforms(quint16 type, quint16 flags, const char *data, qint64 size);
    bool Clips(quint16 type, quint16 flags, const char *data, qint64 size);
    bool Stack(quint16 type, quint16 flags, const char *data, qint64 size);
    double UnitScale(quint32 unit) const;
    QTransform Total() const;
    // Makes the painter draw in world units, clipped as the state says.
    void Prepare();
    void Fill(const QPainterPath &path, const QBrush &brush);
    void Stroke(const QPainterPath &path, const QPen &pen);
    void CombineClip(const QPainterPath &worldPath, quint32 mode);

    QPainter *m_painter;
    QTransform m_reference;
    QPainterPath m_baseClip;
    bool m_hasBaseClip;
    bool m_started = false; // a header came: records are played from here on
    bool m_deviceDraws = false;
    double m_dpiX = 96, m_dpiY = 96;
    bool m_antialias = true;
    bool m_sourceCopy = false;
    State m_state;
    std::vector<State> m_saved;
    std::map<quint32, Object> m_objects;
    std::map<quint32, QByteArray> m_pending; // objects that come in several records
};
