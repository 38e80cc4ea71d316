#include "clipboardtext.h"

#include "galleryinfo.h"
#include "geodata.h"
#include "itemfontinfo.h"
#include "keywordinfo.h"
#include "nodefileinfo.h"
#include "nodeframeinfo.h"
#include "nodeinfo.h"
#include "participantinfo.h"
#include "tableinfo.h"

#include <QStringList>
#include <QTextStream>

// Every block lists its keys once, in one function that hands each key with its field to a
// visitor: the writer and the reader walk the same list, so the two cannot drift apart.

namespace {

const QLatin1String LineEnd("\r\n");
const QLatin1String KeyIndent("   ");
const QLatin1String EntryIndent("      ");
const QLatin1String ListSeparator("|");
const QLatin1String PermissionSeparator(";;;;");
const QLatin1String PermissionsHeader("Permissions:");
const QLatin1String PermissionsEnd("End of Permissions:");
const QLatin1String KeywordsHeader("Keywords:");
const QLatin1String KeywordsEnd("End of Keywords:");
const QLatin1String FileStart("File: ");
const QLatin1String FileEnd("End of File: ");
const QLatin1String ItemEnd("End of TreeItem:");
const QLatin1String FrameZoneHeader("FrameZone");

// An extra empty line follows the property line.
enum Spacing { Plain, Gap };

class LineWriter
{
public:
    LineWriter(QTextStream &stream, const QString &indent)
        : m_stream(stream)
        , m_indent(indent)
    {
    }

    void operator()(const char *key, const QString &value, Spacing spacing = Plain)
    {
        begin(key);
        m_stream << value;
        end(spacing);
    }
    void operator()(const char *key, int value, Spacing spacing = Plain)
    {
        (*this)(key, QString::number(value), spacing);
    }
    void operator()(const char *key, short value, Spacing spacing = Plain)
    {
        (*this)(key, QString::number(value), spacing);
    }
    void operator()(const char *key, unsigned value, Spacing spacing = Plain)
    {
        (*this)(key, QString::number(value), spacing);
    }
    void operator()(const char *key, bool value, Spacing spacing = Plain)
    {
        (*this)(key, value ? QStringLiteral("1") : QStringLiteral("0"), spacing);
    }
    // The caller owns the stream's real-number format; it is used as it stands.
    void operator()(const char *key, double value, Spacing spacing = Plain)
    {
        begin(key);
        m_stream << value;
        end(spacing);
    }

private:
    void begin(const char *key)
    {
        m_stream << m_indent << KeyIndent << QLatin1String(key) << QLatin1Char(' ');
    }
    void end(Spacing spacing)
    {
        m_stream << LineEnd;
        if (spacing == Gap)
            m_stream << LineEnd;
    }

    QTextStream &m_stream;
    const QString m_indent;
};

// Stops at the first line that fails; ok tells whether all were read.
class LineReader
{
public:
    explicit LineReader(QTextStream &stream)
        : m_stream(stream)
    {
    }

    void operator()(const char *key, QString &value, Spacing = Plain)
    {
        if (ok)
            ok = ParseProperty(m_stream, value, QLatin1String(key), true);
    }
    template <typename Number>
    void operator()(const char *key, Number &value, Spacing = Plain)
    {
        if (ok)
            ok = ParseProperty(m_stream, value, QLatin1String(key));
    }

    bool ok = true;

private:
    QTextStream &m_stream;
};

template <typename Font, typename Visitor>
void fontFields(Font &f, Visitor &&visit)
{
    visit("FontTemplate:", f.FontTemplate);
    visit("FontFamily:", f.FontFamily);
    visit("FontBold:", f.FontBold);
    visit("FontItalic:", f.FontItalic);
    visit("FontUnderline:", f.FontUnderline);
    visit("FontStrikeOut:", f.FontStrikeOut);
    visit("FontSize:", f.FontSize);
    visit("FontIcon:", f.FontIcon);
    visit("FontColor:", f.FontColor);
    visit("FontStandard:", f.FontStandard);
    visit("FontIconColor:", f.FontIconColor);
}

template <typename Frame, typename Visitor>
void frameFields(Frame &f, Visitor &&visit)
{
    visit("FileName:", f.FileName);
    visit("StartPosition:", f.StartPosition);
    visit("FrameNumber:", f.FrameNumber);
    visit("ZoneHeight:", f.ZoneHeight);
    visit("ZoneWidth:", f.ZoneWidth);
    visit("ZoneHeightType:", f.ZoneHeightType);
    visit("ZoneWidthType:", f.ZoneWidthType);
    visit("HasWidth:", f.HasWidth);
    visit("HasHeight:", f.HasHeight);
    visit("ZoneHorizDepend:", f.ZoneHorizDepend);
    visit("ZoneVerticalDepend:", f.ZoneVerticalDepend);
    visit("HorizontalFixated:", f.HorizontalFixated);
    visit("VerticalFixated:", f.VerticalFixated);
    visit("LeftFix:", f.LeftFix);
    visit("TopFix:", f.TopFix);
    visit("ZoneJump:", f.ZoneJump);
    visit("ZoneOpenFactor:", f.ZoneOpenFactor);
    visit("ZoneOpenLeft:", f.ZoneOpenLeft);
    visit("ZoneOpenTop:", f.ZoneOpenTop);
    visit("ZoneOpenRight:", f.ZoneOpenRight);
    visit("ZoneOpenBottom:", f.ZoneOpenBottom);
    visit("ZoneStartPage:", f.ZoneStartPage);
    visit("HasPeripheralFactor:", f.HasPeripheralFactor);
    visit("PeripheralFactor:", f.PeripheralFactor);
    visit("ObjectZoomType:", f.ObjectZoomType);
    visit("ZoomObject:", f.ZoomObject);
}

template <typename Node, typename Visitor>
void nodeFields(Node &n, Visitor &&visit)
{
    visit("TemplateType:", n.TemplateType);
    visit("PartType:", n.PartType);
    visit("Extern:", n.Extern);
    visit("UserCreator:", n.UserCreator);
    visit("UserModifier:", n.UserModifier);
    visit("SelectedZone:", n.SelectedZone);
    visit("FrameZone1 ID:", n.FrameZone1);
    visit("FrameZone2 ID:", n.FrameZone2);
    visit("FrameZone3 ID:", n.FrameZone3);
    visit("FrameZone4 ID:", n.FrameZone4);
    visit("BIMViewer:", n.BIMViewer);
    visit("BIMModel:", n.BIMModel);
}

template <typename Participant, typename Visitor>
void participantFields(Participant &p, Visitor &&visit)
{
    visit("Name1:", p.Name1);
    visit("Name2:", p.Name2);
    visit("Street:", p.Address.street);
    visit("ZipCode:", p.Address.zip);
    visit("City:", p.Address.city);
    visit("ContactPerson:", p.ContactPerson);
    visit("Logo:", p.Logo);
    visit("Telephone:", p.Telephone);
    visit("Telefax:", p.Telefax);
    visit("EMail:", p.EMail);
    visit("Internet:", p.Internet);
}

template <typename Gallery, typename Visitor>
void galleryFields(Gallery &g, Visitor &&visit)
{
    visit("Gallery:", g.Gallery);
    visit("Gallery filter:", g.GalleryFilter);
}

// The annotation file is the caller's, not the record's; it travels as the second line.
template <typename File, typename Text, typename Visitor>
void fileFields(File &f, Text &annFilePath, Visitor &&visit)
{
    visit("FilePath:", f.FilePath);
    visit("AnnFilePath:", annFilePath);
    visit("HasResolution:", f.HasResolution);
    visit("Resolution:", f.Resolution);
    visit("Angle:", f.Angle);
    visit("Encrypt:", f.Encrypt);
    visit("Crop:", f.Crop);
    visit("Convert:", f.Convert);
    visit("ConvertTest:", f.ConvertTest);
    visit("DPI:", f.DPI);
    visit("Sharp:", f.Sharp);
    visit("Gamma:", f.Gamma);
    visit("Color:", f.Color);
    visit("Format:", f.Format);
    visit("Compression:", f.Compression);
    visit("Factor:", f.Factor);
    visit("AllPages:", f.AllPages);
    visit("ConvertStartPage:", f.ConvertStartPage);
    visit("ConvertEndPage:", f.ConvertEndPage);
    visit("PageDifference:", f.PageDifference);
    visit("CoverSheets:", f.CoverSheets);
    visit("ScaleLength:", f.ScaleLength);
    visit("ScaleHeight:", f.ScaleHeight);
    visit("FreezeArea:", f.FreezeArea, Gap);
    visit("PointsArea:", f.PointsArea, Gap);
    visit("Time:", f.Time, Gap);
    visit("IsGeoOn:", f.IsGeoOn, Gap);
    visit("IsValid:", f.IsValid, Gap);
}

// Without the depends list, which is written and read as one text.
template <typename Geo, typename Visitor>
void geoFields(Geo &g, Visitor &&visit)
{
    visit("Point1:", g.Point1);
    visit("Point2:", g.Point2);
    visit("Area:", g.Area);
    visit("Type:", g.Type);
    visit("NorthCorner:", g.NorthCorner);
    visit("UseOffset:", g.UseOffset);
    visit("OffsetX:", g.OffsetX);
    visit("OffsetY:", g.OffsetY);
    visit("PageScaleID:", g.PageScaleID);
}

// Kinds without a word (the project title, tables) write no kind line.
QString kindWord(ItemType type)
{
    switch (type) {
    case itNode:
        return QStringLiteral("Node");
    case itEntry:
        return QStringLiteral("Entry");
    case itParticipant:
        return QStringLiteral("Participant");
    case itGallery:
        return QStringLiteral("Gallery");
    case itBIMEntry:
        return QStringLiteral("BIM");
    case itProjectTitle:
    case itTable:
        break;
    }
    return QString();
}

// The next line that is not empty, trimmed; a null text at the end of the stream.
QString nextLine(QTextStream &stream)
{
    stream.skipWhiteSpace();
    return stream.readLine().trimmed();
}

// Galleries and participants: the item lines, their own lines, the font and the permissions. The
// reader also takes the terminator that the caller writes after such an item.
template <typename Item, typename Fields>
void writeTerminatedItem(const Item &item, const QString &indent, QTextStream &stream, int parentNumber,
                         Fields &&fields)
{
    item.ItemInfo::ToClipboard(indent, stream, parentNumber);
    fields(item, LineWriter(stream, indent));
    item.FontInfo.ToClipboard(indent, stream);
    item.ToClipboardPersmissions(indent, stream);
}

template <typename Item, typename Fields>
bool readTerminatedItem(Item &item, QTextStream &stream, Fields &&fields)
{
    if (!item.ItemInfo::FromClipboard(stream))
        return false;
    LineReader reader(stream);
    fields(item, reader);
    QString end;
    return reader.ok && item.FontInfo.FromClipboard(stream) && item.FromClipboardPersmissions(stream)
        && ParseProperty(stream, end, ItemEnd, true);
}

template <typename Number>
bool parseNumber(QTextStream &stream, Number &value, const QString &key, Number (*convert)(const QString &, bool *))
{
    QString text;
    if (!ParseProperty(stream, text, key, true))
        return false;
    bool ok = false;
    value = convert(text, &ok);
    return ok;
}

} // namespace

bool ParseProperty(QTextStream &stream, QString &value, const QString &key, bool trim)
{
    value = nextLine(stream);
    if (!value.startsWith(key, Qt::CaseInsensitive))
        return false;
    value.remove(0, key.size());
    if (trim)
        value = value.trimmed();
    return true;
}

bool ParseProperty(QTextStream &stream, int &value, const QString &key)
{
    return parseNumber<int>(stream, value, key, [](const QString &text, bool *ok) { return text.toInt(ok); });
}

bool ParseProperty(QTextStream &stream, unsigned int &value, const QString &key)
{
    return parseNumber<unsigned>(stream, value, key,
                                 [](const QString &text, bool *ok) { return text.toUInt(ok); });
}

bool ParseProperty(QTextStream &stream, short &value, const QString &key)
{
    return parseNumber<short>(stream, value, key,
                              [](const QString &text, bool *ok) { return short(text.toInt(ok)); });
}

bool ParseProperty(QTextStream &stream, double &value, const QString &key)
{
    return parseNumber<double>(stream, value, key,
                               [](const QString &text, bool *ok) { return text.toDouble(ok); });
}

bool ParseProperty(QTextStream &stream, bool &value, const QString &key)
{
    return parseNumber<bool>(stream, value, key,
                             [](const QString &text, bool *ok) { return text.toInt(ok) != 0; });
}

QString TrimDescription(const QString &text)
{
    int end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    return end == text.size() ? text : text.left(end);
}

void ItemFontInfo::ToClipboard(const QString &indent, QTextStream &stream) const
{
    stream << LineEnd;
    fontFields(*this, LineWriter(stream, indent));
}

bool ItemFontInfo::FromClipboard(QTextStream &stream)
{
    LineReader reader(stream);
    fontFields(*this, reader);
    return reader.ok;
}

void ItemInfo::ToClipboard(const QString &indent, QTextStream &stream, int parentNumber) const
{
    LineWriter write(stream, indent);
    const QString kind = kindWord(Type);
    if (!kind.isEmpty())
        write("Type:", kind);
    write("ID:", QString::number(ID) + QLatin1Char(' '));
    write("ParentID:", QString::number(parentNumber) + QLatin1Char(' '));
    write("qUuid:", qUuid.toString(QUuid::WithoutBraces) + QLatin1Char(' '));
    write("Description:", Description);
    write("Order:", Order);
}

bool ItemInfo::FromClipboard(QTextStream &stream)
{
    QString uuid;
    QString description;
    if (!ParseProperty(stream, ID, QStringLiteral("ID:"))
        || !ParseProperty(stream, ParentID, QStringLiteral("ParentID:"))
        || !ParseProperty(stream, uuid, QStringLiteral("qUuid:"), true))
        return false;
    // Braced or not; a text that is no identifier gives the null one.
    qUuid = QUuid(uuid);
    if (!ParseProperty(stream, description, QStringLiteral("Description:"), false))
        return false;
    // Only the blank the writer puts after the colon; further leading blanks belong to the title.
    if (description.startsWith(QLatin1Char(' ')))
        description.remove(0, 1);
    if (!ParseProperty(stream, Order, QStringLiteral("Order:")))
        return false;
    Description = TrimDescription(description);
    return true;
}

void ItemInfo::ToClipboardPersmissions(const QString &indent, QTextStream &stream) const
{
    stream << indent << KeyIndent << PermissionsHeader << LineEnd;
    for (auto it = Permissions.cbegin(); it != Permissions.cend(); ++it) {
        stream << indent << EntryIndent << QString::number(it.key()) << PermissionSeparator
               << QString::number(it.value()) << LineEnd;
    }
    stream << KeyIndent << PermissionsEnd << LineEnd;
}

bool ItemInfo::FromClipboardPersmissions(QTextStream &stream)
{
    QString header;
    if (!ParseProperty(stream, header, PermissionsHeader, true))
        return false;
    for (;;) {
        const QString line = nextLine(stream);
        if (line.startsWith(PermissionsEnd, Qt::CaseInsensitive))
            return true;
        if (line.isNull())
            return false;
        const QStringList parts = line.split(PermissionSeparator, Qt::KeepEmptyParts);
        if (parts.size() != 2)
            return false;
        Permissions.insert(parts.at(0).toInt(), parts.at(1).toInt());
    }
}

void NodeFrameInfo::ToClipboard(const QString &indent, QTextStream &stream, QStringList &frameFiles) const
{
    frameFields(*this, LineWriter(stream, indent));
    if (!FileName.isEmpty() && !frameFiles.contains(FileName, Qt::CaseInsensitive))
        frameFiles.append(FileName);
}

bool NodeFrameInfo::FromClipboard(QTextStream &stream, int partType)
{
    LineReader reader(stream);
    frameFields(*this, reader);
    return reader.ok && IsValid(partType);
}

void NodeInfo::ToClipboard(const QString &indent, QTextStream &stream, QStringList &frameFiles,
                           int parentNumber) const
{
    ItemInfo::ToClipboard(indent, stream, parentNumber);
    nodeFields(*this, LineWriter(stream, indent));
    for (int zone = 1; zone <= 4; ++zone) {
        const int id = GetFrameZoneID(zone);
        if (zone > 1 && id == -1)
            continue;
        stream << LineEnd << indent << KeyIndent << FrameZoneHeader << QString::number(zone) << LineEnd;
        Frames.value(id).ToClipboard(indent, stream, frameFiles);
    }
    FontInfo.ToClipboard(indent, stream);
    ToClipboardPersmissions(indent, stream);
}

bool NodeInfo::FromClipboard(QTextStream &stream)
{
    if (!ItemInfo::FromClipboard(stream))
        return false;
    LineReader reader(stream);
    nodeFields(*this, reader);
    if (!reader.ok || !IsValid())
        return false;
    // One working frame is read for every zone: each block overwrites all that it carries.
    NodeFrameInfo frame;
    for (int zone = 1; zone <= 4; ++zone) {
        const int id = GetFrameZoneID(zone);
        if (id == -1)
            continue;
        QString header;
        if (!ParseProperty(stream, header, FrameZoneHeader + QString::number(zone), true)
            || !frame.FromClipboard(stream, PartType))
            return false;
        Frames.insert(id, frame);
    }
    return FontInfo.FromClipboard(stream) && FromClipboardPersmissions(stream);
}

void GalleryInfo::ToClipboard(const QString &indent, QTextStream &stream, int parentNumber) const
{
    writeTerminatedItem(*this, indent, stream, parentNumber,
                        [](const GalleryInfo &item, auto &&visit) { galleryFields(item, visit); });
}

bool GalleryInfo::FromClipboard(QTextStream &stream)
{
    return readTerminatedItem(*this, stream, [](GalleryInfo &item, auto &&visit) { galleryFields(item, visit); });
}

void ParticipantInfo::ToClipboard(const QString &indent, QTextStream &stream, int parentNumber) const
{
    writeTerminatedItem(*this, indent, stream, parentNumber,
                        [](const ParticipantInfo &item, auto &&visit) { participantFields(item, visit); });
}

bool ParticipantInfo::FromClipboard(QTextStream &stream)
{
    return readTerminatedItem(*this, stream,
                              [](ParticipantInfo &item, auto &&visit) { participantFields(item, visit); });
}

void TableInfo::ToClipboard(const QString &, QTextStream &, int) const
{
}

bool TableInfo::FromClipboard(QTextStream &)
{
    return true;
}

void GeoData::ToClipboard(QTextStream &stream) const
{
    LineWriter write(stream, QString());
    write("GeoDepends:", GeoDepends.join(ListSeparator));
    geoFields(*this, write);
}

bool GeoData::FromClipboard(QTextStream &stream)
{
    QString depends;
    if (!ParseProperty(stream, depends, QStringLiteral("GeoDepends:"), true))
        return false;
    GeoDepends = depends.split(ListSeparator, Qt::KeepEmptyParts);
    LineReader reader(stream);
    geoFields(*this, reader);
    return reader.ok;
}

void NodeFileInfo::ToClipboard(QTextStream &stream, const QString &fileKey, const QMap<int, KeywordInfo> *keywords,
                               const QString &annFilePath) const
{
    stream << LineEnd << FileStart << fileKey << LineEnd;
    fileFields(*this, annFilePath, LineWriter(stream, QString()));
    Geo.ToClipboard(stream);
    stream << KeyIndent << KeywordsHeader << LineEnd;
    for (int number : Keywords)
        stream << EntryIndent << (keywords ? keywords->value(number).text : QString()) << LineEnd;
    stream << KeyIndent << KeywordsEnd << LineEnd << LineEnd;
    stream << FileEnd << fileKey << LineEnd;
}

bool NodeFileInfo::FromClipboard(QTextStream &stream, const QString &fileKey, QStringList &keywordTexts,
                                 QString &annFilePath)
{
    LineReader reader(stream);
    fileFields(*this, annFilePath, reader);
    QString header;
    if (!reader.ok || !Geo.FromClipboard(stream) || !ParseProperty(stream, header, KeywordsHeader, true))
        return false;
    for (;;) {
        const QString line = nextLine(stream);
        if (line.startsWith(KeywordsEnd, Qt::CaseInsensitive))
            break;
        if (line.isNull())
            return false;
        int position = keywordTexts.indexOf(line);
        if (position == -1) {
            position = keywordTexts.size();
            keywordTexts.append(line);
        }
        Keywords.append(position);
    }
    QString end;
    return ParseProperty(stream, end, FileEnd + fileKey, true);
}
