#include "dbmanager.h"

#include "galleryinfo.h"
#include "nodeinfo.h"
#include "participantinfo.h"
#include "projectdbfunctions.h"
#include "projectstate.h"
#include "searchoptions.h"
#include "tableinfo.h"

#include <QDataStream>
#include <QFontDatabase>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

const char StandardNode[] = "Standard Node";
const char StandardEntry[] = "Standard Entry";

// Every item of the summary, in the order the users' rights and the custom fonts are written.
template <typename Visit>
void visitItems(const TotalInfo &total, Visit visit)
{
    if (total.nodes) {
        for (NodeInfo *node : qAsConst(*total.nodes))
            visit(node);
    }
    if (total.participants) {
        for (ParticipantInfo *participant : qAsConst(*total.participants))
            visit(participant);
    }
    if (total.galleries) {
        for (GalleryInfo *gallery : qAsConst(*total.galleries))
            visit(gallery);
    }
    if (total.tables) {
        for (TableInfo *table : qAsConst(*total.tables))
            visit(table);
    }
}

ItemFontInfo builtInTemplate(const char *name, int icon, const char *iconColor, bool standard)
{
    ItemFontInfo font;
    font.FontTemplate = QLatin1String(name);
    font.FontColor = QStringLiteral("#C0C0C0");
    font.FontIcon = icon;
    font.FontIconColor = QLatin1String(iconColor);
    font.FontStandard = standard;
    return font;
}

// One row of FONT_TEMPLATES (with the template name at position 2) or FONT_TEMPLATES_CUSTOM.
ItemFontInfo readFontRow(const QSqlQuery &query, bool withTemplate, const QStringList &families)
{
    const int shift = withTemplate ? 1 : 0;
    ItemFontInfo font;
    font.FontFamily = query.value(1).toString().trimmed();
    if (withTemplate)
        font.FontTemplate = query.value(2).toString().trimmed();
    font.FontSize = query.value(2 + shift).toInt();
    font.FontIcon = query.value(3 + shift).toInt();
    font.FontBold = query.value(4 + shift).toInt() != 0;
    font.FontItalic = query.value(5 + shift).toInt() != 0;
    font.FontColor = query.value(6 + shift).toString().trimmed();
    font.FontStandard = query.value(7 + shift).toInt() != 0;
    if (query.isNull(8 + shift))
        font.ConvertOldIcon();
    else
        font.FontIconColor = query.value(8 + shift).toString().trimmed();
    if (!query.isNull(9 + shift))
        font.FontUnderline = query.value(9 + shift).toInt() != 0;
    if (!query.isNull(10 + shift))
        font.FontStrikeOut = query.value(10 + shift).toInt() != 0;
    if (!families.contains(font.FontFamily))
        font.FontFamily = QStringLiteral("Arial Narrow");
    return font;
}

void appendFontValues(QList<QVariantList> &values, int id, const ItemFontInfo &font, bool withTemplate)
{
    int column = 0;
    values[column++] << id;
    values[column++] << font.FontFamily;
    if (withTemplate)
        values[column++] << font.FontTemplate;
    values[column++] << font.FontSize;
    values[column++] << font.FontIcon;
    values[column++] << int(font.FontBold);
    values[column++] << int(font.FontItalic);
    values[column++] << font.FontColor;
    values[column++] << int(font.FontStandard);
    values[column++] << font.FontIconColor;
    values[column++] << int(font.FontUnderline);
    values[column++] << int(font.FontStrikeOut);
}

// The page hits of a stored search result: a count, then pairs of page and hits. A count that the
// bytes cannot hold is damage, and the pages stay empty rather than anything being reserved for it.
void readPages(const QByteArray &bytes, QMap<int, int> &pages)
{
    QDataStream stream(bytes);
    quint32 count = 0;
    stream >> count;
    const qint64 pairBytes = 2 * sizeof(qint32);
    if (stream.status() != QDataStream::Ok || qint64(count) > (bytes.size() - qint64(sizeof(quint32))) / pairBytes)
        return;
    QMap<int, int> read;
    for (quint32 index = 0; index < count; ++index) {
        qint32 page = 0;
        qint32 hits = 0;
        stream >> page >> hits;
        read.insert(page, hits);
    }
    if (stream.status() == QDataStream::Ok)
        pages = read;
}

} // namespace

bool DBManagerThread::ReadUsers(QMap<int, UsersInfo> *users, bool unscramble, QString *error, int *highestId)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("select * from USERS_INFO"))) {
        if (error)
            *error = LoadMessage(QStringLiteral("USERS_INFO"), query);
        return false;
    }
    int highest = 0;
    while (query.next()) {
        UsersInfo user;
        user.id = query.value(0).toInt();
        user.name = query.value(1).toString().trimmed();
        user.password = query.value(2).toString().trimmed();
        if (unscramble)
            UnscrambleText(user.password);
        (*users)[user.id] = user;
        highest = qMax(highest, user.id);
    }
    if (highestId)
        *highestId = highest;
    return true;
}

bool DBManager::LoadUsers(QMap<int, UsersInfo> *users, bool unscramble)
{
    AddReport("DBUserStart");
    QString error;
    if (!worker.ReadUsers(users, unscramble, &error, &highestUserId)) {
        ReportError(errorTitle, error);
        return false;
    }
    AddReport("DBUserDone");
    return true;
}

bool DBManager::LoadUsersPermissions(QMap<int, QMap<int, int>> &permissions)
{
    QSqlQuery query(QSqlDatabase::database());
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("select * from USERS_PERMS"))) {
        ReportError(errorTitle, DBManagerThread::LoadMessage(QStringLiteral("USERS_PERMS"), query));
        return false;
    }
    while (query.next()) {
        const int user = query.value(1).toInt();
        if (!userMap.contains(user))
            continue;
        const int value = query.value(3).toInt();
        if (value == 0)
            continue;
        permissions[query.value(2).toInt()][user] = value;
    }
    return true;
}

bool DBManager::SaveUsersPermissions(TotalInfo &total)
{
    QList<QVariantList> values{{}, {}, {}, {}};
    visitItems(total, [&](ItemInfo *item) {
        item->CheckPermissions();
        const QMap<int, int> rights = item->Permissions;
        for (auto it = rights.cbegin(); it != rights.cend(); ++it) {
            if (!total.users || !total.users->contains(it.key()) || it.value() == 0)
                continue;
            values[0] << ++permissionRowCounter;
            values[1] << it.key();
            values[2] << item->ID;
            values[3] << it.value();
        }
    });
    return insertRows(QStringLiteral("USERS_PERMS"), {"ID", "user_id", "node_id", "user_perms"}, values);
}

QString DBManager::JoinUserIDs(const QList<int> &ids, const QMap<int, UsersInfo> *users)
{
    if (!users)
        return QString();
    QStringList parts;
    for (int id : ids) {
        if (users->contains(id))
            parts << QString::number(id);
    }
    return parts.join(QLatin1Char(';'));
}

void DBManager::ParseUserIDs(QList<int> &ids, const QString &text) const
{
    if (text.isEmpty())
        return;
    const QStringList parts = text.split(QLatin1Char(';'));
    for (const QString &part : parts) {
        const int id = part.toInt(nullptr, 10);
        if (userMap.contains(id))
            ids.append(id);
    }
}

void DBManager::LoadFontDefaultTemplates()
{
    const ItemFontInfo fonts[] = {builtInTemplate("Project Title", 1, "#C0C0C0", false),
                                  builtInTemplate(StandardNode, 1, "#FF0000", true),
                                  builtInTemplate(StandardEntry, 2, "#FF0000", true),
                                  builtInTemplate("Participant", 2, "#FF0000", false),
                                  builtInTemplate("Pictures Gallery", 2, "#FF0000", false),
                                  builtInTemplate("Gray Node", 1, "#C0C0C0", false),
                                  builtInTemplate("Gray Entry", 2, "#C0C0C0", false)};
    for (const ItemFontInfo &font : fonts)
        localFontTemplates[font.FontTemplate] = font;
}

void DBManager::LoadFontTemplatesLocal()
{
    if (!settings)
        return;
    if (settings->value(QStringLiteral("Version"), 0).toInt() != 5) {
        LoadFontDefaultTemplates();
        return;
    }
    int count = settings->beginReadArray(QStringLiteral("ItemFontTemplatesV6"));
    bool old = false;
    if (count == 0) {
        settings->endArray();
        count = settings->beginReadArray(QStringLiteral("ItemFontTemplatesV4"));
        old = true;
    }
    for (int index = 0; index < count; ++index) {
        settings->setArrayIndex(index);
        const QString name = settings->value(QStringLiteral("TemplateName")).toString();
        ItemFontInfo &font = localFontTemplates[name];
        font.FontTemplate = name;
        font.FontFamily = settings->value(QStringLiteral("FontFamily")).toString();
        font.FontSize = settings->value(QStringLiteral("FontSize")).toInt();
        if (old && font.FontFamily == QLatin1String("MS Sans Serif")) {
            font.FontFamily = QStringLiteral("Arial Narrow");
            font.FontSize = 10;
        }
        font.FontIcon = settings->value(QStringLiteral("IconType")).toInt();
        font.FontBold = settings->value(QStringLiteral("Bold")).toBool();
        font.FontItalic = settings->value(QStringLiteral("Italic")).toBool();
        font.FontColor = settings->value(QStringLiteral("Color")).toString();
        font.FontStandard = settings->value(QStringLiteral("Determine")).toBool();
        font.FontIconColor = settings->value(QStringLiteral("IconColor")).toString();
        font.FontUnderline = settings->value(QStringLiteral("Underline"), false).toBool();
        font.FontStrikeOut = settings->value(QStringLiteral("StrikeOut"), false).toBool();
    }
    settings->endArray();
    AddStandardFontTemplates(localFontTemplates);
    if (count == 0)
        LoadFontDefaultTemplates();
}

void DBManager::SaveLocalFontTemplates()
{
    if (!settings)
        return;
    for (const char *group : {"FontTemplatesNew", "FontTemplates", "ItemFontTemplatesV4"})
        settings->remove(QLatin1String(group));
    settings->beginWriteArray(QStringLiteral("ItemFontTemplatesV6"), localFontTemplates.size());
    int index = 0;
    for (auto it = localFontTemplates.cbegin(); it != localFontTemplates.cend(); ++it) {
        settings->setArrayIndex(index++);
        settings->setValue(QStringLiteral("TemplateName"), it.key());
        settings->setValue(QStringLiteral("FontFamily"), it->FontFamily);
        settings->setValue(QStringLiteral("FontSize"), it->FontSize);
        settings->setValue(QStringLiteral("IconType"), it->FontIcon);
        settings->setValue(QStringLiteral("Bold"), it->FontBold);
        settings->setValue(QStringLiteral("Italic"), it->FontItalic);
        settings->setValue(QStringLiteral("Color"), it->FontColor);
        settings->setValue(QStringLiteral("Determine"), it->FontStandard);
        settings->setValue(QStringLiteral("IconColor"), it->FontIconColor);
        settings->setValue(QStringLiteral("Underline"), it->FontUnderline);
        settings->setValue(QStringLiteral("StrikeOut"), it->FontStrikeOut);
    }
    settings->endArray();
}

bool DBManagerThread::ReadFontTemplates(QMap<QString, ItemFontInfo> &templates, QString &error)
{
    QSqlQuery query(tableDatabase());
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("select * from FONT_TEMPLATES"))) {
        error = LoadMessage(QStringLiteral("FONT_TEMPLATES"), query);
        return false;
    }
    const QStringList families = QFontDatabase().families();
    while (query.next()) {
        const ItemFontInfo font = readFontRow(query, true, families);
        templates[font.FontTemplate] = font;
    }
    DBManager::AddStandardFontTemplates(templates);
    return true;
}

bool DBManagerThread::ReadFontTemplatesCustom(QMap<int, ItemFontInfo> &fonts, QString &error)
{
    QSqlQuery query(tableDatabase());
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("select * from FONT_TEMPLATES_CUSTOM"))) {
        error = LoadMessage(QStringLiteral("FONT_TEMPLATES_CUSTOM"), query);
        return false;
    }
    const QStringList families = QFontDatabase().families();
    while (query.next())
        fonts[query.value(0).toInt()] = readFontRow(query, false, families);
    return true;
}

bool DBManager::LoadFontTemplatesProject(QMap<QString, ItemFontInfo> &templates)
{
    QString error;
    if (worker.ReadFontTemplates(templates, error))
        return true;
    ReportError(errorTitle, error);
    return false;
}

bool DBManager::LoadFontTemplatesCustom(QMap<int, ItemFontInfo> &fonts)
{
    QString error;
    if (worker.ReadFontTemplatesCustom(fonts, error))
        return true;
    ReportError(errorTitle, error);
    return false;
}

bool DBManagerThread::WriteFontTemplates(const QMap<QString, ItemFontInfo> &templates, QString &error)
{
    QList<QVariantList> values{{}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}};
    int id = 0;
    for (const ItemFontInfo &font : templates)
        appendFontValues(values, id++, font, true);
    QSqlDatabase database = tableDatabase();
    return InsertRows(database, QStringLiteral("FONT_TEMPLATES"),
                      {"ID", "Font_Family", "Template", "Font_Size", "Icon", "IsBold", "IsItalic", "Font_Color",
                       "Determine", "Icon_Color", "IsUnderline", "IsStrikeOut"},
                      values, error);
}

bool DBManagerThread::WriteFontTemplatesCustom(const QMap<int, ItemFontInfo> &fonts, QString &error)
{
    QList<QVariantList> values{{}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}};
    for (auto it = fonts.cbegin(); it != fonts.cend(); ++it)
        appendFontValues(values, it.key(), it.value(), false);
    QSqlDatabase database = tableDatabase();
    return InsertRows(database, QStringLiteral("FONT_TEMPLATES_CUSTOM"),
                      {"ID", "Font_Family", "Font_Size", "Icon", "IsBold", "IsItalic", "Font_Color", "Determine",
                       "Icon_Color", "IsUnderline", "IsStrikeOut"},
                      values, error);
}

bool DBManagerThread::CollectCustomFonts(const TotalInfo &total, QString &error)
{
    QMap<int, ItemFontInfo> fonts;
    visitItems(total, [&](const ItemInfo *item) {
        if (item->FontInfo.FontTemplate.isEmpty())
            fonts[item->ID] = item->FontInfo;
    });
    return WriteFontTemplatesCustom(fonts, error);
}

bool DBManager::SaveProjectFontTemplates(const QMap<QString, ItemFontInfo> *templates)
{
    QString error;
    if (!templates || worker.WriteFontTemplates(*templates, error))
        return true;
    ReportError(errorTitle, error);
    return false;
}

bool DBManager::SaveProjectFontTemplatesCustom(const TotalInfo &total)
{
    QString error;
    if (worker.CollectCustomFonts(total, error))
        return true;
    ReportError(errorTitle, error);
    return false;
}

bool DBManager::SaveProjectFontTemplatesCustom(const QMap<int, ItemFontInfo> &fonts)
{
    QString error;
    if (worker.WriteFontTemplatesCustom(fonts, error))
        return true;
    ReportError(errorTitle, error);
    return false;
}

bool DBManager::LoadCategories(QStringList &list, bool report)
{
    QSqlQuery query(QSqlDatabase::database());
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("select * from CATEGORIES"))) {
        if (report)
            ReportError(errorTitle, DBManagerThread::LoadMessage(QStringLiteral("CATEGORIES"), query));
        return false;
    }
    while (query.next())
        list << query.value(1).toString().trimmed();
    return true;
}

bool DBManager::LoadFavorites()
{
    QSqlQuery query(QSqlDatabase::database());
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("select * from FAV_GROUPS"))) {
        ReportError(errorTitle, DBManagerThread::LoadMessage(QStringLiteral("FAV_GROUPS"), query));
        return false;
    }
    while (query.next())
        favorites.groups[query.value(0).toInt()] = query.value(1).toString().trimmed();
    query.clear();
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("select * from FAV_DIRS"))) {
        ReportError(errorTitle, DBManagerThread::LoadMessage(QStringLiteral("FAV_DIRS"), query));
        return false;
    }
    while (query.next()) {
        FavoriteDir dir;
        dir.name = query.value(1).toString().trimmed();
        dir.path = query.value(2).toString().trimmed();
        dir.groupId = query.value(3).toInt();
        favorites.dirs[query.value(0).toInt()] = dir;
    }
    return true;
}

bool DBManager::LoadProcessStates(QList<ProjectState> &states)
{
    QSqlQuery query(QSqlDatabase::database());
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("select * from PROCESS_STATES"))) {
        ReportError(errorTitle, DBManagerThread::LoadMessage(QStringLiteral("PROCESS_STATES"), query));
        return false;
    }
    while (query.next()) {
        ProjectState state;
        state.description = query.value(1).toString().trimmed();
        state.state_date = query.value(2).toString().trimmed();
        state.state_color = query.value(3).toString().trimmed();
        const QString uid = query.value(4).toString().trimmed();
        // Identifiers of 30 characters were written cut off by an older version.
        state.state_uid = (uid.isEmpty() || uid.size() == 30) ? QUuid::createUuid() : QUuid(uid);
        state.state_short_desc = query.value(5).toString().trimmed();
        states.append(state);
    }
    return true;
}

bool DBManager::LoadSearchData(SearchOptions &options)
{
    QSqlQuery query(QSqlDatabase::database());
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("select * from SEARCH_OPTIONS"))) {
        ReportError(errorTitle, DBManagerThread::LoadMessage(QStringLiteral("SEARCH_OPTIONS"), query));
        return false;
    }
    while (query.next()) {
        SearchResult result;
        result.text = query.value(2).toString().trimmed();
        result.zone = query.value(3).toInt();
        result.nodeId = query.value(4).toInt();
        result.isLink = query.value(5).toInt() != 0;
        result.geoPoint.pagePoint.x = query.value(6).toDouble();
        result.geoPoint.pagePoint.y = query.value(7).toDouble();
        result.geoPoint.label = query.value(8).toString().trimmed();
        result.geoPoint.geoX = query.value(9).toDouble();
        result.geoPoint.geoY = query.value(10).toDouble();
        if (!query.isNull(11)) {
            QDataStream stream(query.value(11).toByteArray());
            stream >> result.districtPiece;
        }
        if (!query.isNull(12)) {
            const QStringList parts = query.value(12).toString().trimmed().split(QStringLiteral("_|_"));
            if (parts.size() == 3)
                result.address.Load(parts.at(0), parts.at(1), parts.at(2));
        }
        if (!query.isNull(13))
            readPages(query.value(13).toByteArray(), result.pageHits);
        options.results.replace(query.value(1).toInt(), result);
    }
    return true;
}

bool DBManager::LoadLinkTemplatesProject()
{
    QSqlQuery query(QSqlDatabase::database());
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("select * from LINK_TEMPLATES"))) {
        ReportError(errorTitle, DBManagerThread::LoadMessage(QStringLiteral("LINK_TEMPLATES"), query));
        return false;
    }
    while (query.next()) {
        LinkTemplate linkTemplate;
        linkTemplate.Name = query.value(1).toString().trimmed();
        linkTemplate.Category = query.value(2).toInt();
        linkTemplate.Type = query.value(3).toInt();
        linkTemplate.Description = query.value(4).toString().trimmed();
        linkTemplate.qUuid = QUuid(query.value(5).toString().trimmed());
        linkTemplate.QuickTemplate = query.value(6).toInt();
        // Format 3 stored "no quick template" as 0.
        if (linkTemplate.InitData(query.value(7)) == 3 && linkTemplate.QuickTemplate == 0)
            linkTemplate.QuickTemplate = -1;
        if (!query.isNull(8))
            linkTemplate.SetProperties(query.value(8).toUInt());
        linkTemplate.project_number = query.value(9).toString().trimmed();
        if (!query.isNull(10))
            linkTemplate.MODIFIER = query.value(10).toString().trimmed();
        if (!query.isNull(11))
            linkTemplate.DTMODIFIED = query.value(11).toDateTime();
        linkTemplate.CheckType();
        projectLinkTemplates.append(linkTemplate);
    }
    return true;
}

bool DBManager::SaveProjectLinkTemplates(const QList<LinkTemplate> *templates)
{
    if (!templates)
        return true;
    QList<QVariantList> values;
    for (int column = 0; column < 12; ++column)
        values << QVariantList();
    int id = 0;
    for (const LinkTemplate &linkTemplate : *templates) {
        const QVariantList row{++id,
                               linkTemplate.Name,
                               linkTemplate.Category,
                               linkTemplate.Type,
                               linkTemplate.Description,
                               linkTemplate.qUuid.toString(QUuid::WithoutBraces),
                               linkTemplate.QuickTemplate,
                               linkTemplate.SaveData(),
                               qlonglong(linkTemplate.GetProperties()),
                               linkTemplate.project_number,
                               linkTemplate.MODIFIER,
                               linkTemplate.DTMODIFIED};
        for (int column = 0; column < row.size(); ++column)
            values[column] << row.at(column);
    }
    return insertRows(QStringLiteral("LINK_TEMPLATES"),
                      {"ID", "Name", "Category", "Type", "Description", "qUuid", "QuickTemplate", "template_data",
                       "props", "project_number", "MODIFIER", "DTMODIFIED"},
                      values);
}
