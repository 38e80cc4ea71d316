#include "annhelperbase.h"

#include "annobject.h"
#include "anncallback.h"
#include "doubletotrimmedstring.h"
#include "pointf.h"
#include "zoneinfo.h"

#include <QFileInfo>
#include <QtMath>
#include <QFont>
#include <QStringList>

namespace {

const QLatin1String recordLineEnd("\r\n");
const QLatin1Char partSeparator('|');
constexpr int trimmedDecimals = 16;

// Kind by kind, the "GT=" codes of annotation objects; kinds 11 and 12 have none.
constexpr int annTypeCodes[] = {9, 15, 8, 12, 4, 10, 11, 18, 16, 16384, 19, -1, -1, 20, 21, 22, 23, 24};
constexpr int annTypeCount = int(sizeof(annTypeCodes) / sizeof(annTypeCodes[0]));

QString boolText(bool value)
{
    return value ? QStringLiteral("-1") : QStringLiteral("0");
}

bool parseInt(const QString &text, int &value)
{
    bool ok = false;
    const int parsed = text.trimmed().toInt(&ok);
    if (ok)
        value = parsed;
    return ok;
}

bool parseDouble(const QString &text, double &value)
{
    bool ok = false;
    const double parsed = text.trimmed().toDouble(&ok);
    if (ok)
        value = parsed;
    return ok;
}

void appendLine(QString &out, const QString &line)
{
    out += line;
    out += recordLineEnd;
}

} // namespace

QString AnnForFile(const QString &document, QString extension)
{
    const QFileInfo info(document);
    QString name = info.fileName();
    if (name.endsWith(QLatin1String("enc"), Qt::CaseInsensitive))
        name.chop(3);
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0)
        name.remove(dot, 1);
    name += extension;
    const QString folder = info.path();
    if (folder == QLatin1String("."))
        return name;
    return folder + QLatin1Char('/') + name;
}

AnnHelperBase::AnnHelperBase(AnnCallback *view)
    : QObject(view)
{
}

AnnHelperBase::~AnnHelperBase() = default;

int AnnHelperBase::AnnTypeCode(int kind)
{
    if (kind < 0 || kind >= annTypeCount)
        return -1;
    return annTypeCodes[kind];
}

int AnnHelperBase::AnnTypeFromCode(int code)
{
    if (code < 0)
        return -1;
    for (int kind = 0; kind < annTypeCount; ++kind) {
        if (annTypeCodes[kind] == code)
            return kind;
    }
    return -1;
}

void AnnHelperBase::SaveAnnType(QString &out, const AnnObject &object)
{
    const int code = AnnTypeCode(object.type);
    appendLine(out, QStringLiteral("GT=") + (code < 0 ? QString() : QString::number(code)));
}

void AnnHelperBase::SavePoint(QString &out, const PointF &point)
{
    QString line = QStringLiteral("PT=") + DoubleToTrimmedString(point.x, trimmedDecimals) + partSeparator
                   + DoubleToTrimmedString(point.y, trimmedDecimals);
    if (point.tag)
        line += QStringLiteral("|1");
    appendLine(out, line);
}

bool AnnHelperBase::ParsePoint(const QString &value, PointF &point)
{
    const QStringList parts = value.split(partSeparator);
    if (parts.size() < 2)
        return false;
    double x = 0;
    double y = 0;
    if (!parseDouble(parts.at(0), x) || !parseDouble(parts.at(1), y))
        return false;
    point.x = x;
    point.y = y;
    point.tag = parts.size() > 2 && parts.at(2).trimmed() == QLatin1String("1");
    return true;
}

bool AnnHelperBase::AddPoint(QList<PointF> &points, const QString &value)
{
    PointF point;
    if (!ParsePoint(value, point))
        return false;
    if (!points.isEmpty() && points.constLast().x == point.x && points.constLast().y == point.y)
        return false;
    points.append(point);
    return true;
}

void AnnHelperBase::SaveFont(QString &out, const QFont &font, const QString &prefix)
{
    const QStringList parts{QString::number(font.pointSize()), font.family(), boolText(font.bold()),
                            boolText(font.italic()), boolText(font.underline()), boolText(font.strikeOut())};
    appendLine(out, prefix + parts.join(partSeparator));
}

bool AnnHelperBase::ParseFont(QFont &font, const QString &value)
{
    const QStringList parts = value.split(partSeparator);
    if (parts.size() < 4)
        return false;
    int number = 0;
    if (parseInt(parts.at(0), number) && number > 0)
        font.setPointSize(number);
    font.setFamily(parts.at(1).trimmed());
    if (parseInt(parts.at(2), number))
        font.setBold(number != 0);
    if (parseInt(parts.at(3), number))
        font.setItalic(number != 0);
    if (parts.size() > 4 && parseInt(parts.at(4), number))
        font.setUnderline(number != 0);
    if (parts.size() > 5 && parseInt(parts.at(5), number))
        font.setStrikeOut(number != 0);
    return true;
}

void AnnHelperBase::SavePerms(QString &out, const AnnObject &object)
{
    appendLine(out, QStringLiteral("PRM=") + boolText(object.visible) + partSeparator + boolText(object.selectable));
}

bool AnnHelperBase::ParsePerms(const QString &value, AnnObject &object)
{
    const QStringList parts = value.split(partSeparator);
    if (parts.size() != 2)
        return false;
    int number = 0;
    if (parseInt(parts.at(0), number))
        object.visible = number != 0;
    if (parseInt(parts.at(1), number))
        object.selectable = number != 0;
    return true;
}

void AnnHelperBase::SaveContentWindow(QString &out, const ZoneInfo &zone, int id)
{
    const RectF &rect = zone.viewRect;
    const bool custom = zone.hasCustomRect && !rect.IsCustomScale()
                        && (rect.x1 != 0 || rect.y1 != 0 || rect.x2 != 0 || rect.y2 != 0);
    QStringList parts{QString::number(id), zone.file, QString::number(zone.viewKind), QString::number(zone.page),
                      zone.bookmark, QString::number(zone.zoomFactor, 'g', 6)};
    if (custom) {
        for (const double coordinate : {rect.x1, rect.y1, rect.x2, rect.y2})
            parts << DoubleToTrimmedString(coordinate, trimmedDecimals);
    } else {
        for (int i = 0; i < 4; ++i)
            parts << QStringLiteral("0.0");
    }
    parts << boolText(zone.zoneFlag);
    appendLine(out, QStringLiteral("CNT=") + parts.join(partSeparator));
}

bool AnnHelperBase::ParseContentWindow(ZoneInfo &zone, int &id, const QString &value)
{
    const QStringList parts = value.split(partSeparator);
    if (parts.size() != 6 && parts.size() != 10 && parts.size() != 11)
        return false;
    int number = 0;
    if (parseInt(parts.at(0), number))
        id = number;
    zone.file = parts.at(1).trimmed();
    if (parseInt(parts.at(2), number))
        zone.viewKind = qBound(0, number, 5);
    if (parseInt(parts.at(3), number))
        zone.page = qMax(1, number);
    zone.bookmark = parts.at(4).trimmed();
    parseDouble(parts.at(5), zone.zoomFactor);
    if (parts.size() >= 10) {
        RectF rect;
        parseDouble(parts.at(6), rect.x1);
        parseDouble(parts.at(7), rect.y1);
        parseDouble(parts.at(8), rect.x2);
        parseDouble(parts.at(9), rect.y2);
        zone.viewRect = rect;
        zone.hasCustomRect = (rect.x1 != 0 || rect.y1 != 0 || rect.x2 != 0 || rect.y2 != 0) && !rect.IsCustomScale();
    }
    zone.zoneFlag = parts.size() == 11 && parseInt(parts.at(10), number) && number != 0;
    return true;
}

double AnnHelperBase::ZoomFactorToSteps(double factor)
{
    if (factor == 0 || factor == 1 || !(factor > 0))
        return 0;
    return -qLn(factor) / qLn(1.25);
}

void AnnHelperBase::ConvertZoomType(ZoneInfo &zone)
{
    if (zone.viewKind == 4) {
        zone.zoomMode = 3;
        zone.zoomValue = ZoomFactorToSteps(zone.zoomFactor);
    } else if (zone.viewKind == 5) {
        zone.zoomValue = zone.zoomFactor;
        zone.viewKind = 4;
        zone.zoomMode = 2;
    } else {
        return;
    }
    zone.zoomFactor = 0;
}

QColor AnnHelperBase::ConvertColor(qint64 value)
{
    const quint32 bgr = quint32(value) & 0xFFFFFFu;
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

QString AnnHelperBase::ConvertColor(const QColor &color)
{
    const quint32 rgb = color.rgb() & 0xFFFFFFu;
    const quint32 bgr = ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
    return QString::number(bgr);
}
