#include "dbmanager.h"

#include "clipboardtext.h"
#include "geokitsetup.h"
#include "projectdbfunctions.h"
#include "searchoptions.h"

#include <QIODevice>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>

namespace {

const QString Separator = QStringLiteral("_|_");

// A leading "//" names a network share and stays.
QString removeDoubleSlashes(const QString &path)
{
    const bool share = path.startsWith(QLatin1String("//"));
    QString rest = share ? path.mid(2) : path;
    while (rest.contains(QLatin1String("//")))
        rest.replace(QLatin1String("//"), QLatin1String("/"));
    return share ? QLatin1String("//") + rest : rest;
}

bool isOn(const QString &part)
{
    return part.toInt() != 0;
}

} // namespace

void DBManager::LoadSearchOptions(const QString &packed, SearchOptions &options)
{
    const QStringList parts = packed.trimmed().split(Separator);
    if (parts.size() <= 20 || parts.at(0) != QLatin1String("SEARCH_OPTS_V6"))
        return;
    options.text = parts.at(1);
    options.lastText = parts.at(2);
    options.textInProject = isOn(parts.at(4));
    options.addressInProject = isOn(parts.at(5));
    options.areaInProject = isOn(parts.at(6));
    options.coordinateInProject = isOn(parts.at(7));
    options.includeTreeEntries = isOn(parts.at(8));
    options.conditionsExpanded = isOn(parts.at(9));
    options.kind = parts.at(10).toInt();
    options.address.Load(parts.at(11), parts.at(12), parts.at(13));
    options.districtSettings.community = parts.at(14);
    options.districtSettings.districtNumber = parts.at(15).toInt();
    options.districtSettings.corridor = parts.at(16).toInt();
    options.districtSettings.sector = parts.at(17);
    options.coordinateX = parts.at(18).toDouble();
    options.coordinateY = parts.at(19).toDouble();
    options.geoSystem.Deserialize(parts.at(20));
    if (parts.size() > 21)
        options.districtInProject = isOn(parts.at(21));
    if (parts.size() > 22)
        options.districtsByIdText = parts.at(22);
}

bool DBManager::LoadProjectData(ProjectInfo &info, bool checkPassword)
{
    QSqlQuery query(QSqlDatabase::database());
    if (!query.exec(QStringLiteral("select * from PROJECT_DATA where id = 1")) || !query.first()) {
        ReportError(errorTitle, DBManagerThread::LoadMessage(QStringLiteral("PROJECT_DATA"), query));
        return false;
    }
    const auto text = [&query](const char *column) { return query.value(QLatin1String(column)).toString().trimmed(); };
    const auto number = [&query](const char *column) { return query.value(QLatin1String(column)).toInt(); };
    const auto isNull = [&query](const char *column) { return query.isNull(QLatin1String(column)); };

    info.projectId = text("project_id");
    projectPassword = text("pass");
    UnscrambleText(projectPassword);
    if (projectPassword.isEmpty()) {
        ReportError(errorTitle, tr("Cannot load PROJECT_DATA table - empty \"PASS\" record."));
        return false;
    }
    AddReport("DBProjectPass");
    if (checkPassword && !IsEmptyPassword(info.projectId, projectPassword)) {
        QString description;
        {
            QSqlQuery node(QSqlDatabase::database());
            if (node.exec(QStringLiteral("select * from NODE where ID = 1")) && node.next())
                description = TrimDescription(node.value(QStringLiteral("description")).toString());
        }
        if (!CheckPassword(settings, parentWidget, projectPassword, description))
            return false;
    }

    info.emblem = text("emblem");
    info.projectNumber = text("project_number");
    info.treeOptions.centered = number("display_centered") != 0;
    info.treeOptions.SetTreeColors(text("bcolor_tree"));
    info.treeOptions.startPageColor = text("bcolor_start_page");
    info.treeOptions.docColor = text("bcolor_doc");
    info.activeItem1 = number("active_item1");
    info.activeItem2 = number("active_item2");
    info.rootDir = removeDoubleSlashes(text("root_dir"));
    info.encryptOnMake = number("enc_on_makeproject") != 0;
    LoadSearchOptions(text("search_options"), info.searchOptions);
    if (!isNull("max_zoom")) {
        info.treeOptions.hasMaxZoom = true;
        info.treeOptions.maxZoom = query.value(QStringLiteral("max_zoom")).toDouble();
    }
    lastUsedId = number("last_used_id");
    madeProjectText = text("maked_project");
    if (!isNull("geos_on"))
        info.geoFunctions = number("geos_on") != 0;
    if (!isNull("geosystem"))
        info.geoSystem.Deserialize(text("geosystem"));
    if (!isNull("ntv2"))
        info.ntv2 = text("ntv2");
    if (!isNull("project_text1"))
        info.projectText1 = text("project_text1");
    if (!isNull("project_text2"))
        info.projectText2 = text("project_text2");
    if (!isNull("project_text3"))
        info.projectText3 = text("project_text3");
    if (!isNull("zoning"))
        info.zoning = text("zoning");
    const QString uid = text("project_uid");
    info.projectUid = uid.isEmpty() ? Ruv::CreateRandomId() : Ruv::ObjectId(uid.toLatin1().toStdString());
    const auto readSwitch = [&](const char *column, bool &value) {
        if (!isNull(column))
            value = number(column) != 0;
    };
    readSwitch("IsBuildingsOn", info.buildingsOn);
    readSwitch("IsDistrictsOn", info.districtsOn);
    readSwitch("IsRoadOn", info.roadOn);
    readSwitch("IsLotsOn", info.lotsOn);
    readSwitch("IsDistrictsStatusOn", info.districtsStatusOn);
    readSwitch("IsShapesOn", info.shapesOn);
    if (info.districtsOn)
        info.districtsStatusOn = false;
    query.clear();

    AddReport("DBProjectData");
    SetProgress(10);
    return LoadTables(info);
}

bool DBManager::LoadProjectDataKV(QMap<QString, QVariant> &values)
{
    QSqlQuery query(QSqlDatabase::database());
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("select * from PROJECT_DATA_KV")))
        return false;
    while (query.next())
        values.insert(query.value(0).toString().trimmed(), query.value(1));
    return true;
}

bool DBManager::SaveProjectDataKV(const QMap<QString, QVariant> &values)
{
    if (values.isEmpty())
        return true;
    // The same length check as every other writer: the driver would cut silently.
    QString error;
    const QVariantList keys(values.keyBegin(), values.keyEnd());
    QVariantList data;
    for (const QVariant &value : values)
        data << value.toString();
    if (!CheckTextLengths(QStringLiteral("PROJECT_DATA_KV"), {QStringLiteral("KEY"), QStringLiteral("DATA")},
                          {keys, data}, error)) {
        ReportError(errorTitle, error);
        return false;
    }
    QSqlQuery query(QSqlDatabase::database());
    if (!query.prepare(QStringLiteral("UPDATE OR INSERT INTO PROJECT_DATA_KV (\"KEY\", \"DATA\") VALUES (?, ?)"))) {
        ReportError(errorTitle, DBManagerThread::FillMessage(QStringLiteral("PROJECT_DATA_KV"), query));
        return false;
    }
    query.addBindValue(keys);
    query.addBindValue(data);
    if (!query.execBatch()) {
        ReportError(errorTitle, DBManagerThread::FillMessage(QStringLiteral("PROJECT_DATA_KV"), query));
        return false;
    }
    return true;
}

bool DBManager::LoadMadeProject(MakeProjectInfo &make, MakeProjectInfo *publish)
{
    AddReport("DBMadeStart");
    QSqlQuery query(QSqlDatabase::database());
    const QString first = QStringLiteral("select * from MAKE_PROJECT where ID = 1");
    if ((!query.exec(first) || !query.first()) && (!query.exec(first) || !query.first())) {
        ReportError(errorTitle, DBManagerThread::LoadMessage(QStringLiteral("MAKE_PROJECT"), query));
        return false;
    }
    make.destination = query.value(QStringLiteral("destination")).toString().trimmed();
    make.FillValues(query.value(QStringLiteral("PROPS")).toUInt());
    // A file of an older version may hold NULL: its pins are in the project file.
    make.editFlags.f6 = query.value(QStringLiteral("pins_excluded")).toInt() != 0;
    if (publish) {
        publish->FillValues(query.value(QStringLiteral("PROPS_PUBLISH")).toUInt());
        publish->editFlags.f6 = query.value(QStringLiteral("pins_excluded_publish")).toInt() != 0;
        QSqlQuery second(QSqlDatabase::database());
        if (second.exec(QStringLiteral("select * from MAKE_PROJECT where id = 2")) && second.next())
            publish->destination = second.value(QStringLiteral("destination")).toString().trimmed();
    }
    AddReport("DBMadeDone");
    return true;
}

void DBManager::ReadGeoSystemHeader(QIODevice &device)
{
    static const char *const keys[] = {"Nolu_Geo_ID:", "Coordinate_System_ID:", "Geodetic_Reference_System_ID:",
                                       "Meridian_strip:"};
    QString values[4];
    bool found[4] = {false, false, false, false};
    const auto complete = [&found] { return found[0] && found[1] && found[2] && found[3]; };
    while (!device.atEnd()) {
        const QString line = QString::fromUtf8(device.readLine()).trimmed();
        if (line.isEmpty() && complete())
            break;
        for (int index = 0; index < 4; ++index) {
            const QLatin1String key(keys[index]);
            const int comment = line.indexOf(QLatin1Char('#'));
            if (!line.startsWith(key, Qt::CaseInsensitive) || comment < 0)
                continue;
            values[index] = line.mid(key.size(), comment - key.size()).trimmed();
            found[index] = true;
        }
    }
    if (!complete())
        return;
    bool ok[4] = {false, false, false, false};
    const int geoId = values[0].toInt(&ok[0]);
    PredefinedGeoSystem system;
    system.coordinateSystem = values[1].toUShort(&ok[1]);
    system.referenceSystem = values[2].toUShort(&ok[2]);
    system.strip = values[3].toUShort(&ok[3]);
    if (!ok[0] || !ok[1] || !ok[2] || !ok[3] || geoId < 0 || geoId > 4)
        return;
    PredefinedGeoSystems().insert(geoId, system);
}
