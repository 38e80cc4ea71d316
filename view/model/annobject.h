#pragma once

#include "docobject.h"
#include "nolu_view_global.h"
#include "targetinfo.h"
#include "viewenums.h"
#include "zoneinfo.h"

#include <QFont>
#include <QList>
#include <QPointer>
#include <QPolygonF>
#include <QString>
#include <QStringList>
#include <QUuid>

class QByteArray;
class QDataStream;
class QTransform;
class QWidget;

// An annotation, link or content window on a page.
class NOLU_VIEW_EXPORT AnnObject : public DocObject
{
public:
    // A named object starts in the translated category "_unbenannt".
    explicit AnnObject(eAnnType kind = AnnLink, bool named = false, int id = -1);

    bool IsLink() const;
    bool IsLine() const;
    bool IsClosedFigure() const;
    bool IsShapedText() const;
    static bool IsShapedText(eAnnType kind);
    bool IsClosedLink() const;
    bool CanRotate() const;
    bool CanConvertToPolygon() const;
    bool CanCrop() const;
    bool CanEdit(bool annotationsEditable, bool linksEditable) const;
    // The header number that begins the info text, such as "1.2.3".
    QString GetHeaderNumber() const;
    QString GetTitle(const QString &suffix) const;
    void Move(double dx, double dy);
    void Transform(const QTransform &transform);
    void SyncBookmarkAll();
    void SyncBookmarkLast();
    // Objects from a JSON annotation file take the fixed colour of their first relevance category.
    void CheckJSONCategories();
    // Adding a relevance category drops the other two first.
    void SetJSONCategory(const QString &category, bool on);

    // Read one object; the result is the format number that begins it.
    int LoadFromBuffer(QDataStream &stream);
    int LoadFromBuffer(const QByteArray &bytes, int streamVersion);

    static constexpr qint32 StreamFormat = 4;

    eAnnType type;
    QString text;
    QString name;
    // Headings start it with their header number.
    QString infoText;
    bool hasInfoText = false;
    QFont font;
    bool flagSM = false;
    // The heading flag.
    bool flagIV = false;
    bool flagSC = false;
    // The outline is drawn dashed.
    bool flagLS = false;
    // Pen widths are truncated instead of rounded.
    bool noRounding = false;
    bool isLink = false;
    bool modified = false;
    bool flagSV = true;
    // A recognition zone.
    bool ocr = false;
    bool doNotSave = false;
    // Shaped texts show their text as name.
    bool flagTN = true;
    bool fromJSON = false;
    // Set on the single object of a copy operation.
    bool copyMark = false;
    bool zoomFlag = false;
    // Zoom in steps of 1.25.
    double zoomSteps = 0;
    int lt1Mode = 2;
    QList<TargetInfo> links;
    // The name is shown in the tooltip.
    bool flagBT = false;
    QStringList categories;
    QString ocrSource;
    QList<ZoneInfo> contentZones;
    // The live content window; owned by the content-window code, never by the object or its copies.
    QPointer<QWidget> contentWidget;
    QPointer<QWidget> contentView;
    bool isNew = false;
    // The parent bookmark's annotation id.
    int parentId = -1;
    int siblingOrder = 0;
    int extraInt = 0;
    int tpid1 = -1;
    int tpid2 = 0;
    int ogt = 0;
    // The link template the object was made from.
    QUuid ltUuid;
    // The outline of a shaped text in view pixels.
    QPolygonF shapePolygon;
    bool mediaFlag = false;
};

NOLU_VIEW_EXPORT QDataStream &operator<<(QDataStream &stream, const AnnObject &object);
NOLU_VIEW_EXPORT QDataStream &operator>>(QDataStream &stream, AnnObject &object);
