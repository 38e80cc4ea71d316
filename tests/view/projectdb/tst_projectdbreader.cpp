#include "clipboardtext.h"
#include "dbmanager.h"
#include "nodeinfo.h"
#include "nolutestsupport.h"
#include "projectdbreader.h"
#include "projectdbschema.h"
#include "projectdbtestfile.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

const QString Separator = QStringLiteral("_|_|_");

// Texts that padding, trimming and the character set could change on the way.
const QStringList Texts{QStringLiteral("  leading blanks"),
                        QStringLiteral("trailing tab\t"),
                        QStringLiteral("\ttab first, blanks inside   kept   "),
                        QString::fromUtf8("Gr\u00fc\u00dfe \u00e4\u00f6\u00fc \u20ac"),
                        QString::fromUtf8("\u6f22\u5b57 \u30c6\u30ad\u30b9\u30c8"),
                        QString(),
                        QStringLiteral(" "),
                        QString(100, QChar(0x20ac))};

// Null for the sixth text, so that every column also meets NULL.
QVariant textValue(int row, int shift = 0)
{
    const QString text = Texts.at((row + shift) % Texts.size());
    return (row + shift) % Texts.size() == 5 ? QVariant(QVariant::String) : QVariant(text);
}

QVariant maybeNull(int row, const QVariant &value)
{
    return row % 3 == 1 ? QVariant(value.type()) : value;
}

bool insert(const QString &statement, const QList<QVariantList> &columns, QString &error)
{
    QSqlQuery query(QSqlDatabase::database());
    if (!query.prepare(statement)) {
        error = query.lastError().text();
        return false;
    }
    for (const QVariantList &column : columns)
        query.addBindValue(column);
    if (!query.execBatch()) {
        error = query.lastError().text();
        return false;
    }
    return true;
}

const int Nodes = 12;
const int Files = 8;
const int Pins = 40;

// A small project whose large tables hold every kind of value the loads meet.
bool writeFixture(const QString &path, QString &error)
{
    QString target;
    DBManager creator(nullptr, nullptr, &target);
    if (!creator.CreateProjectDatabase(path)) {
        error = target;
        return false;
    }
    DefaultConnection connection(path);
    if (!connection.isOpen()) {
        error = connection.error();
        return false;
    }
    TotalInfo total;
    total.info.projectId = QStringLiteral("FIX");
    if (!creator.FillProjectTable(total, error))
        return false;
    QList<QVariantList> nodes{{}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}};
    QList<QVariantList> frames{{}, {}, {}, {}, {}, {}};
    for (int id = 1; id <= Nodes; ++id) {
        const int kind = id == 1 ? 1 : (id % 3 == 0 ? 3 : 2);
        nodes[0] << id;
        nodes[1] << (id == 1 ? QVariant(QVariant::Int) : QVariant(1 + (id - 2) / 4));
        nodes[2] << (textValue(id).isNull() ? QVariant(QStringLiteral("Node %1").arg(id)) : textValue(id));
        nodes[3] << kind;
        nodes[4] << id;
        nodes[5] << textValue(id, 1);
        nodes[6] << textValue(id, 2);
        nodes[7] << textValue(id, 3);
        nodes[8] << (id % 2 == 0 ? QVariant(QUuid::createUuid().toString()) : QVariant(QVariant::String));
        nodes[9] << textValue(id, 4);
        nodes[10] << maybeNull(id, id * 10);
        frames[0] << id;
        frames[1] << 1;
        frames[2] << (kind == 3 ? QVariant(1 + id % Files) : QVariant(QVariant::Int));
        frames[3] << textValue(id, 5);
        frames[4] << maybeNull(id, 0.125 * id);
        frames[5] << maybeNull(id + 1, 2);
    }
    QList<QVariantList> files{{}, {}, {}, {}, {}, {}, {}, {}};
    for (int id = 1; id <= Files; ++id) {
        files[0] << id;
        files[1] << QString::fromUtf8("plans/Pl\u00e4ne %1.pdf  ").arg(id);
        files[2] << 5;
        files[3] << maybeNull(id, 96.5 + id);
        files[4] << textValue(id, 2);
        files[5] << qlonglong(4000000000LL + id);
        files[6] << textValue(id, 6);
        files[7] << maybeNull(id + 2, 1);
    }
    QList<QVariantList> pins{{}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}};
    for (int id = 1; id <= Pins; ++id) {
        pins[0] << id;
        // Pins of a file come apart, so that a file's pages are gathered across the table.
        pins[1] << QString::fromUtf8("plans/Pl\u00e4ne %1.pdf  ").arg(1 + id % 3);
        pins[2] << id % 4;
        pins[3] << id * 1.5;
        pins[4] << -id / 3.0;
        pins[5] << textValue(id);
        pins[6] << textValue(id, 1);
        pins[7] << textValue(id, 2);
        pins[8] << textValue(id, 3);
        pins[9] << (id % 2 == 0 ? QVariant(Texts.at(id % Texts.size()).toUtf8()) : QVariant(QVariant::ByteArray));
        pins[10] << (id % 5 == 0 ? QVariant(QVariant::String)
                                 : QVariant(Texts.at(id % 4) + Separator + Texts.at((id + 3) % Texts.size())));
        pins[11] << maybeNull(id, id % 2);
        pins[12] << id % 3;
        pins[13] << maybeNull(id + 1, 1000 + id);
        pins[14] << id % 7;
        pins[15] << textValue(id, 4);
    }
    QSqlDatabase database = QSqlDatabase::database();
    database.transaction();
    return insert(QStringLiteral("INSERT INTO NODE (ID, ParentID, description, node_type, frame_zone_1, user1, user2, "
                                 "new_for_users, qUuid, BIMViewer, list_order, part_type, template_type) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1, 4)"),
                  nodes, error)
           && insert(QStringLiteral("INSERT INTO NODE_FRAME (ID, frame_nr, file_ID, zone_jump, fix_left, "
                                    "zone_start_page) VALUES (?, ?, ?, ?, ?, ?)"),
                     frames, error)
           && insert(QStringLiteral("INSERT INTO NODE_FILE (ID, name, file_type, zone_resolution, regexp_area, "
                                    "file_time, freeze_area, CoverSheets) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                     files, error)
           && insert(QStringLiteral("INSERT INTO PINS (ID, file_name, file_page, pointX, pointY, editor, objector, "
                                    "argument, topic, tooltip, comment, can_show, can_edit, id_int, source_tableid, "
                                    "preparer) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     pins, error)
           && database.commit();
}

// The pins as the driver's rows give them, read the way the loads always read them.
PinsFileMap referencePins(QString &error)
{
    PinsFileMap pins;
    QSqlQuery query(QSqlDatabase::database());
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("select * from PINS"))) {
        error = query.lastError().text();
        return pins;
    }
    while (query.next()) {
        PinObject pin;
        pin.position = PointF(query.value(3).toDouble(), query.value(4).toDouble());
        pin.editor = query.value(5).toString().trimmed();
        pin.objections.clear();
        PinObjection first;
        first.strObjector = query.value(6).toString().trimmed();
        first.strArgument = query.value(7).toString().trimmed();
        first.strTopic = query.value(8).toString().trimmed();
        first.strTooltip = query.value(9).toString().trimmed();
        const QString comment = query.value(10).toString().trimmed();
        const int separator = comment.lastIndexOf(Separator);
        first.strComment = separator < 0 ? comment : comment.left(separator);
        if (separator >= 0)
            first.strDescription = comment.mid(separator + Separator.size());
        pin.objections << first;
        pin.canShow = query.value(11).toInt() != 0;
        pin.canEdit = query.value(12).toInt() != 0;
        pin.id = query.value(13).toInt();
        pin.sourceTableId = query.value(14).toInt();
        pin.preparer = query.value(15).toString().trimmed();
        pins[query.value(1).toString().trimmed()][query.value(2).toInt()] << pin;
    }
    return pins;
}

QString describe(const QVariant &value)
{
    return value.isNull() ? QStringLiteral("NULL") : QStringLiteral("'%1'").arg(value.toString());
}

} // namespace

class TestProjectDbReader : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyValueAsTheDriverGivesIt_data();
    void everyValueAsTheDriverGivesIt();
    void openedProjectHoldsEveryRecord();
    void badStatementTellsWhy();

private:
    NoluTest::TestFolder m_folder;
    QString m_path;
};

void TestProjectDbReader::initTestCase()
{
    m_path = m_folder.filePath(QStringLiteral("fixture.dbi"));
    QString error;
    QVERIFY2(writeFixture(m_path, error), qPrintable(error));
}

void TestProjectDbReader::cleanupTestCase()
{
    shutdownFirebird();
}

void TestProjectDbReader::everyValueAsTheDriverGivesIt_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<bool>("trimmedByEngine");
    for (const char *table : {"PINS", "NODE", "NODE_FILE", "NODE_FRAME"}) {
        QTest::addRow("%s padded", table) << QString::fromLatin1(table) << false;
        QTest::addRow("%s trimmed", table) << QString::fromLatin1(table) << true;
    }
}

// Every column of every row, read straight from the engine with the padding trimmed there, equals
// the driver's value as the loads convert it.
void TestProjectDbReader::everyValueAsTheDriverGivesIt()
{
    QFETCH(QString, table);
    QFETCH(bool, trimmedByEngine);
    const ProjectDbSchema::Table *schema = ProjectDbSchema::FindTable(table);
    QVERIFY(schema);
    QStringList columns;
    QStringList padded;
    for (const ProjectDbSchema::Column &column : schema->columns) {
        columns << column.name;
        if (trimmedByEngine && column.definition.startsWith(QLatin1String("CHAR")))
            padded << column.name;
    }
    DefaultConnection connection(m_path);
    QVERIFY2(connection.isOpen(), qPrintable(connection.error()));
    QSqlQuery query(QSqlDatabase::database());
    QVERIFY2(query.exec(QStringLiteral("select * from %1 order by ID").arg(table)), qPrintable(query.lastError().text()));
    ProjectDbReader reader(QSqlDatabase::database());
    QVERIFY2(reader.Execute(ProjectDbReader::Select(table, columns, padded, QStringLiteral("order by ID"))),
             qPrintable(reader.LastError()));
    QCOMPARE(reader.ColumnCount(), columns.size());
    int rows = 0;
    while (query.next()) {
        QVERIFY2(reader.Next(), qPrintable(reader.LastError()));
        ++rows;
        for (int index = 0; index < columns.size(); ++index) {
            const QVariant value = query.value(index);
            const QString definition = schema->columns.at(index).definition;
            const QString where = QStringLiteral("%1 row %2 column %3: %4")
                                      .arg(table)
                                      .arg(rows)
                                      .arg(columns.at(index), describe(value));
            QVERIFY2(reader.IsNull(index) == value.isNull(), qPrintable(where));
            if (definition.startsWith(QLatin1String("CHAR"))) {
                QVERIFY2(reader.Trimmed(index) == value.toString().trimmed(), qPrintable(where));
                QVERIFY2(TrimDescription(reader.Text(index)) == TrimDescription(value.toString()), qPrintable(where));
            } else if (definition.startsWith(QLatin1String("BLOB"))) {
                QVERIFY2(reader.Bytes(index) == value.toByteArray(), qPrintable(where));
            } else if (definition.startsWith(QLatin1String("DOUBLE"))) {
                QVERIFY2(reader.Double(index) == value.toDouble(), qPrintable(where));
            } else {
                QVERIFY2(reader.Integer(index) == value.toLongLong(), qPrintable(where));
                QVERIFY2(reader.Int(index) == value.toInt(), qPrintable(where));
            }
        }
    }
    QVERIFY(rows > 0);
    QVERIFY(!reader.Next());
    QVERIFY2(reader.LastError().isEmpty(), qPrintable(reader.LastError()));
}

// The opened project holds every record of the large tables as the driver's rows give them.
void TestProjectDbReader::openedProjectHoldsEveryRecord()
{
    QString error;
    DBManager manager(nullptr, nullptr, &error);
    ProjectInfo info;
    QVERIFY2(manager.OpenProject(eumSilent, info, m_path, QStringLiteral("Fixture"), false, false, nullptr, false,
                                 nullptr),
             qPrintable(error));
    TotalInfo total;
    manager.FillTotalInfo(total);

    DefaultConnection connection(m_path);
    QVERIFY2(connection.isOpen(), qPrintable(connection.error()));
    const PinsFileMap expected = referencePins(error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(total.pins->keys(), expected.keys());
    for (auto file = expected.cbegin(); file != expected.cend(); ++file) {
        const PinsMap loaded = total.pins->value(file.key());
        QCOMPARE(loaded.keys(), file->keys());
        for (auto page = file->cbegin(); page != file->cend(); ++page)
            QVERIFY2(loaded.value(page.key()) == page.value(), qPrintable(file.key()));
    }

    QSqlQuery nodes(QSqlDatabase::database());
    QVERIFY(nodes.exec(QStringLiteral("select * from NODE")));
    int nodeCount = 0;
    while (nodes.next()) {
        ++nodeCount;
        const NodeInfo *node = total.nodes->value(nodes.value(0).toInt());
        QVERIFY(node);
        QCOMPARE(node->ParentID, nodes.isNull(1) ? node->ParentID : nodes.value(1).toInt());
        QCOMPARE(node->Description, TrimDescription(nodes.value(2).toString()));
        QCOMPARE(node->UserCreator, nodes.value(11).toString().trimmed());
        QCOMPARE(node->UserModifier, nodes.value(12).toString().trimmed());
        QCOMPARE(node->Order, nodes.value(14).toInt());
        QCOMPARE(node->qUuid, QUuid(nodes.value(21).toString().trimmed()));
        QCOMPARE(node->BIMViewer, nodes.value(22).toString().trimmed());
        QCOMPARE(node->BIMModel, nodes.value(23).toString().trimmed());
    }
    QCOMPARE(total.nodes->size(), nodeCount);

    QSqlQuery files(QSqlDatabase::database());
    QVERIFY(files.exec(QStringLiteral("select * from NODE_FILE")));
    int fileCount = 0;
    while (files.next()) {
        ++fileCount;
        const QString path = files.value(1).toString().trimmed();
        const auto file = std::find_if(total.files->cbegin(), total.files->cend(),
                                       [&](const NodeFileInfo &loaded) { return loaded.ID == files.value(0).toInt(); });
        QVERIFY2(file != total.files->cend(), qPrintable(path));
        QCOMPARE(file->FilePath, path);
        QCOMPARE(file->HasResolution, !files.isNull(3));
        QCOMPARE(file->Resolution, files.isNull(3) ? file->Resolution : files.value(3).toDouble());
        QCOMPARE(file->PointsArea, files.value(21).toString().trimmed());
        QCOMPARE(file->Time, unsigned(files.value(22).toLongLong()));
        QCOMPARE(file->FreezeArea, files.value(23).toString().trimmed());
        QCOMPARE(file->CoverSheets, files.isNull(27) ? file->CoverSheets : files.value(27).toInt());
    }
    QCOMPARE(total.files->size(), fileCount);
}

void TestProjectDbReader::badStatementTellsWhy()
{
    DefaultConnection connection(m_path);
    QVERIFY2(connection.isOpen(), qPrintable(connection.error()));
    ProjectDbReader reader(QSqlDatabase::database());
    QVERIFY(!reader.Execute(QStringLiteral("select no_such_column from PINS")));
    QVERIFY(reader.LastError().contains(QLatin1String("NO_SUCH_COLUMN"), Qt::CaseInsensitive));
    QVERIFY(!reader.Next());
    QVERIFY(reader.IsNull(0));
    QCOMPARE(reader.Integer(0), qint64(0));
    ProjectDbReader detached(0u);
    QVERIFY(!detached.Execute(QStringLiteral("select ID from PINS")));
    QVERIFY(!detached.LastError().isEmpty());
}

NOLU_TEST_MAIN(TestProjectDbReader)
#include "tst_projectdbreader.moc"
