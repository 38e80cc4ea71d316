#pragma once

#include <QByteArray>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVector>

// Writes small enhanced metafiles for tests, record by record, in the metafile's own byte layout.
class EmfWriter
{
public:
    // Device size in pixels and millimetres; A4 at 100 dpi by default.
    explicit EmfWriter(QSize devicePixels = QSize(827, 1169), QSize millimetres = QSize(210, 297));

    void setBounds(const QRect &pixels) { m_bounds = pixels; }
    void setFrame(const QRect &hundredthsMm) { m_frame = hundredthsMm; }

    // Appends a record of the type with the payload after the type and size fields (padded to 4).
    void record(quint32 type, const QByteArray &payload);
    // Appends a record's bytes exactly as given, size field included.
    void raw(const QByteArray &bytes);
    // The header, every record and the end-of-file record.
    QByteArray finish() const;
    int recordCount() const { return m_records; }

    static QByteArray le32(qint32 v);
    static QByteArray le16(qint16 v);
    static QByteArray f32(float v);
    static QByteArray rect(const QRect &r);
    static QByteArray logFontW(qint32 height, const QString &face, qint32 weight = 400,
                               quint8 charset = 0, qint32 orientation = 0);

    // Often used records.
    void extTextOutW(QPoint ref, const QString &text, const QVector<qint32> &dx = {}, quint32 options = 0);
    void extTextOutA(QPoint ref, const QByteArray &text, const QVector<qint32> &dx = {});
    void createFont(quint32 index, qint32 height, const QString &face, quint8 charset = 0,
                    qint32 orientation = 0);
    void selectObject(quint32 index);
    void deleteObject(quint32 index);
    void createPen(quint32 index, quint32 style, qint32 width, quint32 color);
    void createBrush(quint32 index, quint32 style, quint32 color);
    void moveTo(QPoint p);
    void lineTo(QPoint p);
    void rectangle(const QRect &r);
    void saveDc();
    void restoreDc(qint32 level);
    void setWindowExt(QSize s);
    void setViewportExt(QSize s);
    void setWindowOrg(QPoint p);
    void setViewportOrg(QPoint p);
    void setMapMode(quint32 mode);
    void setTextColor(quint32 color);
    void setBkMode(quint32 mode);
    void setTextAlign(quint32 align);
    void modifyWorldTransform(const float xform[6], quint32 mode);
    void setWorldTransform(const float xform[6]);
    // A pattern blit of a w x h rectangle (the thin-line form printers use).
    void bitBlt(const QRect &r, quint32 rop = 0x00F00021);
    void polyline16(const QVector<QPoint> &points);
    void polygon16(const QVector<QPoint> &points);
    // Extended records: one record, and a comment that carries records.
    static QByteArray plusRecord(quint16 type, quint16 flags, QByteArray data);
    void plusComment(const QByteArray &records);

private:
    QSize m_devicePixels;
    QSize m_millimetres;
    QRect m_bounds;
    QRect m_frame;
    QByteArray m_body;
    int m_records = 0;
};
