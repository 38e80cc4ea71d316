#include "dbmanager.h"

#include "tableinfo.h"

#include <QDataStream>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <memory>

namespace {

const char FillText[] = QT_TRANSLATE_NOOP("DBManager", "Cannot fill %1 table.\n\nFirebird info:\n%2\n%3");
const char ClearText[] = QT_TRANSLATE_NOOP("DBManager", "Cannot clear %1 table.\n\nFirebird info:\n%2\n%3");
const QString DataFamily = QStringLiteral("PROG_TABLE_DATA_");

QString trimmedEnd(const QString &text)
{
    int end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    return text.left(end);
}

QByteArray encodeImportSettings(const QMap<int, TableImports> &settings)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << settings;
    return bytes;
}

QByteArray encodeLinkedIds(const QMap<int, QMap<int, QMap<int, LinkedIDInfoV3>>> &linked)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << linked;
    return bytes;
}

// Per state the rows of one of the three address check lists.
typedef QMap<QString, QList<int>> ProgTableState::*AddressList;

bool readAddressRows(TableInfo *table, const QString &name, AddressList member, QString &error)
{
    for (auto state = table->Table.states.begin(); state != table->Table.states.end(); ++state) {
        QSqlQuery query(QSqlDatabase::database());
        query.setForwardOnly(true);
        if (!query.exec(QStringLiteral("select * from %1 where ParentID = %2 and ProgState = %3")
                            .arg(name)
                            .arg(table->ID)
                            .arg(state.key()))) {
            error = DBManagerThread::LoadMessage(name, query);
            return false;
        }
        QMap<QString, QList<int>> &rows = (*state).*member;
        while (query.next())
            rows[query.value(2).toString().trimmed()].append(query.value(3).toInt());
    }
    return true;
}

QList<QVariantList> addressRows(const TableInfo *table, int &nextId, AddressList member)
{
    QList<QVariantList> values{{}, {}, {}, {}, {}};
    for (auto state = table->Table.states.cbegin(); state != table->Table.states.cend(); ++state) {
        const QMap<QString, QList<int>> &rows = (*state).*member;
        for (auto sheet = rows.cbegin(); sheet != rows.cend(); ++sheet) {
            for (int row : sheet.value()) {
                values[0] << nextId++;
                values[1] << table->ID;
                values[2] << sheet.key();
                values[3] << row;
                values[4] << state.key();
            }
        }
    }
    return values;
}

const QStringList AddressColumns{"ID", "ParentID", "sheet_name", "address_row", "ProgState"};

} // namespace

QString DBManager::ProgDataTableName(int tableId, int state, int sheet)
{
    const QString suffix = state == 1 ? QString() : QStringLiteral("_%1_").arg(state);
    return DataFamily + QString::number(tableId) + suffix + QString::number(sheet);
}

bool DBManager::CheckDataTableNames(const QMap<int, TableInfo *> &tables)
{
    // The name's parts have no separator, so table 12 sheet 0 and table 1 sheet 20 meet in one name.
    QMap<QString, int> owners;
    for (const TableInfo *table : tables) {
        for (auto state = table->Table.states.cbegin(); state != table->Table.states.cend(); ++state) {
            const QStringList sheets = state.value().columns.keys();
            for (int sheet = 0; sheet < sheets.size(); ++sheet) {
                if (state.value().values.value(sheets.at(sheet)).isEmpty())
                    continue;
                const QString name = ProgDataTableName(table->ID, state.key(), sheet);
                if (!checkIdentifierLength(DataFamily, name))
                    return false;
                const auto owner = owners.constFind(name);
                if (owner != owners.cend() && owner.value() != table->ID) {
                    ReportError(errorTitle,
                                tr(FillText).arg(DataFamily,
                                                 tr("The tables %1 and %2 would both store their cells in %3.")
                                                     .arg(owner.value())
                                                     .arg(table->ID)
                                                     .arg(name),
                                                 QString()));
                    return false;
                }
                owners.insert(name, table->ID);
            }
        }
    }
    return true;
}

bool DBManager::LoadTableData(const QMap<int, QMap<int, int>> &permissions)
{
    QSqlQuery query(QSqlDatabase::database());
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("select * from PROG_TABLE"))) {
        ReportError(errorTitle, DBManagerThread::LoadMessage(QStringLiteral("PROG_TABLE"), query));
        return false;
    }
    const auto fallback = projectFontTemplates.constFind(QStringLiteral("Table"));
    const bool useFallback = fallback != projectFontTemplates.cend();
    const ItemFontInfo fallbackFont = useFallback ? fallback.value() : ItemFontInfo();
    while (query.next()) {
        auto table = std::make_unique<TableInfo>();
        table->ID = query.value(0).toInt();
        table->ParentID = query.value(1).toInt();
        table->Description = trimmedEnd(query.value(2).toString());
        table->Order = query.value(3).toInt();
        table->Table.sorted_column = query.value(4).toString().trimmed();
        ParseUserIDs(table->NewForUsers, query.value(5).toString().trimmed());
        ParseUserIDs(table->HasNewForUsers, query.value(6).toString().trimmed());
        if (!query.isNull(7))
            table->Table.compress_mode = query.value(7).toInt() != 0;
        if (!query.isNull(8))
            table->Table.frozen_column = query.value(8).toString().trimmed();
        if (!query.isNull(9)) {
            QDataStream stream(query.value(9).toByteArray());
            stream >> table->ImportSettings;
        }
        if (!query.isNull(10))
            table->ValuesFormat = query.value(10).toInt();
        if (!query.isNull(11))
            ToIntList(query.value(11).toString().trimmed(), table->Table.lstStates);
        table->LastState = query.value(12).toInt();
        table->StatesLinked = query.value(13).toInt() != 0;
        const QString templateName = query.value(14).toString().trimmed();
        table->Table.Version = query.value(15).toInt();
        table->qUuid = QUuid(query.value(16).toString().trimmed());
        TableInfo *record = table.get();
        if (!LoadImportColumns(record) || !LoadImportValues(record) || !LoadMarkInfo(record)
            || !LoadColumnTooltips(record) || !LoadAddressDiffs(record) || !LoadAddressNomatch(record)
            || !LoadHouseNomatch(record) || !LoadLinkedIDs(record))
            return false;
        if (!FillItemInfo(record, permissions, useFallback, fallbackFont, templateName))
            return false;
        if (TableInfo *earlier = tableMap.value(record->ID)) {
            parentMap.remove(earlier->ParentID, earlier);
            delete earlier;
        }
        tableMap.insert(record->ID, table.release());
    }
    return true;
}

bool DBManager::SaveTables(const TotalInfo &total)
{
    if (!total.tables)
        return true;
    if (!CheckDataTableNames(*total.tables))
        return false;
    QList<QVariantList> values;
    for (int column = 0; column < 17; ++column)
        values << QVariantList();
    int importColumn = 0, tooltip = 0, difference = 0, noMatch = 0, houseNoMatch = 0, linked = 0, mark = 0;
    for (const TableInfo *table : qAsConst(*total.tables)) {
        QString states;
        ToStrData(table->Table.lstStates, states);
        values[0] << table->ID;
        values[1] << table->ParentID;
        values[2] << table->Description;
        values[3] << table->Order;
        values[4] << table->Table.sorted_column;
        values[5] << JoinUserIDs(table->NewForUsers, total.users);
        values[6] << JoinUserIDs(table->HasNewForUsers, total.users);
        values[7] << int(table->Table.compress_mode ? 1 : 0);
        values[8] << table->Table.frozen_column;
        values[9] << encodeImportSettings(table->ImportSettings);
        values[10] << 1;
        values[11] << states;
        values[12] << table->LastState;
        values[13] << int(table->StatesLinked ? 1 : 0);
        values[14] << table->FontInfo.FontTemplate;
        values[15] << table->Table.Version;
        values[16] << table->qUuid.toString(QUuid::WithoutBraces);
        if (!SaveImportColumns(table, importColumn) || !SaveImportValues(table, false, false, nullptr)
            || !SaveColumnTooltips(table, tooltip) || !SaveAddressDiffs(table, difference)
            || !SaveAddressNomatch(table, noMatch) || !SaveHouseNomatch(table, houseNoMatch)
            || !SaveLinkedIDs(table, linked) || !SaveMarkInfo(table, mark, nullptr))
            return false;
    }
    return insertRows(QStringLiteral("PROG_TABLE"),
                      {"ID", "ParentID", "description", "list_order", "sorted_column", "new_for_users",
                       "has_new_for_users", "compress_mode", "frozen_column", "IMPORT_SETTINGS", "values_format",
                       "lstStates", "last_state", "StatesLinked", "Template", "Version", "qUuid"},
                      values);
}

bool DBManager::SaveTable(TableInfo *table, QMap<int, TableInfo *> *tables, const QString &path, bool createTables)
{
    if (!CheckDataTableNames(*tables))
        return false;
    return writeFile(path, false,
                     [&](QSqlDatabase &database) { return rewriteTable(database, table, *tables, createTables); });
}

bool DBManager::rewriteTable(QSqlDatabase &database, const TableInfo *table, const QMap<int, TableInfo *> &tables,
                             bool createTables)
{
    QString error;
    if (createTables) {
        if (!DBManagerThread::CreateTables(database, error)) {
            ReportError(errorTitle, error);
            return false;
        }
    }
    if (!CheckDataTableNames(tables))
        return false;
    // The engine commits table definitions on their own: only the one table's data tables are
    // dropped and created, before the transaction that empties and fills the side tables.
    if (!createTables) {
        const QStringList existing = DBManagerThread::UserTables(database, error);
        if (!error.isEmpty()) {
            ReportError(errorTitle, error);
            return false;
        }
        for (auto state = table->Table.states.cbegin(); state != table->Table.states.cend(); ++state) {
            for (int sheet = 0; sheet < state.value().columns.size(); ++sheet) {
                const QString name = ProgDataTableName(table->ID, state.key(), sheet);
                if (existing.contains(name, Qt::CaseInsensitive)
                    && !execStatement(name, QStringLiteral("DROP TABLE %1").arg(name), ClearText))
                    return false;
            }
        }
    }
    if (!CreateProgTables(table))
        return false;
    database.transaction();
    if (!createTables) {
        for (const char *name : {"ARG_COL_TOOLTIPS", "IMPORT_COLS", "ADDRESS_DIFFS", "ADDRESS_NOMATCH",
                                 "HOUSE_NOMATCH", "LINKED_IDS", "MARK_INFO"}) {
            const QString side = QLatin1String(name);
            if (!execStatement(side, QStringLiteral("DELETE FROM ") + side, ClearText))
                return false;
        }
    }
    int importColumn = 0, tooltip = 0, difference = 0, noMatch = 0, houseNoMatch = 0, linked = 0, mark = 0;
    for (const TableInfo *other : tables) {
        if (!SaveImportColumns(other, importColumn) || !SaveColumnTooltips(other, tooltip)
            || !SaveAddressDiffs(other, difference) || !SaveAddressNomatch(other, noMatch)
            || !SaveHouseNomatch(other, houseNoMatch) || !SaveLinkedIDs(other, linked)
            || !SaveMarkInfo(other, mark, nullptr))
            return false;
    }
    if (!SaveImportValues(table, false, false, nullptr))
        return false;
    QString states;
    ToStrData(table->Table.lstStates, states);
    QSqlQuery update(database);
    const bool prepared = update.prepare(QStringLiteral("UPDATE PROG_TABLE SET sorted_column = ?, compress_mode = ?, "
                                                        "frozen_column = ?, lstStates = ? WHERE ID = ?"));
    if (prepared) {
        update.addBindValue(table->Table.sorted_column);
        update.addBindValue(table->Table.compress_mode ? 1 : 0);
        update.addBindValue(table->Table.frozen_column);
        update.addBindValue(states);
        update.addBindValue(table->ID);
    }
    if (!prepared || !update.exec()) {
        ReportError(errorTitle, DBManagerThread::FillMessage(QStringLiteral("PROG_TABLE"), update));
        return false;
    }
    return database.commit();
}

bool DBManager::LoadImportColumns(TableInfo *table)
{
    QSqlQuery query(QSqlDatabase::database());
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("select * from IMPORT_COLS where ParentID = %1").arg(table->ID))) {
        ReportError(errorTitle, DBManagerThread::LoadMessage(QStringLiteral("IMPORT_COLS"), query));
        return false;
    }
    while (query.next()) {
        ProgTableState &state = table->Table.states[query.value(15).toInt()];
        const QString sheet = query.value(2).toString().trimmed();
        const QString name = query.value(3).toString().trimmed();
        ColumnImportInfo &column = state.columns[sheet][name];
        column.sheet = sheet;
        column.col_name = name;
        column.display_name = query.value(4).toString().trimmed();
        column.col_type = eColumnType(query.value(5).toInt());
        column.col_order = query.value(6).toInt();
        column.col_order_orig = query.value(7).toInt();
        column.col_width = query.value(8).toInt();
        column.col_visible = query.value(9).toInt() != 0;
        column.col_generated = query.value(10).toInt() != 0;
        if (!query.isNull(11))
            column.import_col_index = query.value(11).toString().trimmed();
        if (!query.isNull(12))
            column.import_start_row = query.value(12).toInt();
        if (!query.isNull(13))
            column.import_end_row = query.value(13).toInt();
        if (!query.isNull(14))
            column.col_order_base = query.value(14).toInt();
    }
    return true;
}

bool DBManager::SaveImportColumns(const TableInfo *table, int &nextId)
{
    QList<QVariantList> values;
    for (int column = 0; column < 16; ++column)
        values << QVariantList();
    for (auto state = table->Table.states.cbegin(); state != table->Table.states.cend(); ++state) {
        for (const auto &sheet : state.value().columns) {
            for (const ColumnImportInfo &column : sheet) {
                values[0] << nextId++;
                values[1] << table->ID;
                values[2] << column.sheet;
                values[3] << column.col_name;
                values[4] << column.display_name;
                values[5] << int(column.col_type);
                values[6] << column.col_order;
                values[7] << column.col_order_orig;
                values[8] << column.col_width;
                values[9] << int(column.col_visible ? 1 : 0);
                values[10] << int(column.col_generated ? 1 : 0);
                values[11] << column.import_col_index;
                values[12] << column.import_start_row;
                values[13] << column.import_end_row;
                values[14] << column.col_order_base;
                values[15] << state.key();
            }
        }
    }
    return insertRows(QStringLiteral("IMPORT_COLS"),
                      {"ID", "ParentID", "sheet", "col_name", "display_name", "col_type", "col_order",
                       "col_order_orig", "col_width", "col_visible", "col_generated", "import_col_index",
                       "import_start_row", "import_end_row", "col_order_base", "ProgState"},
                      values);
}

bool DBManager::LoadImportValues(TableInfo *table)
{
    QSqlDatabase database = QSqlDatabase::database();
    QString error;
    int unicode = 0;
    if (!worker.GetUnicodeCharsetId(unicode, error, &database)) {
        ReportError(errorTitle, error);
        return false;
    }
    for (auto state = table->Table.states.begin(); state != table->Table.states.end(); ++state) {
        const QStringList sheets = state.value().columns.keys();
        for (int sheet = 0; sheet < sheets.size(); ++sheet) {
            const QString name = ProgDataTableName(table->ID, state.key(), sheet);
            int fields = 0;
            bool withLinks = false;
            {
                QSqlQuery fieldQuery(database);
                fieldQuery.setForwardOnly(true);
                fieldQuery.prepare(
                    QStringLiteral("select rdb$field_name from rdb$relation_fields where rdb$relation_name = ?"));
                fieldQuery.addBindValue(name);
                if (fieldQuery.exec()) {
                    while (fieldQuery.next()) {
                        ++fields;
                        if (fieldQuery.value(0).toString().trimmed().startsWith(QLatin1String("COL_L")))
                            withLinks = true;
                    }
                }
            }
            if (fields == 0)
                continue;
            int charset = 0;
            if (!worker.GetFieldCharsetId(name, QStringLiteral("COL0"), error, charset, &database)) {
                ReportError(errorTitle, error);
                return false;
            }
            QSqlQuery rows(database);
            rows.setForwardOnly(true);
            if (!rows.exec(QStringLiteral("select * from %1 order by ID").arg(name)) || !rows.next())
                continue;
            auto headerName = [&](int position) {
                if (charset == unicode)
                    return rows.value(position).toString().trimmed();
                // The names are written as UTF-8, whatever the locale of the process.
                return QString::fromUtf8(rows.value(position).toByteArray());
            };
            const int columns = withLinks ? (fields - 1) / 2 : fields - 1;
            QMap<QString, QStringList> &sheetValues = state->values[sheets.at(sheet)];
            QMap<QString, QStringList> &sheetLinks = state->links[sheets.at(sheet)];
            QList<QStringList *> targets;
            QList<QStringList *> linkTargets;
            for (int column = 0; column < columns; ++column) {
                const QString columnName = headerName(column + 1);
                targets << &sheetValues[columnName];
                linkTargets << &sheetLinks[columnName];
            }
            if (withLinks)
                targets << linkTargets;
            const bool utf8 = withLinks && table->ValuesFormat == 1;
            while (rows.next()) {
                for (int position = 0; position < targets.size(); ++position) {
                    if (utf8)
                        targets.at(position)->append(QString::fromUtf8(rows.value(position + 1).toByteArray()));
                    else
                        targets.at(position)->append(rows.value(position + 1).toString().trimmed());
                }
                if (!withLinks) {
                    for (QStringList *links : qAsConst(linkTargets))
                        links->append(QString());
                }
            }
        }
    }
    return true;
}

bool DBManager::SaveImportValues(const TableInfo *table, bool dropGeo, bool dropDistrict, const QString *root)
{
    // Link texts are written as they are held; rewriting their targets for a made project needs the
    // annotation link parser, which the viewer does not have yet, so the flags have nothing to act on.
    Q_UNUSED(dropGeo)
    Q_UNUSED(dropDistrict)
    Q_UNUSED(root)
    for (auto state = table->Table.states.cbegin(); state != table->Table.states.cend(); ++state) {
        const QStringList sheets = state.value().columns.keys();
        for (int sheet = 0; sheet < sheets.size(); ++sheet) {
            const QMap<QString, QStringList> cells = state.value().values.value(sheets.at(sheet));
            const QMap<QString, QStringList> links = state.value().links.value(sheets.at(sheet));
            if (cells.isEmpty() || cells.size() != links.size())
                continue;
            int rowCount = 0;
            for (const QStringList &column : cells)
                rowCount = qMax(rowCount, column.size());
            for (const QStringList &column : links)
                rowCount = qMax(rowCount, column.size());
            QStringList columnNames{QStringLiteral("ID")};
            QList<QVariantList> values{QVariantList()};
            for (int row = 0; row <= rowCount; ++row)
                values[0] << row;
            // Columns of unequal length are padded with empty texts, so that no cell moves to
            // another row.
            auto addColumns = [&](const QMap<QString, QStringList> &map, const QString &prefix) {
                int index = 0;
                for (auto column = map.cbegin(); column != map.cend(); ++column, ++index) {
                    columnNames << prefix + QString::number(index);
                    QVariantList list{column.key()};
                    for (int row = 0; row < rowCount; ++row)
                        list << column.value().value(row).toUtf8();
                    values << list;
                }
            };
            addColumns(cells, QStringLiteral("COL"));
            addColumns(links, QStringLiteral("COL_L"));
            QString error;
            if (!insertRows(ProgDataTableName(table->ID, state.key(), sheet), columnNames, values, error)) {
                ReportError(errorTitle, error.replace(ProgDataTableName(table->ID, state.key(), sheet), DataFamily));
                return false;
            }
        }
    }
    return true;
}

bool DBManager::SaveImportValues(const TotalInfo &total, bool dropGeo, bool dropDistrict, const QString *root)
{
    for (const TableInfo *table : qAsConst(*total.tables)) {
        if (!SaveImportValues(table, dropGeo, dropDistrict, root))
            return false;
    }
    return true;
}

bool DBManager::LoadColumnTooltips(TableInfo *table)
{
    for (auto state = table->Table.states.begin(); state != table->Table.states.end(); ++state) {
        QSqlQuery query(QSqlDatabase::database());
        query.setForwardOnly(true);
        if (!query.exec(QStringLiteral("select * from ARG_COL_TOOLTIPS where ParentID = %1 and ProgState = %2")
                            .arg(table->ID)
                            .arg(state.key()))) {
            ReportError(errorTitle, DBManagerThread::LoadMessage(QStringLiteral("ARG_COL_TOOLTIPS"), query));
            return false;
        }
        while (query.next())
            state->arg_col_tooltips.insert(query.value(2).toString().trimmed(), query.value(3).toString().trimmed());
    }
    return true;
}

bool DBManager::LoadLinkedIDs(TableInfo *table)
{
    for (auto state = table->Table.states.begin(); state != table->Table.states.end(); ++state) {
        QSqlQuery query(QSqlDatabase::database());
        query.setForwardOnly(true);
        if (!query.exec(QStringLiteral("select * from LINKED_IDS where ParentID = %1 and ProgState = %2")
                            .arg(table->ID)
                            .arg(state.key()))) {
            ReportError(errorTitle, DBManagerThread::LoadMessage(QStringLiteral("LINKED_IDS"), query));
            return false;
        }
        if (query.next()) {
            QDataStream stream(query.value(query.record().indexOf(QStringLiteral("linked_data"))).toByteArray());
            stream >> state->linked_ids;
        }
    }
    return true;
}

bool DBManager::LoadMarkInfo(TableInfo *table)
{
    QSqlQuery query(QSqlDatabase::database());
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("select * from MARK_INFO where ParentID = %1").arg(table->ID))) {
        ReportError(errorTitle, DBManagerThread::LoadMessage(QStringLiteral("MARK_INFO"), query));
        return false;
    }
    if (query.next()) {
        const QSqlRecord record = query.record();
        table->Table.note_settings.FillValues(query.value(record.indexOf(QStringLiteral("PROPS"))).toUInt());
        MarkSymbols &symbols = table->Table.mark_symbols;
        for (int index = 0; index < 5; ++index) {
            const QString number = QString::number(index + 1);
            symbols.paths[index] = query.value(record.indexOf(QStringLiteral("path") + number)).toString().trimmed();
            symbols.tooltips[index] =
                query.value(record.indexOf(QStringLiteral("tooltip") + number)).toString().trimmed();
        }
    }
    return true;
}

bool DBManager::SaveColumnTooltips(const TableInfo *table, int &nextId)
{
    QList<QVariantList> values{{}, {}, {}, {}, {}};
    for (auto state = table->Table.states.cbegin(); state != table->Table.states.cend(); ++state) {
        for (auto tooltip = state->arg_col_tooltips.cbegin(); tooltip != state->arg_col_tooltips.cend(); ++tooltip) {
            values[0] << nextId++;
            values[1] << table->ID;
            values[2] << tooltip.key();
            values[3] << tooltip.value();
            values[4] << state.key();
        }
    }
    return insertRows(QStringLiteral("ARG_COL_TOOLTIPS"),
                      {"ID", "ParentID", "arg_col_name", "arg_col_tooltip", "ProgState"}, values);
}

bool DBManager::SaveLinkedIDs(const TableInfo *table, int &nextId)
{
    QList<QVariantList> values{{}, {}, {}, {}};
    for (auto state = table->Table.states.cbegin(); state != table->Table.states.cend(); ++state) {
        values[0] << nextId++;
        values[1] << table->ID;
        values[2] << state.key();
        values[3] << encodeLinkedIds(state->linked_ids);
    }
    return insertRows(QStringLiteral("LINKED_IDS"), {"ID", "ParentID", "ProgState", "linked_data"}, values);
}

bool DBManager::SaveMarkInfo(const TableInfo *table, int &nextId, const QString *root)
{
    QList<QVariantList> values{{nextId++}, {table->ID}, {table->Table.note_settings.GetValues()}};
    const MarkSymbols &symbols = table->Table.mark_symbols;
    for (int index = 0; index < 5; ++index) {
        QString path = symbols.paths.value(index);
        CheckFileRootPath(path, root);
        values << QVariantList{path};
    }
    for (int index = 0; index < 5; ++index)
        values << QVariantList{symbols.tooltips.value(index)};
    return insertRows(QStringLiteral("MARK_INFO"),
                      {"ID", "ParentID", "PROPS", "path1", "path2", "path3", "path4", "path5", "tooltip1",
                       "tooltip2", "tooltip3", "tooltip4", "tooltip5"},
                      values);
}

bool DBManager::SaveMarkInfo(const TotalInfo &total, const QString *root)
{
    if (!total.tables)
        return true;
    int nextId = 0;
    for (const TableInfo *table : qAsConst(*total.tables)) {
        if (!SaveMarkInfo(table, nextId, root))
            return false;
    }
    return true;
}

bool DBManager::LoadAddressDiffs(TableInfo *table)
{
    QString error;
    if (readAddressRows(table, QStringLiteral("ADDRESS_DIFFS"), &ProgTableState::address_diffs, error))
        return true;
    ReportError(errorTitle, error);
    return false;
}

bool DBManager::LoadAddressNomatch(TableInfo *table)
{
    QString error;
    if (readAddressRows(table, QStringLiteral("ADDRESS_NOMATCH"), &ProgTableState::address_nomatch, error))
        return true;
    ReportError(errorTitle, error);
    return false;
}

bool DBManager::LoadHouseNomatch(TableInfo *table)
{
    QString error;
    if (readAddressRows(table, QStringLiteral("HOUSE_NOMATCH"), &ProgTableState::house_nomatch, error))
        return true;
    ReportError(errorTitle, error);
    return false;
}

bool DBManager::SaveAddressDiffs(const TableInfo *table, int &nextId)
{
    return insertRows(QStringLiteral("ADDRESS_DIFFS"), AddressColumns,
                      addressRows(table, nextId, &ProgTableState::address_diffs));
}

bool DBManager::SaveAddressNomatch(const TableInfo *table, int &nextId)
{
    return insertRows(QStringLiteral("ADDRESS_NOMATCH"), AddressColumns,
                      addressRows(table, nextId, &ProgTableState::address_nomatch));
}

bool DBManager::SaveHouseNomatch(const TableInfo *table, int &nextId)
{
    return insertRows(QStringLiteral("HOUSE_NOMATCH"), AddressColumns,
                      addressRows(table, nextId, &ProgTableState::house_nomatch));
}
