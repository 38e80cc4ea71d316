#include "projectdbschema.h"

namespace {

using Table = ProjectDbSchema::Table;
using Column = ProjectDbSchema::Column;

// Each column is "name definition"; the name ends at the first blank.
Table table(const QString &name, const QStringList &columns)
{
    Table result;
    result.name = name;
    for (const QString &column : columns) {
        const int blank = column.indexOf(QLatin1Char(' '));
        result.columns.append(Column{column.left(blank), column.mid(blank + 1)});
    }
    return result;
}

const QString Key = QStringLiteral("INTEGER NOT NULL PRIMARY KEY");
const QString Text = QStringLiteral("BLOB SUB_TYPE 1");
const QString Bytes = QStringLiteral("BLOB SUB_TYPE 1 CHARACTER SET NONE");

QStringList addressCheckColumns()
{
    return {"ID " + Key, "ParentID INTEGER", "sheet_name CHAR(255)", "address_row INTEGER", "ProgState INTEGER"};
}

QStringList geoImportColumns()
{
    return {"ID " + Key,          "Path CHAR(512)",        "Description CHAR(255)", "UserName CHAR(255)",
            "GeoSystem CHAR(100)", "ImportAction INTEGER", "DataCount INTEGER",     "ImportTime INTEGER",
            "TotalCount INTEGER",  "Duplicates INTEGER"};
}

QList<Table> makeTables()
{
    QList<Table> tables;
    tables << table("PROJECT_DATA",
                    {"ID " + Key,
                     "emblem CHAR(255)",
                     "display_centered INTEGER",
                     "bcolor_tree CHAR(100)",
                     "bcolor_start_page CHAR(10)",
                     "bcolor_doc CHAR(10)",
                     "max_zoom DOUBLE PRECISION",
                     "last_used_id INTEGER",
                     "maked_project CHAR(255)",
                     "pass CHAR(100)",
                     "project_id CHAR(10)",
                     "active_item1 INTEGER",
                     "active_item2 INTEGER",
                     "root_dir CHAR(512)",
                     "project_version INTEGER",
                     "enc_on_makeproject INTEGER",
                     "search_options CHAR(512)",
                     "geos_on INTEGER",
                     "project_number CHAR(100)",
                     "geosystem CHAR(100)",
                     "ntv2 CHAR(255)",
                     "project_text1 CHAR(255)",
                     "project_text2 CHAR(255)",
                     "project_text3 CHAR(255)",
                     "zoning CHAR(255)",
                     "building_factor DOUBLE PRECISION",
                     "lot_factor DOUBLE PRECISION",
                     "district_factor DOUBLE PRECISION",
                     "project_uid CHAR(30)",
                     "IsBuildingsOn INTEGER",
                     "IsDistrictsOn INTEGER",
                     "IsRoadOn INTEGER",
                     "IsLotsOn INTEGER",
                     "IsDistrictsStatusOn INTEGER",
                     "IsShapesOn INTEGER",
                     "project_version_minor INTEGER"});
    tables << table("PROJECT_DATA_KV", {"\"KEY\" CHAR(64) NOT NULL PRIMARY KEY", "\"DATA\" VARCHAR(4096)"});
    tables << table("MAKE_PROJECT", {"ID " + Key, "destination CHAR(255)", "PROPS INTEGER", "PROPS_PUBLISH INTEGER",
                                     "pins_excluded INTEGER", "pins_excluded_publish INTEGER"});
    tables << table("USERS_INFO", {"ID " + Key, "username CHAR(255)", "userpassword CHAR(255)"});
    tables << table("USERS_PERMS", {"ID " + Key, "user_id INTEGER", "node_id INTEGER", "user_perms INTEGER"});
    tables << table("PINS", {"ID " + Key,
                             "file_name CHAR(255)",
                             "file_page INTEGER",
                             "pointX DOUBLE PRECISION",
                             "pointY DOUBLE PRECISION",
                             "editor CHAR(255)",
                             "objector CHAR(100)",
                             "argument CHAR(100)",
                             "topic CHAR(100)",
                             "tooltip " + Text,
                             "comment CHAR(255)",
                             "can_show INTEGER",
                             "can_edit INTEGER",
                             "id_int INTEGER",
                             "source_tableid INTEGER",
                             "preparer CHAR(255)",
                             "PolygonData " + Bytes,
                             "MultiPinData " + Bytes});
    tables << table("FILE_OBJECTS", {"ID " + Key, "qUuidFile CHAR(40)", "qUuidObj CHAR(40)"});
    tables << table("NODE", {"ID " + Key,
                             "ParentID INTEGER",
                             "description CHAR(512)",
                             "node_type INTEGER",
                             "part_type INTEGER",
                             "template_type INTEGER",
                             "extern SMALLINT",
                             "frame_zone_1 INTEGER",
                             "frame_zone_2 INTEGER",
                             "frame_zone_3 INTEGER",
                             "frame_zone_4 INTEGER",
                             "user1 CHAR(255)",
                             "user2 CHAR(255)",
                             "deleted INTEGER",
                             "list_order INTEGER",
                             "new INTEGER",
                             "expanded1 INTEGER",
                             "expanded2 INTEGER",
                             "new_for_users CHAR(255)",
                             "has_new_for_users CHAR(255)",
                             "Template CHAR(100)",
                             "qUuid CHAR(40)",
                             "BIMViewer CHAR(255)",
                             "BIMModel CHAR(255)"});
    tables << table("NODE_FILE", {"ID " + Key,
                                  "name CHAR(255)",
                                  "file_type INTEGER",
                                  "zone_resolution DOUBLE PRECISION",
                                  "zone_angle INTEGER",
                                  "zone_encrypt INTEGER",
                                  "zone_crop INTEGER",
                                  "zone_convert INTEGER",
                                  "zone_convert_plt_test INTEGER",
                                  "zone_convert_dpi INTEGER",
                                  "zone_convert_sharp INTEGER",
                                  "zone_convert_gamma DOUBLE PRECISION",
                                  "zone_convert_truecolor INTEGER",
                                  "zone_convert_out_format INTEGER",
                                  "zone_convert_out_qfactor INTEGER",
                                  "zone_convert_start_page INTEGER",
                                  "zone_convert_end_page INTEGER",
                                  "zone_difference INTEGER",
                                  "zone_mast_length INTEGER",
                                  "zone_mast_height INTEGER",
                                  "zone_file_compression INTEGER",
                                  "regexp_area CHAR(255)",
                                  "file_time NUMERIC(11,0)",
                                  "freeze_area CHAR(4096)",
                                  "IsOn INTEGER",
                                  "qUuid CHAR(40)",
                                  "IsValid INTEGER",
                                  "CoverSheets INTEGER"});
    tables << table("NODE_FRAME", {"ID " + Key,
                                   "frame_nr INTEGER",
                                   "zone_height INTEGER",
                                   "zone_width INTEGER",
                                   "zone_h_type INTEGER",
                                   "zone_w_type INTEGER",
                                   "horz_depend INTEGER",
                                   "vert_depend INTEGER",
                                   "horz_fixated INTEGER",
                                   "vert_fixated INTEGER",
                                   "fix_left DOUBLE PRECISION",
                                   "fix_top DOUBLE PRECISION",
                                   "zone_open_type INTEGER",
                                   "zone_jump CHAR(255)",
                                   "zone_open_factor DOUBLE PRECISION",
                                   "zone_open_left DOUBLE PRECISION",
                                   "zone_open_top DOUBLE PRECISION",
                                   "zone_open_right DOUBLE PRECISION",
                                   "zone_open_bottom DOUBLE PRECISION",
                                   "zone_start_page INTEGER",
                                   "environment_factor DOUBLE PRECISION",
                                   "file_ID INTEGER",
                                   "ObjectZoomType INTEGER",
                                   "ZoomObject DOUBLE PRECISION"});
    tables << table("KEYWORDS", {"ID " + Key, "Text CHAR(255)", "islocal INTEGER"});
    tables << table("KEYWORD_ZUORD", {"Keyword_Zuord_ID " + Key, "File_ID INTEGER", "Keyword_Nr INTEGER"});
    tables << table("GALLERY", {"ID " + Key, "ParentID INTEGER", "description CHAR(512)", "gallery_path CHAR(255)",
                                "list_order INTEGER", "new_for_users CHAR(255)", "has_new_for_users CHAR(255)",
                                "file_filters CHAR(255)", "Template CHAR(100)", "qUuid CHAR(40)"});
    tables << table("PARTICIPANT", {"ID " + Key,
                                    "ParentID INTEGER",
                                    "lock INTEGER",
                                    "description CHAR(512)",
                                    "name1 CHAR(100)",
                                    "name2 CHAR(100)",
                                    "street CHAR(100)",
                                    "zip_code CHAR(10)",
                                    "city CHAR(100)",
                                    "contact_person CHAR(100)",
                                    "logo CHAR(255)",
                                    "telephone CHAR(100)",
                                    "telefax CHAR(100)",
                                    "email CHAR(100)",
                                    "internet CHAR(255)",
                                    "list_order INTEGER",
                                    "HTM_FILE CHAR(255)",
                                    "new INTEGER",
                                    "new_for_users CHAR(255)",
                                    "has_new_for_users CHAR(255)",
                                    "Template CHAR(100)",
                                    "qUuid CHAR(40)"});
    tables << table("CATEGORIES", {"ID " + Key, "Text CHAR(255)"});
    tables << table("LINK_TEMPLATES", {"ID " + Key, "Name CHAR(255)", "Category INTEGER", "Type INTEGER",
                                       "Description CHAR(255)", "qUuid CHAR(40)", "QuickTemplate INTEGER",
                                       "template_data " + Bytes, "props INTEGER", "project_number CHAR(100)",
                                       "MODIFIER VARCHAR(64)", "DTMODIFIED TIMESTAMP"});
    tables << table("FAV_GROUPS", {"ID " + Key, "Name CHAR(255)"});
    tables << table("FAV_DIRS", {"ID " + Key, "Name CHAR(255)", "Path CHAR(1024)", "GroupID INTEGER"});
    tables << table("SEARCH_OPTIONS", {"ID " + Key, "iMapKey INTEGER", "strLabel CHAR(255)", "iZone INTEGER",
                                       "iNodeID INTEGER", "bLink INTEGER", "pointX DOUBLE PRECISION",
                                       "pointY DOUBLE PRECISION", "pointLabel CHAR(255)", "GaussX DOUBLE PRECISION",
                                       "GaussY DOUBLE PRECISION", "district_piece " + Bytes,
                                       "search_address CHAR(255)", "pages " + Bytes});
    tables << table("PROCESS_STATES", {"ID " + Key, "description CHAR(255)", "state_date CHAR(255)",
                                       "state_color CHAR(10)", "state_uid CHAR(40)", "state_short_desc CHAR(30)"});
    tables << table("PROG_TABLE", {"ID " + Key,
                                   "ParentID INTEGER",
                                   "description CHAR(512)",
                                   "list_order INTEGER",
                                   "sorted_column CHAR(255)",
                                   "new_for_users CHAR(255)",
                                   "has_new_for_users CHAR(255)",
                                   "compress_mode INTEGER",
                                   "frozen_column CHAR(255)",
                                   "IMPORT_SETTINGS " + Bytes,
                                   "values_format INTEGER",
                                   "lstStates CHAR(255)",
                                   "last_state INTEGER",
                                   "StatesLinked INTEGER",
                                   "Template CHAR(100)",
                                   "Version INTEGER",
                                   "qUuid CHAR(40)"});
    tables << table("IMPORT_COLS", {"ID " + Key,
                                    "ParentID INTEGER",
                                    "sheet CHAR(255)",
                                    "col_name CHAR(255)",
                                    "display_name CHAR(255)",
                                    "col_type INTEGER",
                                    "col_order INTEGER",
                                    "col_order_orig INTEGER",
                                    "col_width INTEGER",
                                    "col_visible INTEGER",
                                    "col_generated INTEGER",
                                    "import_col_index CHAR(255)",
                                    "import_start_row INTEGER",
                                    "import_end_row INTEGER",
                                    "col_order_base INTEGER",
                                    "ProgState INTEGER"});
    tables << table("ARG_COL_TOOLTIPS", {"ID " + Key, "ParentID INTEGER", "arg_col_name CHAR(255)",
                                         "arg_col_tooltip CHAR(255)", "ProgState INTEGER"});
    tables << table("ADDRESS_DIFFS", addressCheckColumns());
    tables << table("ADDRESS_NOMATCH", addressCheckColumns());
    tables << table("HOUSE_NOMATCH", addressCheckColumns());
    tables << table("LINKED_IDS", {"ID " + Key, "ParentID INTEGER", "ProgState INTEGER", "linked_data " + Bytes});
    tables << table("MARK_INFO", {"ID " + Key, "ParentID INTEGER", "PROPS INTEGER", "path1 CHAR(255)",
                                  "path2 CHAR(255)", "path3 CHAR(255)", "path4 CHAR(255)", "path5 CHAR(255)",
                                  "tooltip1 CHAR(255)", "tooltip2 CHAR(255)", "tooltip3 CHAR(255)",
                                  "tooltip4 CHAR(255)", "tooltip5 CHAR(255)"});
    tables << table("FONT_TEMPLATES", {"ID " + Key, "Font_Family CHAR(100)", "Template CHAR(100)",
                                       "Font_Size INTEGER", "Icon INTEGER", "IsBold INTEGER", "IsItalic INTEGER",
                                       "Font_Color CHAR(10)", "Determine INTEGER", "Icon_Color CHAR(10)",
                                       "IsUnderline INTEGER", "IsStrikeOut INTEGER"});
    tables << table("FONT_TEMPLATES_CUSTOM", {"ID " + Key, "Font_Family CHAR(100)", "Font_Size INTEGER",
                                              "Icon INTEGER", "IsBold INTEGER", "IsItalic INTEGER",
                                              "Font_Color CHAR(10)", "Determine INTEGER", "Icon_Color CHAR(10)",
                                              "IsUnderline INTEGER", "IsStrikeOut INTEGER"});
    tables << table("GEO_DATA", {"ID " + Key, "Depends CHAR(2048)", "Point1 CHAR(1024)", "Point2 CHAR(1024)",
                                 "GeoArea CHAR(255)", "GeoType INTEGER", "NorthCorner INTEGER", "UseOffset INTEGER",
                                 "OffsetX CHAR(30)", "OffsetY CHAR(30)", "PageScaleID CHAR(256)", "qUuid CHAR(40)"});
    tables << table("GEOIMPORT_ALK", geoImportColumns());
    tables << table("DISTRICT_IMPORT_ALK", {"ID " + Key, "Path CHAR(512)", "Description CHAR(255)",
                                            "UserName CHAR(255)", "ImportAction INTEGER", "DataCount INTEGER",
                                            "ImportTime INTEGER", "DataCount2 INTEGER"});
    tables << table("SHAPE_IMPORT_ALK",
                    geoImportColumns() + QStringList{"Attribs " + Bytes, "OverwriteDuplicates INTEGER", "Theme INTEGER"});
    tables << table("BUILDINGS", {"ID " + Key,
                                  "can_show INTEGER",
                                  "PolygonData " + Bytes,
                                  "building_type CHAR(20)",
                                  "PointX DOUBLE PRECISION",
                                  "PointY DOUBLE PRECISION",
                                  "DistrictID CHAR(30)",
                                  "LastName CHAR(100)",
                                  "MidName CHAR(100)",
                                  "FirstName CHAR(100)",
                                  "Street CHAR(100)",
                                  "House CHAR(100)",
                                  "Zip_code CHAR(10)",
                                  "City CHAR(100)",
                                  "Street_HERE CHAR(100)",
                                  "House_HERE CHAR(100)",
                                  "Zip_code_HERE CHAR(10)",
                                  "City_HERE CHAR(100)",
                                  "District_HERE CHAR(100)",
                                  "Message_HERE CHAR(100)",
                                  "NoMatchStreet INTEGER",
                                  "NoMatchHouse INTEGER",
                                  "Message_import CHAR(100)",
                                  "other_owners " + Bytes,
                                  "HouseNummer CHAR(30)",
                                  "DistanceToRoad DOUBLE PRECISION",
                                  "qUuid CHAR(40)"});
    tables << table("ROAD", {"ID " + Key, "can_show INTEGER", "PolygonData " + Bytes, "RoadName CHAR(128)",
                             "RoadNumber CHAR(128)", "RoadVariant CHAR(64)", "DrawingColor CHAR(10)",
                             "qUuid CHAR(40)"});
    tables << table("DISTRICTS", {"ID " + Key, "DNumber INTEGER", "DName CHAR(255)", "Community CHAR(255)",
                                  "Region CHAR(255)", "Section CHAR(255)", "GeoImportIDs CHAR(255)",
                                  "Other_Communities " + Bytes, "CommunityAreaMap " + Bytes});
    tables << table("DISTRICT_PIECES", {"ID " + Key, "DNumber INTEGER", "DFullNumber CHAR(20)", "Corridor INTEGER",
                                        "PieceArea DOUBLE PRECISION", "PieceNumber CHAR(100)", "can_show INTEGER",
                                        "GeoImportIDs CHAR(255)", "VisibleID CHAR(30)", "qUuid CHAR(40)"});
    tables << table("DISTRICT_AREAS", {"ID " + Key, "Piece_ID INTEGER", "isHole INTEGER", "Polygon " + Bytes});
    tables << table("SHAPE_TOPICS", {"ID " + Key, "Name CHAR(255)", "qUuid CHAR(40)"});
    tables << table("SHAPE_IMPORT_ACTIONS", {"ID " + Key, "Topic_ID INTEGER", "FilePath CHAR(512)",
                                             "Description CHAR(512)", "UserName CHAR(255)", "DTIMPORT TIMESTAMP",
                                             "qUuid CHAR(40)", "Import_ID INTEGER"});
    tables << table("SHAPES", {"ID " + Key, "ImportAction_ID INTEGER", "can_show INTEGER", "qUuid CHAR(40)",
                               "PieceNumber CHAR(100)"});
    tables << table("SHAPE_PROPS", {"ID " + Key, "Shape_ID INTEGER", "\"KEY\" CHAR(64)", "\"DATA\" VARCHAR(1024)"});
    tables << table("SHAPE_AREAS", {"ID " + Key, "Shape_ID INTEGER", "isHole INTEGER", "Polygon " + Bytes});
    tables << table("SCALE", {"ID " + Key, "Scale INTEGER", "PageName CHAR(255)", "P1X DOUBLE PRECISION",
                              "P1Y DOUBLE PRECISION", "P2X DOUBLE PRECISION", "P2Y DOUBLE PRECISION",
                              "P3X DOUBLE PRECISION", "P3Y DOUBLE PRECISION", "P4X DOUBLE PRECISION",
                              "P4Y DOUBLE PRECISION"});
    tables << table("LOTS", {"ID " + Key, "LotData " + Bytes});
    return tables;
}

} // namespace

const QList<ProjectDbSchema::Table> &ProjectDbSchema::Tables()
{
    static const QList<Table> tables = makeTables();
    return tables;
}

const ProjectDbSchema::Table *ProjectDbSchema::FindTable(const QString &name)
{
    for (const Table &candidate : Tables()) {
        if (candidate.name.compare(name, Qt::CaseInsensitive) == 0)
            return &candidate;
    }
    return nullptr;
}

QStringList ProjectDbSchema::TableNames()
{
    QStringList names;
    for (const Table &candidate : Tables())
        names << candidate.name;
    return names;
}

QString ProjectDbSchema::CreateStatement(const Table &table)
{
    QStringList columns;
    for (const Column &column : table.columns)
        columns << column.name + QLatin1Char(' ') + column.definition;
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(table.name, columns.join(QStringLiteral(", ")));
}

QString ProjectDbSchema::StoredName(const QString &name)
{
    QString stored = name;
    if (stored.startsWith(QLatin1Char('"')) && stored.endsWith(QLatin1Char('"')))
        return stored.mid(1, stored.size() - 2);
    return stored.toUpper();
}
