#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <vector>

// One entry of a font's table directory, with the places the font-file builder gives it.
struct TtfTableRec
{
    QByteArray tag;
    quint32 checkSum = 0;
    quint32 offset = 0;
    quint32 length = 0;
    quint32 directoryPos = 0;
    quint32 newOffset = 0;
    quint32 newLength = 0;
};

struct TtfCmapSeg
{
    quint16 endCode = 0;
    quint16 startCode = 0;
    qint16 idDelta = 0;
    quint16 idRangeOffset = 0;
    qint64 idRangeOffsetPos = 0; // a non-zero idRangeOffset counts from here
};

struct TtfHead
{
    quint32 version = 0;
    quint32 fontRevision = 0;
    quint32 checkSumAdjustment = 0;
    quint32 magicNumber = 0;
    quint16 flags = 0;
    quint16 unitsPerEm = 0;
    qint64 created = 0;
    qint64 modified = 0;
    qint16 xMin = 0;
    qint16 yMin = 0;
    qint16 xMax = 0;
    qint16 yMax = 0;
    quint16 macStyle = 0;
    quint16 lowestRecPPEM = 0;
    qint16 fontDirectionHint = 0;
    qint16 indexToLocFormat = 0;
    qint16 glyphDataFormat = 0;
};

struct TtfMaxp
{
    quint32 version = 0;
    quint16 numGlyphs = 0;
    quint16 maxPoints = 0;
    quint16 maxContours = 0;
    quint16 maxComponentPoints = 0;
    quint16 maxComponentContours = 0;
    quint16 maxZones = 0;
    quint16 maxTwilightPoints = 0;
    quint16 maxStorage = 0;
    quint16 maxFunctionDefs = 0;
    quint16 maxInstructionDefs = 0;
    quint16 maxStackElements = 0;
    quint16 maxSizeOfInstructions = 0;
    quint16 maxComponentElements = 0;
    quint16 maxComponentDepth = 0;
};

// numGlyphs + 1 offsets from the start of the glyph table.
struct TtfLoca
{
    std::vector<quint32> offsets;
};

struct TtfNameRec
{
    quint16 platformID = 0;
    quint16 encodingID = 0;
    quint16 languageID = 0;
    quint16 nameID = 0;
    quint16 length = 0;
    quint16 offset = 0;
    QByteArray bytes; // platform 1 only
    QString text;     // every other platform
};
