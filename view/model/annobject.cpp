#include "annobject.h"

#include "ocrcategories.h"
#include "recordfields.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDataStream>
#include <QRegularExpression>
#include <QTransform>
#include <QWidget>

#include <algorithm>

namespace {

// The older form ends after the categories.
constexpr qint32 ShortFormat = 3;

bool isClosedKind(eAnnType kind)
{
    switch (kind) {
    case AnnRectangle:
    case AnnEllipse:
    case AnnPolygon:
    case AnnRhomb:
    case AnnHexagon:
        return true;
    default:
        return false;
    }
}

template <typename Object>
auto headFields(Object &o)
{
    return std::tie(o.visible, o.selectable, o.placed, o.merged, o.id, o.uuid, o.points, o.appearance,
                    o.rotationCentreIndex, o.rotationCentre, o.text, o.name, o.infoText, o.hasInfoText, o.font,
                    o.flagSM, o.flagIV, o.flagSC, o.flagLS, o.noRounding, o.isLink, o.flagSV, o.ocr, o.flagTN,
                    o.flagBT, o.fromJSON, o.zoomFlag, o.zoomSteps, o.lt1Mode, o.categories);
}

template <typename Object>
auto tailFields(Object &o)
{
    return std::tie(o.ocrSource, o.links, o.contentZones, o.parentId, o.siblingOrder, o.tpid1, o.tpid2, o.ogt,
                    o.ltUuid);
}

struct RelevanceCategory
{
    const char *literal;
    QString (*translated)();
    QRgb colour;
};

const RelevanceCategory RelevanceCategories[] = {
    {"OCR_Pelk-Relevance 100%", &OCR_CAT_100, 0x00B050},
    {"OCR_Pelk-Relevance 0%", &OCR_CAT_0, 0xFF0000},
    {"OCR_Pelk-Relevance Verify", &OCR_CAT_VERIFY, 0xFFC000},
};

// The relevance category a category text stands for, in its stored or its translated form.
const RelevanceCategory *relevanceOf(const QString &category)
{
    for (const RelevanceCategory &relevance : RelevanceCategories) {
        if (category == QLatin1String(relevance.literal) || category == relevance.translated())
            return &relevance;
    }
    return nullptr;
}

PointF transformed(const QTransform &transform, const PointF &point)
{
    const QPointF mapped = transform.map(QPointF(point.x, point.y));
    PointF result(mapped.x(), mapped.y());
    result.tag = point.tag;
    return result;
}

} // namespace

AnnObject::AnnObject(eAnnType kind, bool named, int objectId)
    : type(kind)
    , font(QStringLiteral("Arial"), 8)
    , isLink(kind == AnnLink)
{
    id = objectId;
    appearance.penWidth = 1;
    if (named)
        categories.append(QCoreApplication::translate("AnnObject", "_unbenannt"));
    if (kind == AnnContentWindow)
        contentZones.append(ZoneInfo());
    if (isClosedKind(kind)) {
        appearance.fillAlpha = 128;
        appearance.penAlpha = 0;
    }
}

bool AnnObject::IsLink() const
{
    return isLink || !links.isEmpty();
}

bool AnnObject::IsLine() const
{
    return type == AnnLine || type == AnnPolyline;
}

bool AnnObject::IsClosedFigure() const
{
    return isClosedKind(type);
}

bool AnnObject::IsShapedText() const
{
    return IsShapedText(type);
}

bool AnnObject::IsShapedText(eAnnType kind)
{
    return kind >= AnnShapedText1 && kind <= AnnShapedText5;
}

bool AnnObject::IsClosedLink() const
{
    return isLink && IsClosedFigure();
}

bool AnnObject::CanRotate() const
{
    return type == AnnLine || type == AnnPolyline || type == AnnPolygon || IsShapedText();
}

bool AnnObject::CanConvertToPolygon() const
{
    return type == AnnLine || type == AnnRectangle || type == AnnRhomb || type == AnnHexagon;
}

bool AnnObject::CanCrop() const
{
    return (type >= AnnLine && type <= AnnPolygon) || IsShapedText();
}

bool AnnObject::CanEdit(bool annotationsEditable, bool linksEditable) const
{
    return IsLink() ? linksEditable : annotationsEditable;
}

QString AnnObject::GetHeaderNumber() const
{
    static const QRegularExpression headerNumber(QStringLiteral("^\\d+(\\.\\d+)*"));
    return headerNumber.match(infoText).captured(0);
}

QString AnnObject::GetTitle(const QString &suffix) const
{
    QString title;
    if (merged)
        title += QStringLiteral("@ ");
    title += name;
    if (merged)
        title += QStringLiteral(" @");
    return title + suffix + QStringLiteral("; ID ") + QString::number(id);
}

void AnnObject::Move(double dx, double dy)
{
    for (PointF &point : points) {
        point.x += dx;
        point.y += dy;
    }
    if (!rotationCentre.IsNull()) {
        rotationCentre.x += dx;
        rotationCentre.y += dy;
    }
}

void AnnObject::Transform(const QTransform &transform)
{
    for (PointF &point : points)
        point = transformed(transform, point);
    if (!rotationCentre.IsNull())
        rotationCentre = transformed(transform, rotationCentre);
}

void AnnObject::SyncBookmarkAll()
{
    for (TargetInfo &target : links) {
        for (ZoneInfo &zone : target.zones)
            zone.bookmark = name;
    }
}

void AnnObject::SyncBookmarkLast()
{
    if (links.isEmpty())
        return;
    for (ZoneInfo &zone : links.last().zones) {
        zone.bookmark = name;
        zone.viewKind = eviBookmark;
    }
}

void AnnObject::CheckJSONCategories()
{
    if (!fromJSON)
        return;
    for (const QString &category : qAsConst(categories)) {
        if (const RelevanceCategory *relevance = relevanceOf(category)) {
            appearance.fillColor = QColor(relevance->colour);
            appearance.penColor = QColor(relevance->colour);
            return;
        }
    }
}

void AnnObject::SetJSONCategory(const QString &category, bool on)
{
    const RelevanceCategory *relevance = relevanceOf(category);
    if (on) {
        if (relevance) {
            categories.erase(std::remove_if(categories.begin(), categories.end(),
                                            [relevance](const QString &held) {
                                                const RelevanceCategory *other = relevanceOf(held);
                                                return other && other != relevance;
                                            }),
                             categories.end());
        }
        if (!categories.contains(category))
            categories.append(category);
    } else {
        categories.removeAll(category);
    }
    CheckJSONCategories();
}

int AnnObject::LoadFromBuffer(QDataStream &stream)
{
    qint32 format = 0;
    stream >> format;
    if (stream.status() != QDataStream::Ok)
        return format;
    if (format != ShortFormat && format != StreamFormat) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return format;
    }
    qint32 kind = type;
    RecordFields::read(stream, kind);
    RecordFields::readAll(stream, headFields(*this));
    if (stream.status() == QDataStream::Ok)
        type = eAnnType(kind);
    if (format == StreamFormat)
        RecordFields::readAll(stream, tailFields(*this));
    return format;
}

int AnnObject::LoadFromBuffer(const QByteArray &bytes, int streamVersion)
{
    QDataStream stream(bytes);
    stream.setVersion(streamVersion);
    return LoadFromBuffer(stream);
}

QDataStream &operator<<(QDataStream &stream, const AnnObject &object)
{
    stream << AnnObject::StreamFormat << qint32(object.type);
    RecordFields::write(stream, headFields(object));
    RecordFields::write(stream, tailFields(object));
    return stream;
}

QDataStream &operator>>(QDataStream &stream, AnnObject &object)
{
    object.LoadFromBuffer(stream);
    return stream;
}
