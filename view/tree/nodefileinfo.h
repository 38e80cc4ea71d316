#pragma once

#include "geodata.h"
#include "nolu_view_global.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QUuid>

class GeoInfo;
class QByteArray;
class QDataStream;
class QTextStream;
class QVariant;
struct KeywordInfo;

// One file of the project. The project keeps them by the lower-cased file name; the path itself
// keeps its case, since the file system tells case apart.
class NOLU_VIEW_EXPORT NodeFileInfo
{
public:
    NodeFileInfo();
    // For readers that overwrite the identifier at once: no new identifier is made.
    explicit NodeFileInfo(Qt::Initialization);
    NodeFileInfo(const NodeFileInfo &) = default;
    NodeFileInfo &operator=(const NodeFileInfo &) = default;
    virtual ~NodeFileInfo();

    // PermittedUsers, Geo and IsGeoOn take no part.
    bool operator==(const NodeFileInfo &other) const;
    bool operator!=(const NodeFileInfo &other) const;

    // Full-text searchable: not converted, and a PDF or PostScript file.
    bool IsSearchable() const;
    QByteArray SaveInfo() const;
    // Reads the record from the bytes a valid value holds; otherwise leaves it unchanged.
    void InitInfo(const QVariant &value);

    // The key under which the project keeps the file of a path: its name without folders, in lower
    // case.
    static QString FileMapKey(const QString &path);
    // The record of a frame that shows no file is kept under this tag followed by the frame ID.
    static const QString EmptyFileTag;
    static QString EmptyFileKey(int frameId);

    // The sheet's own reference when it has a point; else, marked as borrowed, that of its
    // GeoSource when files holds it; else an empty one. Nothing happens for a null geo.
    void FillGeoInfo(GeoInfo *geo, const QMap<QString, NodeFileInfo> &files) const;
    // Whether the sheet has a reference of its own, or a sheet in files lists it among its
    // GeoDepends and has one.
    bool IsGeoInfoAvailable(const QMap<QString, NodeFileInfo> &files) const;

    // The file's clipboard block under fileKey. annFilePath is the caller's annotation file; the
    // keywords are written as their texts from the keyword map, empty when it holds none.
    void ToClipboard(QTextStream &stream, const QString &fileKey, const QMap<int, KeywordInfo> *keywords,
                     const QString &annFilePath) const;
    // Reads the block after its "File: " line. Each keyword text is looked up in keywordTexts, and
    // appended there when new; the file's keyword list receives its position there, which the
    // caller maps to its own keyword numbers.
    virtual bool FromClipboard(QTextStream &stream, const QString &fileKey, QStringList &keywordTexts,
                               QString &annFilePath);

    static constexpr qint32 StreamFormat = 3;

    int ID = -1;
    QString FilePath;
    bool HasResolution = false;
    double Resolution = 0.001;
    int Angle = 0;
    bool Encrypt = false;
    bool Crop = false;
    bool Convert = false;
    int ConvertTest = -1;
    int DPI = 150;
    int Sharp = 0;
    double Gamma = 1.0;
    int Color = 2;
    int Format = 0;
    int Compression = -1;
    int Factor = 3;
    bool AllPages = true;
    int ConvertStartPage = 1;
    int ConvertEndPage = 1;
    int PageDifference = 0;
    // -1 not set.
    int CoverSheets = -1;
    // Also the key of the sheet's calibration points.
    int ScaleLength = 0;
    int ScaleHeight = 0;
    // Collected from the nodes' permissions when the project loads.
    QList<int> PermittedUsers;
    QList<int> Keywords;
    QString PointsArea;
    QString FreezeArea;
    unsigned Time = 0;
    GeoData Geo;
    bool IsGeoOn = false;
    bool IsValid = true;
    QUuid qUuid;
};

NOLU_VIEW_EXPORT QDataStream &operator<<(QDataStream &stream, const NodeFileInfo &file);
NOLU_VIEW_EXPORT QDataStream &operator>>(QDataStream &stream, NodeFileInfo &file);
