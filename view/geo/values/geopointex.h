#pragma once

#include "addresssettings.h"
#include "districtsettings.h"
#include "geopoint.h"
#include "nolu_view_global.h"

#include <QString>

class QDataStream;

// Where a geo point comes from.
enum ePointSource : qint32 {
    ePointSourceAddress = 0,
    ePointSourceDistrict = 1,
    ePointSourceCoordinates = 2,
    ePointSourceGeocodedAddress = 3
};

// A geo point as the viewer shows and searches it: label, scale, kind, address and district.
class NOLU_VIEW_EXPORT GeoPointEx : public GeoPoint
{
public:
    GeoPointEx();
    GeoPointEx(const GeoPointEx &other);
    GeoPointEx &operator=(const GeoPointEx &other);
    ~GeoPointEx() override;

    bool IsNull() const override;

    // selected, label, scale and the two hidden flags take no part.
    bool operator==(const GeoPointEx &other) const;
    bool operator!=(const GeoPointEx &other) const;

    bool HasSameGeoCoordinates(const GeoPointEx &other) const;
    bool IsDistrict() const;
    // Written for the user: the system locale's number format applies.
    void ConstructLabel();

    QString Save() const;
    void Load(const QString &text);
    QString SaveCoord(const QString *extra = nullptr) const;
    // extra receives the eighth field when there is one and is left alone otherwise.
    void LoadCoord(const QString &text, QString *extra = nullptr);

    bool selected = false;
    QString label;
    double scale = 0;
    // The point counts as present even without a page position.
    bool present = false;
    // Set and read by the sheet drawing only; neither compared, streamed nor saved.
    bool roadHidden = false;
    bool blinkHidden = false;
    ePointSource kind = ePointSourceCoordinates;
    AddressSettings address;
    DistrictSettings district;
};

NOLU_VIEW_EXPORT QDataStream &operator<<(QDataStream &stream, const GeoPointEx &point);
NOLU_VIEW_EXPORT QDataStream &operator>>(QDataStream &stream, GeoPointEx &point);
