#pragma once

#include "docobject.h"
#include "measureproperties.h"
#include "nolu_view_global.h"
#include "pointf.h"
#include "viewenums.h"

#include <QColor>
#include <QList>
#include <QString>

class QByteArray;
class QDataStream;

// A measuring object on a page, or a building-to-road distance ("lot"). The label lives in the
// common part: textPath, appearance and textRect; appearance.tempMark is the temporary mark.
class NOLU_VIEW_EXPORT MeasureObject : public DocObject
{
public:
    MeasureObject(int id = -1, int unit = 2);
    explicit MeasureObject(eMeasureType measureKind);

    // Rectangles, ellipses and polygons.
    bool IsClosedPolygon() const;
    bool PerimeterNeeded() const;
    QString GetTitle() const;

    // Units 0 mm, 1 cm, 2 m, 3 km; any other unit leaves divisor and name alone.
    static void GetLineMeasure(int unit, double &divisor, QString *name);
    // The squares of the line measures; any other unit squares the given divisor.
    static void GetAreaMeasure(int unit, double &divisor, QString *name);

    // Only lots are stored; for any other kind the bytes come back empty.
    void SaveLotToBuffer(QByteArray &bytes) const;
    void SaveLotToBuffer(QDataStream &stream) const;
    // Both mark the object as a lot; unreadable bytes leave it as far as it was read.
    void LoadLotFromBuffer(const QByteArray &bytes);
    // The format read, 0 on failure.
    int LoadLotFromBuffer(QDataStream &stream);

    eMeasureType kind = emtDistance;
    bool valid = true;
    bool hidden = false;
    bool outsideSheet = false;
    bool labelOnly = false;
    // Kept off the layers pages, and passed over in look-ups by identifier.
    bool excluded = false;
    MeasureProperties properties;
    // In mm after scaling.
    double distance = 0;
    double length = 0;
    double area = 0;
    double angle = 0;
    double scaleX = 1.0;
    double scaleY = 1.0;
    double resolution = 0.001;
    QString title;
    QString perimeterTitle;
    QString thirdText;
    QString category;
    QString perimeterCategory;
    // 0 mm or degrees, 1 cm or gon, 2 m, 3 km, -1 none.
    int unit = 2;
    int perimeterUnit = 2;
    double valueFactor = 1.0;
    double perimeterValueFactor = 1.0;
    bool perimeterShown = false;
    bool labelShown = false;
    bool labelFrame = false;
    int labelTextAlpha = 255;
    // In page coordinates.
    PointF labelAnchor;
    // 0 when there is none.
    int labelDeviceX = 0;
    int labelDeviceY = 0;
    int perimeterId = -1;
    int textNumber = -1;
    QList<PointF> geoPoints;
    PointF labelGeoPoint;
    int symbolSize1 = 2;
    int angleSymbolSize = 2;
    QColor symbolColor1 = Qt::red;
    QColor angleSymbolColor = Qt::red;
    int textAlphas[3] = {255, 255, 255};
    // 0 to 6 digits, or -9 for not rounded.
    int roundingDigits1 = -9;
    int roundingDigits2 = -9;
};
