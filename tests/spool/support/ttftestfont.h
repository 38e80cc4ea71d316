#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

#include <utility>
#include <vector>

// Builds small TrueType files table by table, so tests can hold exactly the faults they look for.
namespace TtfTestFont {

using Tables = std::vector<std::pair<QByteArray, QByteArray>>;

struct Segment
{
    quint16 start;
    quint16 end;
    qint16 delta;
    quint16 rangeOffset; // 0, or the byte offset from this segment's entry into the glyph id array
};

// Assembles the tables in the order given (a tag may repeat), each on a four-byte boundary.
QByteArray assemble(const Tables &tables);

QByteArray head(qint16 indexToLocFormat);
QByteArray maxp(quint16 numGlyphs);
QByteArray post();
// A format 4 subtable; the closing 0xFFFF segment is added.
QByteArray cmap4(const std::vector<Segment> &segments, const QVector<quint16> &glyphIds = {});
// A character map with the given (platform, encoding, subtable) records in this order.
QByteArray cmap(const std::vector<std::tuple<quint16, quint16, QByteArray>> &subtables);
// One contour of one point; 18 bytes so short offsets stay exact.
QByteArray simpleGlyph();
QByteArray compositeGlyph(const QVector<quint16> &components);
// Glyph table and the matching offsets in short (format 0) or long (format 1) form.
std::pair<QByteArray, QByteArray> glyfLoca(const QVector<QByteArray> &glyphs, bool longFormat);
// name records: platform, encoding, language, nameID and text (UTF-16 big-endian, bytes for platform 1).
QByteArray name(const std::vector<std::tuple<quint16, quint16, quint16, QString>> &records);

// A complete small font: glyph 0 simple, 1 simple ('A'), 2 simple (diaeresis), 3 composite of 1 and 2
// (U+00C4), mapped through one Windows (3, 1) format 4 subtable.
Tables smallFont();

quint16 u16(const QByteArray &b, int pos);
quint32 u32(const QByteArray &b, int pos);
// Directory entry of a tag: offset and length, or (0, 0) when it is absent.
std::pair<quint32, quint32> tableOf(const QByteArray &font, const char *tag);

} // namespace TtfTestFont
