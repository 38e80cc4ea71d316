#pragma once

#include "nolu_view_global.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>

class AnnCallback;
class AnnObject;
class PointF;
class QFont;
class ZoneInfo;

// The path of a document's side file with the given extension (".ann" for its annotation file):
// a trailing "enc" of the name is dropped, so a protected document shares the file of its plain
// form, and the last "." of the name is deleted.
NOLU_VIEW_EXPORT QString AnnForFile(const QString &document, QString extension);

// Reader and writer of a document's annotation file, and the value encodings of its lines.
// Kept as stored files have them: "@" stands for a line break (a literal "@" reads back as one),
// zoom factors carry six significant digits, identifiers are written lower-case without braces
// and read with or without.
class NOLU_VIEW_EXPORT AnnHelperBase : public QObject
{
    Q_OBJECT
public:
    explicit AnnHelperBase(AnnCallback *view);
    ~AnnHelperBase() override;

    // The "GT=" code of an annotation kind; -1 for kinds that have none.
    static int AnnTypeCode(int kind);
    // The annotation kind of a "GT=" code; -1 when the code is no annotation object.
    static int AnnTypeFromCode(int code);

    static void SaveAnnType(QString &out, const AnnObject &object);

    static void SavePoint(QString &out, const PointF &point);
    // False when fewer than two numeric parts are present.
    static bool ParsePoint(const QString &value, PointF &point);
    // Appends the point unless it equals the last point of the list.
    static bool AddPoint(QList<PointF> &points, const QString &value);

    static void SaveFont(QString &out, const QFont &font, const QString &prefix);
    static bool ParseFont(QFont &font, const QString &value);

    static void SavePerms(QString &out, const AnnObject &object);
    static bool ParsePerms(const QString &value, AnnObject &object);

    static void SaveContentWindow(QString &out, const ZoneInfo &zone, int id);
    // Accepts 6, 10 or 11 parts; any other count leaves the zone untouched.
    static bool ParseContentWindow(ZoneInfo &zone, int &id, const QString &value);

    // A zoom factor as steps of 1.25; factors 0 and 1 give 0.
    static double ZoomFactorToSteps(double factor);
    // Converts the old zoom of a link zone (view kinds 4 and 5) to its zoom mode and value.
    static void ConvertZoomType(ZoneInfo &zone);

    // The stored 0xBBGGRR integer as a colour, and a colour as that decimal text.
    static QColor ConvertColor(qint64 value);
    static QString ConvertColor(const QColor &color);
};
