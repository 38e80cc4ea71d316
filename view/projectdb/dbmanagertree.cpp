#include "dbmanager.h"

#include "clipboardtext.h"
#include "galleryinfo.h"
#include "linktargetprefixes.h"
#include "nodeinfo.h"
#include "participantinfo.h"
#include "projectdbreader.h"

#include <QFileInfo>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <memory>

namespace {

const QString DependsSeparator = QStringLiteral("|");

QString text(const QSqlQuery &query, int column)
{
    return query.value(column).toString().trimmed();
}

QVariant nullIf(int value, int nullValue)
{
    return value == nullValue ? QVariant(QVariant::Int) : QVariant(value);
}

QVariant nullInt()
{
    return QVariant(QVariant::Int);
}

double roundSignificant(double value)
{
    return QString::number(value, 'g', 6).toDouble();
}

int nodeTypeNumber(ItemType type)
{
    switch (type) {
    case itProjectTitle:
        return 1;
    case itEntry:
        return 3;
    case itBIMEntry:
        return 4;
    default:
        return 2;
    }
}

QString fileNamePart(const QString &name)
{
    return QFileInfo(QString(name).replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName();
}

// Files a loaded item under its identifier; an item it replaces leaves the parent map too.
template <typename Item>
void storeItem(QMap<int, Item *> &items, QMultiMap<int, ItemInfo *> &parents, std::unique_ptr<Item> item)
{
    Item *&slot = items[item->ID];
    if (slot) {
        parents.remove(slot->ParentID, slot);
        delete slot;
    }
    slot = item.release();
}

// A frame whose flags were never set would be written without the sizes its layout needs, and the
// next load would refuse the node. It gets the flags of its layout, and a needed size without a
// value takes the remaining space, so that a save never makes a project unloadable.
NodeFrameInfo loadableFrame(const NodeFrameInfo &frame, int partType)
{
    NodeFrameInfo written(frame);
    bool needsHeight = false;
    bool needsWidth = false;
    written.GetHeightWidthStates(partType, needsHeight, needsWidth);
    if ((needsHeight && !written.HasHeight) || (needsWidth && !written.HasWidth))
        written.SetHeightWidthStates(partType);
    if (written.HasHeight && (written.ZoneHeightType == -1 || (written.ZoneHeightType != 0 && written.ZoneHeight == -1)))
        written.ZoneHeightType = 0;
    if (written.HasWidth && (written.ZoneWidthType == -1 || (written.ZoneWidthType != 0 && written.ZoneWidth == -1)))
        written.ZoneWidthType = 0;
    return written;
}

} // namespace

bool DBManager::LoadGeoData(QMap<int, GeoData> &byId, QMap<QUuid, GeoData> &byUuid)
{
    QSqlQuery query(QSqlDatabase::database());
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("select * from GEO_DATA"))) {
        ReportError(errorTitle, DBManagerThread::LoadMessage(QStringLiteral("GEO_DATA"), query));
        return false;
    }
    while (query.next()) {
        GeoData geo;
        const QString depends = text(query, 1);
        if (!depends.isEmpty())
            geo.GeoDepends = depends.split(DependsSeparator);
        geo.Point1 = text(query, 2);
        geo.Point2 = text(query, 3);
        geo.Area = text(query, 4);
        if (!query.isNull(5))
            geo.Type = query.value(5).toInt();
        if (!query.isNull(6))
            geo.NorthCorner = query.value(6).toInt();
        if (!query.isNull(7))
            geo.UseOffset = query.value(7).toInt() != 0;
        if (!query.isNull(8))
            geo.OffsetX = text(query, 8);
        if (!query.isNull(9))
            geo.OffsetY = text(query, 9);
        if (!query.isNull(10))
            geo.PageScaleID = text(query, 10);
        if (query.isNull(11))
            byId[query.value(0).toInt()] = geo;
        else
            byUuid[QUuid(text(query, 11))] = geo;
    }
    return true;
}

bool DBManager::SaveGeoData(QSqlQuery &query, const NodeFileInfo &file)
{
    if (file.Geo.IsEmpty())
        return true;
    const GeoData &geo = file.Geo;
    static const QStringList columns{"ID",          "Depends", "Point1",  "Point2",  "GeoArea",     "GeoType",
                                     "NorthCorner", "UseOffset", "OffsetX", "OffsetY", "PageScaleID", "qUuid"};
    const QVariantList row{file.ID,
                           geo.GeoDepends.join(DependsSeparator),
                           geo.Point1,
                           geo.Point2,
                           geo.Area,
                           geo.Type,
                           geo.NorthCorner,
                           int(geo.UseOffset),
                           geo.OffsetX,
                           geo.OffsetY,
                           geo.PageScaleID,
                           file.qUuid.toString(QUuid::WithoutBraces)};
    QList<QVariantList> values;
    for (const QVariant &value : row)
        values << QVariantList{value};
    QString error;
    if (!CheckTextLengths(QStringLiteral("GEO_DATA"), columns, values, error)) {
        ReportError(errorTitle, error);
        return false;
    }
    if (query.lastQuery().isEmpty()
        && !query.prepare(QStringLiteral("INSERT INTO GEO_DATA (%1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                              .arg(columns.join(QStringLiteral(", "))))) {
        ReportError(errorTitle, DBManagerThread::FillMessage(QStringLiteral("GEO_DATA"), query));
        return false;
    }
    for (int column = 0; column < row.size(); ++column)
        query.bindValue(column, row.at(column));
    if (!query.exec()) {
        ReportError(errorTitle, DBManagerThread::FillMessage(QStringLiteral("GEO_DATA"), query));
        return false;
    }
    return true;
}

bool DBManager::SaveGeoData(const QMap<QString, NodeFileInfo> *files)
{
    if (!files)
        return true;
    QSqlQuery query(QSqlDatabase::database());
    for (const NodeFileInfo &file : *files) {
        if (!SaveGeoData(query, file))
            return false;
    }
    return true;
}

bool DBManager::LoadKeywords()
{
    QSqlQuery query(QSqlDatabase::database());
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("select * from KEYWORDS order by ID"))) {
        ReportError(errorTitle, DBManagerThread::LoadMessage(QStringLiteral("KEYWORDS"), query));
        return false;
    }
    highestKeywordId = 0;
    while (query.next()) {
        const int id = query.value(0).toInt();
        keywordMap[id] = KeywordInfo(text(query, 1), query.value(2).toInt() != 0);
        highestKeywordId = qMax(highestKeywordId, id);
    }
    return true;
}

bool DBManager::LoadFilesData(QMap<int, QString> &fileNames)
{
    ProjectDbReader reader(QSqlDatabase::database());
    // Rows come in the order they were written, which is the order of each file's list.
    QHash<int, QList<int>> keywords;
    if (reader.Execute(QStringLiteral("select File_ID, Keyword_Nr from KEYWORD_ZUORD order by Keyword_Zuord_ID"))) {
        while (reader.Next())
            keywords[reader.Int(0)].append(reader.Int(1));
    }
    if (!reader.LastError().isEmpty()) {
        ReportError(errorTitle, DBManagerThread::LoadMessage(QStringLiteral("KEYWORD_ZUORD"), reader.LastError()));
        return false;
    }

    QMap<int, GeoData> geoById;
    QMap<QUuid, GeoData> geoByUuid;
    if (!LoadGeoData(geoById, geoByUuid))
        return false;

    if (!reader.Execute(ProjectDbReader::SelectAll(QStringLiteral("NODE_FILE")))) {
        ReportError(errorTitle, DBManagerThread::LoadMessage(QStringLiteral("NODE_FILE"), reader.LastError()));
        return false;
    }
    QList<QPair<QString, QStringList>> dependents;
    while (reader.Next()) {
        NodeFileInfo file(Qt::Uninitialized);
        file.ID = reader.Int(0);
        file.FilePath = reader.Trimmed(1);
        if (!reader.IsNull(3)) {
            file.Resolution = reader.Double(3);
            file.HasResolution = true;
        }
        file.Angle = reader.Int(4);
        file.Encrypt = reader.Flag(5);
        file.Crop = reader.Flag(6);
        file.Convert = reader.Flag(7);
        if (!reader.IsNull(8))
            file.ConvertTest = reader.Int(8);
        if (file.Convert && !reader.IsNull(9))
            file.DPI = reader.Int(9);
        file.Sharp = reader.Int(10);
        file.Gamma = reader.Double(11);
        file.Color = reader.Int(12);
        file.Format = reader.Int(13);
        file.Factor = reader.Int(14);
        if (!reader.IsNull(15) && !reader.IsNull(16)) {
            file.AllPages = false;
            file.ConvertStartPage = reader.Int(15);
            file.ConvertEndPage = reader.Int(16);
        }
        file.PageDifference = reader.Int(17);
        file.ScaleLength = reader.Int(18);
        file.ScaleHeight = reader.Int(19);
        if (!reader.IsNull(20))
            file.Compression = reader.Int(20);
        file.Compression = qBound(-1, file.Compression, 100);
        file.PointsArea = reader.Trimmed(21);
        file.Time = unsigned(reader.Integer(22));
        file.FreezeArea = reader.Trimmed(23);
        file.IsGeoOn = reader.Flag(24);
        file.qUuid = QUuid(reader.Trimmed(25));
        file.IsValid = reader.Flag(26);
        if (!reader.IsNull(27))
            file.CoverSheets = reader.Int(27);
        file.Keywords.append(keywords.value(file.ID));
        if (geoByUuid.contains(file.qUuid))
            file.Geo = geoByUuid.value(file.qUuid);
        else if (geoById.contains(file.ID))
            file.Geo = geoById.value(file.ID);

        if (file.FilePath.startsWith(NodeFileInfo::EmptyFileTag)) {
            placeholderMap[file.FilePath] = file;
            continue;
        }
        const QString key = fileNamePart(file.FilePath).toLower();
        fileMap[key] = file;
        fileNames[file.ID] = key;
        if (!file.Geo.GeoDepends.isEmpty())
            dependents.append({key, file.Geo.GeoDepends});
    }
    if (!reader.LastError().isEmpty()) {
        ReportError(errorTitle, DBManagerThread::LoadMessage(QStringLiteral("NODE_FILE"), reader.LastError()));
        return false;
    }
    for (const auto &entry : qAsConst(dependents)) {
        for (const QString &name : entry.second) {
            const auto file = fileMap.find(name);
            if (file != fileMap.end())
                file->Geo.GeoSource = entry.first;
        }
    }
    return true;
}

int DBManager::FileType(const QString &name)
{
    static const struct {
        const char *suffixes;
        int type;
    } types[] = {{".htm", 0},           {".iop", 6},           {".plt .hpg .hgl", 2}, {".qpf", 4},
                 {".pdf .ps", 5},       {".eps .prn .plx", 5}, {".jpg .mpt .tif", 3}, {".gif .bmp .png", 3}};
    for (const auto &entry : types) {
        const QStringList suffixes = QString::fromLatin1(entry.suffixes).split(QLatin1Char(' '));
        for (const QString &suffix : suffixes) {
            if (name.endsWith(suffix, Qt::CaseInsensitive))
                return entry.type;
        }
    }
    if (IsShellTargetLink(name))
        return 7;
    if (IsIPCTargetLink(name))
        return 8;
    return 1;
}

bool DBManager::SaveNodeFiles(const TotalInfo &total, const QString *root)
{
    if (!SaveNodeFiles(total.files, root))
        return false;
    return !total.placeholders || SaveNodeFiles(total.placeholders, root);
}

bool DBManager::SaveNodeFiles(const QMap<QString, NodeFileInfo> *files, const QString *root)
{
    if (!files)
        return true;
    QList<QVariantList> values;
    for (int column = 0; column < 28; ++column)
        values << QVariantList();
    QList<QVariantList> keywordRows{{}, {}, {}};
    for (const NodeFileInfo &file : *files) {
        QString name = file.FilePath;
        bool encrypt = file.Encrypt;
        if (makeProjectMode || !root) {
            CheckFileRootPath(name, root);
        } else {
            // A converted file lies beside the project under its own name; an encrypted one is
            // decrypted into the made project.
            if (file.Convert)
                name = fileNamePart(name);
            if (!file.Convert || file.Encrypt)
                CheckFileRootPath(name, root);
            if (file.Encrypt)
                encrypt = false;
        }
        const QVariantList row{file.ID,
                               name,
                               FileType(file.FilePath),
                               file.HasResolution ? QVariant(roundSignificant(file.Resolution))
                                                  : QVariant(QVariant::Double),
                               file.Angle,
                               int(encrypt),
                               int(file.Crop),
                               int(file.Convert),
                               nullIf(file.ConvertTest, -1),
                               file.Convert ? QVariant(file.DPI) : nullInt(),
                               file.Sharp,
                               roundSignificant(file.Gamma),
                               file.Color,
                               file.Format,
                               file.Factor,
                               file.AllPages ? nullInt() : QVariant(file.ConvertStartPage),
                               file.AllPages ? nullInt() : QVariant(file.ConvertEndPage),
                               file.PageDifference,
                               file.ScaleLength,
                               file.ScaleHeight,
                               nullIf(file.Compression, -1),
                               file.PointsArea,
                               qlonglong(file.Time),
                               file.FreezeArea,
                               int(file.IsGeoOn),
                               file.qUuid.toString(QUuid::WithoutBraces),
                               int(file.IsValid),
                               file.CoverSheets};
        for (int column = 0; column < row.size(); ++column)
            values[column] << row.at(column);
        if (root)
            continue;
        for (int keyword : file.Keywords) {
            keywordRows[0] << ++keywordRowCounter;
            keywordRows[1] << file.ID;
            keywordRows[2] << keyword;
        }
    }
    if (!insertRows(QStringLiteral("NODE_FILE"),
                    {"ID",
                     "name",
                     "file_type",
                     "zone_resolution",
                     "zone_angle",
                     "zone_encrypt",
                     "zone_crop",
                     "zone_convert",
                     "zone_convert_plt_test",
                     "zone_convert_dpi",
                     "zone_convert_sharp",
                     "zone_convert_gamma",
                     "zone_convert_truecolor",
                     "zone_convert_out_format",
                     "zone_convert_out_qfactor",
                     "zone_convert_start_page",
                     "zone_convert_end_page",
                     "zone_difference",
                     "zone_mast_length",
                     "zone_mast_height",
                     "zone_file_compression",
                     "regexp_area",
                     "file_time",
                     "freeze_area",
                     "IsOn",
                     "qUuid",
                     "IsValid",
                     "CoverSheets"},
                    values))
        return false;
    if (root)
        return true;
    if (!insertRows(QStringLiteral("KEYWORD_ZUORD"), {"Keyword_Zuord_ID", "File_ID", "Keyword_Nr"}, keywordRows))
        return false;
    return SaveGeoData(files);
}

bool DBManager::LoadFramesData(const QMap<int, QString> &fileNames)
{
    ProjectDbReader reader(QSqlDatabase::database());
    if (!reader.Execute(ProjectDbReader::SelectAll(QStringLiteral("NODE_FRAME")))) {
        ReportError(errorTitle, DBManagerThread::LoadMessage(QStringLiteral("NODE_FRAME"), reader.LastError()));
        return false;
    }
    while (reader.Next()) {
        NodeFrameInfo frame;
        frame.FrameNumber = reader.Int(1);
        int *const optional[] = {&frame.ZoneHeight,       &frame.ZoneWidth,          &frame.ZoneHeightType,
                                 &frame.ZoneWidthType,    &frame.ZoneHorizDepend,    &frame.ZoneVerticalDepend,
                                 &frame.HorizontalFixated, &frame.VerticalFixated};
        for (int index = 0; index < 8; ++index) {
            if (!reader.IsNull(2 + index))
                *optional[index] = reader.Int(2 + index);
        }
        frame.LeftFix = reader.Double(10);
        frame.TopFix = reader.Double(11);
        frame.StartPosition = reader.Int(12);
        frame.ZoneJump = reader.Trimmed(13);
        frame.ZoneOpenFactor = reader.Double(14);
        frame.ZoneOpenLeft = reader.Double(15);
        frame.ZoneOpenTop = reader.Double(16);
        frame.ZoneOpenRight = reader.Double(17);
        frame.ZoneOpenBottom = reader.Double(18);
        frame.ZoneStartPage = reader.Int(19);
        if (!reader.IsNull(20)) {
            frame.PeripheralFactor = reader.Double(20);
            frame.HasPeripheralFactor = true;
        }
        if (!reader.IsNull(21)) {
            const auto name = fileNames.constFind(reader.Int(21));
            if (name == fileNames.cend()) {
                ReportError(errorTitle, tr("Invalid \"NODE_FRAME\" table - invalid FILE_ID"));
                return false;
            }
            frame.FileName = name.value();
        }
        if (!reader.IsNull(22) && !reader.IsNull(23)) {
            frame.ObjectZoomType = reader.Int(22);
            frame.ZoomObject = reader.Double(23);
        } else {
            ConvertZoomType(frame);
        }
        frameMap[reader.Int(0)] = frame;
    }
    if (!reader.LastError().isEmpty()) {
        ReportError(errorTitle, DBManagerThread::LoadMessage(QStringLiteral("NODE_FRAME"), reader.LastError()));
        return false;
    }
    return true;
}

bool DBManager::SaveNodeFrames(const TotalInfo &total)
{
    QList<QVariantList> values;
    for (int column = 0; column < 24; ++column)
        values << QVariantList();
    if (total.nodes) {
        for (const NodeInfo *node : qAsConst(*total.nodes)) {
            for (int id : {node->FrameZone1, node->FrameZone2, node->FrameZone3, node->FrameZone4}) {
                if (id == -1)
                    continue;
                const auto found = node->Frames.constFind(id);
                if (found == node->Frames.cend()) {
                    ReportError(tr("Internal error"), tr("Cannot find frame info for NODE."));
                    return false;
                }
                const NodeFrameInfo frame = loadableFrame(found.value(), node->PartType);
                QVariant fileId = nullInt();
                if (!total.withoutFiles && !frame.FileName.isEmpty() && total.files) {
                    const auto file = total.files->constFind(frame.FileName);
                    if (file != total.files->cend() && file->ID != -1)
                        fileId = file->ID;
                }
                const QVariantList row{
                    id,
                    frame.FrameNumber,
                    frame.HasHeight && frame.ZoneHeightType != 0 ? QVariant(frame.ZoneHeight) : nullInt(),
                    frame.HasWidth && frame.ZoneWidthType != 0 ? QVariant(frame.ZoneWidth) : nullInt(),
                    frame.HasHeight ? QVariant(frame.ZoneHeightType) : nullInt(),
                    frame.HasWidth ? QVariant(frame.ZoneWidthType) : nullInt(),
                    nullIf(frame.ZoneHorizDepend, -1),
                    nullIf(frame.ZoneVerticalDepend, -1),
                    nullIf(frame.HorizontalFixated, -1),
                    nullIf(frame.VerticalFixated, -1),
                    frame.LeftFix,
                    frame.TopFix,
                    frame.StartPosition,
                    frame.ZoneJump,
                    frame.ZoneOpenFactor,
                    frame.ZoneOpenLeft,
                    frame.ZoneOpenTop,
                    frame.ZoneOpenRight,
                    frame.ZoneOpenBottom,
                    frame.ZoneStartPage,
                    frame.PeripheralFactor,
                    fileId,
                    frame.ObjectZoomType,
                    frame.ZoomObject};
                for (int column = 0; column < row.size(); ++column)
                    values[column] << row.at(column);
            }
        }
    }
    return insertRows(QStringLiteral("NODE_FRAME"),
                      {"ID",
                       "frame_nr",
                       "zone_height",
                       "zone_width",
                       "zone_h_type",
                       "zone_w_type",
                       "horz_depend",
                       "vert_depend",
                       "horz_fixated",
                       "vert_fixated",
                       "fix_left",
                       "fix_top",
                       "zone_open_type",
                       "zone_jump",
                       "zone_open_factor",
                       "zone_open_left",
                       "zone_open_top",
                       "zone_open_right",
                       "zone_open_bottom",
                       "zone_start_page",
                       "environment_factor",
                       "file_ID",
                       "ObjectZoomType",
                       "ZoomObject"},
                      values);
}

bool DBManager::LoadNodesData(const QMap<int, QMap<int, int>> &permissions)
{
    ProjectDbReader reader(QSqlDatabase::database());
    if (!reader.Execute(ProjectDbReader::SelectAll(QStringLiteral("NODE")))) {
        ReportError(errorTitle, DBManagerThread::LoadMessage(QStringLiteral("NODE"), reader.LastError()));
        return false;
    }
    const QString fontNames[] = {QStringLiteral("Project Title"), QStringLiteral("Standard Node"),
                                 QStringLiteral("Standard Entry"), QStringLiteral("Standard Entry")};
    const ItemType types[] = {itProjectTitle, itNode, itEntry, itBIMEntry};
    while (reader.Next()) {
        auto node = std::make_unique<NodeInfo>(Qt::Uninitialized);
        node->ID = reader.Int(0);
        if (!reader.IsNull(1))
            node->ParentID = reader.Int(1);
        node->Description = TrimDescription(reader.Text(2));
        const int kind = reader.Int(3);
        if (kind < 1 || kind > 4) {
            ReportError(errorTitle, tr("Cannot load %1 table.\nInvalid table - invalid value for %2")
                                        .arg(QStringLiteral("NODE"), QStringLiteral("'node_type'")));
            return false;
        }
        const auto font = projectFontTemplates.constFind(fontNames[kind - 1]);
        if (font != projectFontTemplates.cend())
            node->FontInfo = font.value();
        node->SetNodeType(types[kind - 1]);
        node->PartType = reader.Int(4);
        node->TemplateType = reader.Int(5);
        node->Extern = qint16(reader.Int(6));
        node->FrameZone1 = reader.Int(7);
        int *const zones[] = {&node->FrameZone2, &node->FrameZone3, &node->FrameZone4};
        for (int index = 0; index < 3; ++index) {
            if (!reader.IsNull(8 + index))
                *zones[index] = reader.Int(8 + index);
        }
        node->UserCreator = reader.Trimmed(11);
        node->UserModifier = reader.Trimmed(12);
        node->Order = reader.Int(14);
        node->New = reader.Flag(15);
        node->Expanded1 = reader.Flag(16);
        node->Expanded2 = reader.Flag(17);
        ParseUserIDs(node->NewForUsers, reader.Trimmed(18));
        ParseUserIDs(node->HasNewForUsers, reader.Trimmed(19));
        const QString templateName = reader.Trimmed(20);
        node->qUuid = fdvMode ? QUuid::createUuid() : QUuid(reader.Trimmed(21));
        node->BIMViewer = reader.Trimmed(22);
        node->BIMModel = reader.Trimmed(23);

        if (!node->IsValid()) {
            ReportError(errorTitle, tr("Cannot load %1 table.\nInvalid frame info for %2.")
                                        .arg(QStringLiteral("NODE"),
                                             QStringLiteral("%1 \"%2\"").arg(node->ID).arg(node->Description)));
            return false;
        }
        const int frameIds[] = {node->FrameZone1, node->FrameZone2, node->FrameZone3, node->FrameZone4};
        for (int zone = 1; zone <= 4; ++zone) {
            const int id = frameIds[zone - 1];
            if (zone > 1 && id == -1)
                continue;
            const auto stored = frameMap.constFind(id);
            if (stored == frameMap.cend()) {
                ReportError(errorTitle, tr("Invalid \"NODE_FRAME\" table - absent record"));
                return false;
            }
            NodeFrameInfo frame = stored.value();
            if (!frame.IsValid(node->PartType)) {
                ReportError(errorTitle, tr("Invalid \"NODE_FRAME\" table - invalid record"));
                return false;
            }
            node->CreateFrame(id, zone, frame);
        }
        if (!FillItemInfo(node.get(), permissions, false, projectFontTemplates.value(fontNames[2]), templateName))
            return false;
        storeItem(nodeMap, parentMap, std::move(node));
    }
    if (!reader.LastError().isEmpty()) {
        ReportError(errorTitle, DBManagerThread::LoadMessage(QStringLiteral("NODE"), reader.LastError()));
        return false;
    }
    return true;
}

bool DBManager::SaveNodes(const QMap<int, NodeInfo *> *nodes, const QMap<int, UsersInfo> *users)
{
    if (!nodes)
        return true;
    QList<QVariantList> values;
    for (int column = 0; column < 24; ++column)
        values << QVariantList();
    for (const NodeInfo *node : *nodes) {
        if (!node->IsValid()) {
            ReportError(tr("Internal error"), tr("Invalid frame info for NODE."));
            return false;
        }
        const QVariantList row{node->ID,
                               nullIf(node->ParentID, -1),
                               node->Description,
                               nodeTypeNumber(node->Type),
                               node->PartType,
                               node->TemplateType,
                               node->Extern,
                               node->FrameZone1,
                               nullIf(node->FrameZone2, -1),
                               nullIf(node->FrameZone3, -1),
                               nullIf(node->FrameZone4, -1),
                               node->UserCreator,
                               node->UserModifier,
                               0,
                               node->Order,
                               int(node->New),
                               int(node->Expanded1),
                               int(node->Expanded2),
                               JoinUserIDs(node->NewForUsers, users),
                               JoinUserIDs(node->HasNewForUsers, users),
                               node->FontInfo.FontTemplate,
                               node->qUuid.toString(QUuid::WithoutBraces),
                               node->BIMViewer,
                               node->BIMModel};
        for (int column = 0; column < row.size(); ++column)
            values[column] << row.at(column);
    }
    return insertRows(QStringLiteral("NODE"),
                      {"ID",         "ParentID",     "description",  "node_type", "part_type",
                       "template_type", "extern",   "frame_zone_1", "frame_zone_2", "frame_zone_3",
                       "frame_zone_4", "user1",        "user2",        "deleted",   "list_order",
                       "new",      "expanded1",    "expanded2",    "new_for_users", "has_new_for_users",
                       "Template",     "qUuid",        "BIMViewer",    "BIMModel"},
                      values);
}

bool DBManager::LoadGalleryData(const QMap<int, QMap<int, int>> &permissions)
{
    QSqlQuery query(QSqlDatabase::database());
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("select * from GALLERY"))) {
        ReportError(errorTitle, DBManagerThread::LoadMessage(QStringLiteral("GALLERY"), query));
        return false;
    }
    const QString fontName = QStringLiteral("Pictures Gallery");
    const bool hasFont = projectFontTemplates.contains(fontName);
    const ItemFontInfo font = projectFontTemplates.value(fontName);
    while (query.next()) {
        auto gallery = std::make_unique<GalleryInfo>();
        gallery->ID = query.value(0).toInt();
        gallery->ParentID = query.value(1).toInt();
        gallery->Description = TrimDescription(query.value(2).toString());
        gallery->Gallery = text(query, 3);
        gallery->Order = query.value(4).toInt();
        ParseUserIDs(gallery->NewForUsers, text(query, 5));
        ParseUserIDs(gallery->HasNewForUsers, text(query, 6));
        const QString filters = text(query, 7);
        if (!filters.isEmpty())
            gallery->GalleryFilter = filters;
        const QString templateName = text(query, 8);
        gallery->qUuid = QUuid(text(query, 9));
        if (!FillItemInfo(gallery.get(), permissions, hasFont, font, templateName))
            return false;
        storeItem(galleryMap, parentMap, std::move(gallery));
    }
    return true;
}

bool DBManager::LoadParticipantsData(const QMap<int, QMap<int, int>> &permissions)
{
    QSqlQuery query(QSqlDatabase::database());
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("select * from PARTICIPANT"))) {
        ReportError(errorTitle, DBManagerThread::LoadMessage(QStringLiteral("PARTICIPANT"), query));
        return false;
    }
    const QString fontName = QStringLiteral("Participant");
    const bool hasFont = projectFontTemplates.contains(fontName);
    const ItemFontInfo font = projectFontTemplates.value(fontName);
    while (query.next()) {
        auto participant = std::make_unique<ParticipantInfo>();
        participant->ID = query.value(0).toInt();
        participant->ParentID = query.value(1).toInt();
        participant->Description = TrimDescription(query.value(3).toString());
        participant->Name1 = text(query, 4);
        participant->Name2 = text(query, 5);
        participant->Address.Load(text(query, 6), text(query, 7), text(query, 8));
        participant->ContactPerson = text(query, 9);
        participant->Logo = text(query, 10);
        participant->Telephone = text(query, 11);
        participant->Telefax = text(query, 12);
        participant->EMail = text(query, 13);
        participant->Internet = text(query, 14);
        participant->Order = query.value(15).toInt();
        participant->New = query.value(17).toInt() != 0;
        ParseUserIDs(participant->NewForUsers, text(query, 18));
        ParseUserIDs(participant->HasNewForUsers, text(query, 19));
        const QString templateName = text(query, 20);
        participant->qUuid = QUuid(text(query, 21));
        if (!FillItemInfo(participant.get(), permissions, hasFont, font, templateName))
            return false;
        storeItem(participantMap, parentMap, std::move(participant));
    }
    return true;
}

bool DBManager::SaveGallery(const TotalInfo &total, const QMap<QString, QString> *paths, const QString *root)
{
    if (!total.galleries)
        return true;
    QList<QVariantList> values;
    for (int column = 0; column < 10; ++column)
        values << QVariantList();
    for (const GalleryInfo *gallery : qAsConst(*total.galleries)) {
        // Empty, not NULL, without files.
        QString folder = QStringLiteral("");
        if (!total.withoutFiles) {
            folder = gallery->Gallery;
            if (makeProjectMode) {
                if (paths && paths->contains(folder))
                    folder = paths->value(folder);
                folder = fileNamePart(folder);
            } else if (root) {
                folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
                if (folder.startsWith(*root))
                    folder = folder.mid(root->size());
            }
        }
        const QVariantList row{gallery->ID,
                               gallery->ParentID,
                               gallery->Description,
                               folder,
                               gallery->Order,
                               JoinUserIDs(gallery->NewForUsers, total.users),
                               JoinUserIDs(gallery->HasNewForUsers, total.users),
                               gallery->GalleryFilter,
                               gallery->FontInfo.FontTemplate,
                               gallery->qUuid.toString(QUuid::WithoutBraces)};
        for (int column = 0; column < row.size(); ++column)
            values[column] << row.at(column);
    }
    return insertRows(QStringLiteral("GALLERY"),
                      {"ID", "ParentID", "description", "gallery_path", "list_order", "new_for_users",
                       "has_new_for_users", "file_filters", "Template", "qUuid"},
                      values);
}

bool DBManager::SaveParticipants(const TotalInfo &total, const QString *root)
{
    if (!total.participants)
        return true;
    QList<QVariantList> values;
    for (int column = 0; column < 21; ++column)
        values << QVariantList();
    for (ParticipantInfo *participant : qAsConst(*total.participants)) {
        participant->HtmFile = QStringLiteral("PrjBet%1.htm").arg(++pageFileCounter);
        QString logo = QStringLiteral("");
        if (!total.withoutFiles) {
            logo = participant->Logo;
            CheckFileRootPath(logo, root);
        }
        const QVariantList row{participant->ID,
                               participant->ParentID,
                               participant->Description,
                               participant->Name1,
                               participant->Name2,
                               participant->Address.street,
                               participant->Address.zip,
                               participant->Address.city,
                               participant->ContactPerson,
                               logo,
                               participant->Telephone,
                               participant->Telefax,
                               participant->EMail,
                               participant->Internet,
                               participant->Order,
                               participant->HtmFile,
                               int(participant->New),
                               JoinUserIDs(participant->NewForUsers, total.users),
                               JoinUserIDs(participant->HasNewForUsers, total.users),
                               participant->FontInfo.FontTemplate,
                               participant->qUuid.toString(QUuid::WithoutBraces)};
        for (int column = 0; column < row.size(); ++column)
            values[column] << row.at(column);
    }
    return insertRows(QStringLiteral("PARTICIPANT"),
                      {"ID", "ParentID", "description", "name1", "name2", "street", "zip_code", "city",
                       "contact_person", "logo", "telephone", "telefax", "email", "internet", "list_order",
                       "HTM_FILE", "new", "new_for_users", "has_new_for_users", "Template", "qUuid"},
                      values);
}

bool DBManager::writeNodeFiles(const QMap<QString, NodeFileInfo> *files)
{
    return SaveNodeFiles(files, nullptr);
}

void DBManager::SaveNodeFiles(QMap<QString, NodeFileInfo> *files, const QString &path, bool create)
{
    saveFilesApart(files, path, create,
                   {QStringLiteral("NODE_FILE"), QStringLiteral("KEYWORD_ZUORD"), QStringLiteral("GEO_DATA")},
                   &DBManager::writeNodeFiles, "SaveNodeFiles");
}

void DBManager::SaveGeoData(QMap<QString, NodeFileInfo> *files, const QString &path, bool newDatabase)
{
    const auto write = static_cast<bool (DBManager::*)(const QMap<QString, NodeFileInfo> *)>(&DBManager::SaveGeoData);
    saveFilesApart(files, path, newDatabase, {QStringLiteral("GEO_DATA")}, write, "SaveGeoData");
}

bool DBManager::saveFilesApart(QMap<QString, NodeFileInfo> *files, const QString &path, bool create,
                               const QStringList &clearedTables,
                               bool (DBManager::*write)(const QMap<QString, NodeFileInfo> *), const char *report)
{
    if (!files)
        return false;
    CreateFileIDs(files, nullptr);
    const bool saved = writeFile(path, false, [&](QSqlDatabase &database) {
        QString error;
        if (create && !DBManagerThread::CreateTables(database, error)) {
            ReportError(errorTitle, error);
            return false;
        }
        database.transaction();
        if (!create) {
            for (const QString &table : clearedTables) {
                if (!execStatement(table, QStringLiteral("DELETE FROM ") + table,
                                   QT_TR_NOOP("Cannot clear %1 table.\n\nFirebird info:\n%2\n%3")))
                    return false;
            }
        }
        return (this->*write)(files) && database.commit();
    });
    if (saved)
        AddReport(report);
    return saved;
}
