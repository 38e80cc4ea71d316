#pragma once

#include "pagespool_global.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

class QFont;

// A font description laid out as the 60-byte ANSI logical-font record of a metafile.
class PAGESPOOL_EXPORT SplLogFont
{
public:
    enum { AnsiSize = 60, WideSize = 92, NumericSize = 28, FaceSize = 32 };

    SplLogFont() { Clear(); }

    void Clear();
    // Face bytes as unsigned bytes, then italic, then weight.
    bool operator<(const SplLogFont &other) const;
    // Copies every field; the faces "System" and "MS Sans Serif" become "Arial".
    void Assign(const SplLogFont &other);
    // From the 60 bytes of an ANSI record; false when fewer bytes are given.
    bool FromAnsiBytes(const char *data, qint64 size);
    // From the 92 bytes of a wide record: the face is converted to the ANSI code page.
    bool FromWideBytes(const char *data, qint64 size);
    QByteArray ToAnsiBytes() const;
    QByteArray ToWideBytes() const;

    QString FaceName() const;
    void SetFaceName(const QByteArray &ansiFace);
    // "Symbol" always; any other face when the font the system picks for it has TrueType outlines.
    bool IsTrueType() const;
    // The font the system draws this description with, sized to the absolute height in pixels.
    QFont ToQFont() const;

    qint32 lfHeight;
    qint32 lfWidth;
    qint32 lfEscapement;
    qint32 lfOrientation;
    qint32 lfWeight;
    quint8 lfItalic;
    quint8 lfUnderline;
    quint8 lfStrikeOut;
    quint8 lfCharSet;
    quint8 lfOutPrecision;
    quint8 lfClipPrecision;
    quint8 lfQuality;
    quint8 lfPitchAndFamily;
    char lfFaceName[FaceSize];

private:
    void ReadNumeric(const char *data);
    void WriteNumeric(char *data) const;
    void SubstituteFace();
};
