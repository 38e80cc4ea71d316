#include "dbmanager.h"
#include "nodeinfo.h"
#include "nolutestsupport.h"
#include "projectdbtestfile.h"
#include "tableinfo.h"
#include "viewenums.h"

#include <QSqlDatabase>

#include <memory>

namespace {

const QString WorkerConnection = QStringLiteral("worker_tables");

QList<PointF> square(double origin)
{
    return {PointF(origin, origin), PointF(origin + 1, origin), PointF(origin + 1, origin + 1)};
}

ItemFontInfo font(const QString &templateName, const QString &color)
{
    ItemFontInfo info;
    info.FontTemplate = templateName;
    info.FontColor = color;
    info.FontSize = 13;
    info.FontIcon = 2;
    info.FontIconColor = QStringLiteral("#00FF00");
    info.FontBold = false;
    info.FontItalic = true;
    info.FontUnderline = true;
    return info;
}

// A worker whose database opened last is a new project file, on a connection of its own: nothing
// else is open, so every member shows that it works on that database.
class OpenWorker
{
public:
    OpenWorker(const QString &path, const QStringList &statements)
    {
        {
            ProjectDbTestFile file(path, 8192, true);
            if (!file.isValid() || !file.execute(statements)) {
                m_error = file.error();
                return;
            }
        }
        QSqlDatabase database;
        worker.OpenDatabase(database, path, &m_error, WorkerConnection);
    }
    ~OpenWorker()
    {
        worker.ForgetDatabase();
        DBManagerThread::CloseConnection(WorkerConnection);
    }
    OpenWorker(const OpenWorker &) = delete;
    OpenWorker &operator=(const OpenWorker &) = delete;
    QString error() const { return m_error; }

    DBManagerThread worker;

private:
    QString m_error;
};

} // namespace

class TestDBManagerThread : public QObject
{
    Q_OBJECT
private slots:
    void cleanupTestCase();
    void districtsWrittenAndRead();
    void shapeNumbersGivenByTheWriterAndRead();
    void lotsWrittenAndRead();
    void fontTemplatesWrittenAndRead();
    void customFontsCollectedFromTheItems();
    void legacyFontTable();
    void overlongFontTextWritesNothing_data();
    void overlongFontTextWritesNothing();
    void customFontMapThroughTheManager();

private:
    QString nextPath() { return m_folder.filePath(QStringLiteral("w%1.dbi").arg(++m_count)); }

    NoluTest::TestFolder m_folder;
    int m_count = 0;
};

void TestDBManagerThread::cleanupTestCase()
{
    shutdownFirebird();
}

void TestDBManagerThread::districtsWrittenAndRead()
{
    OpenWorker open(nextPath(), {});
    QVERIFY2(open.error().isEmpty(), qPrintable(open.error()));
    QMap<int, District> districts;
    for (int number : {3, 8}) {
        District district;
        district.number = number;
        district.name = QStringLiteral("District %1").arg(number);
        district.geoImportIds = {number, 1};
        district.otherCommunities = QStringList{"Au"};
        district.communityByIdentifier = {{"0815", "Au"}};
        districts.insert(number, district);
    }
    QMap<int, DistrictAreas> areas;
    DistrictPiece piece;
    piece.text = QStringLiteral("12/4");
    piece.area = 250.5;
    piece.outlines = {square(1), square(2)};
    piece.holes = {square(1.25)};
    areas[8].fullNumberText = QStringLiteral("08-0008");
    areas[8].pieces[2] << piece;
    QString error;
    QVERIFY2(open.worker.WriteDistricts(&districts, &areas, false, error), qPrintable(error));

    QMap<int, QList<QList<PointF>>> outer;
    QMap<int, QList<QList<PointF>>> holes;
    QVERIFY2(open.worker.ReadAreaPolygons("DISTRICT_AREAS", outer, holes, &error), qPrintable(error));
    QCOMPARE(outer.value(0), piece.outlines);
    QCOMPARE(holes.value(0), piece.holes);

    QMap<int, District> readDistricts;
    QMap<int, DistrictAreas> readAreas;
    QVERIFY2(open.worker.ReadDistricts(readDistricts, readAreas, false, error), qPrintable(error));
    QCOMPARE(readDistricts.keys(), QList<int>({3, 8}));
    QCOMPARE(readDistricts[8].name, QString("District 8"));
    QCOMPARE(readDistricts[8].geoImportIds, QList<int>({8, 1}));
    QCOMPARE(readDistricts[8].communityByIdentifier.value("0815"), QString("Au"));
    QCOMPARE(readAreas[8].fullNumberText, QString("08-0008"));
    const DistrictPiece &read = readAreas[8].pieces.value(2).first();
    QCOMPARE(read.text, piece.text);
    QCOMPARE(read.area, piece.area);
    QCOMPARE(read.uuid, piece.uuid);
    QCOMPARE(read.outlines, piece.outlines);
    QCOMPARE(read.holes, piece.holes);

    // Without a district map nothing is written, the pieces neither: reading the pieces again into
    // the same map appends the one stored piece once more.
    QVERIFY(open.worker.WriteDistricts(nullptr, &areas, false, error));
    QVERIFY2(open.worker.ReadDistrictPieces(readAreas, false, error), qPrintable(error));
    QCOMPARE(readAreas[8].pieces.value(2).size(), 2);
}

void TestDBManagerThread::shapeNumbersGivenByTheWriterAndRead()
{
    OpenWorker open(nextPath(), {});
    QVERIFY2(open.error().isEmpty(), qPrintable(open.error()));
    QMap<QString, ShapeTopic> topics;
    int shapeId = 5;
    for (const auto &entry : QList<QPair<QString, QString>>{{"B", "q"}, {"A", "x"}, {"B", "p"}}) {
        Shape shape;
        shape.id = shapeId++;
        shape.outlines = {square(shape.id)};
        topics[entry.first].actions[entry.second].shapes << shape;
    }
    QString error;
    QVERIFY2(open.worker.WriteShapeTopics(&topics, error), qPrintable(error));
    // Topics by name, actions by topic and description, counted over all topics.
    QCOMPARE(topics["A"].number, 0);
    QCOMPARE(topics["B"].number, 1);
    QCOMPARE(topics["A"].actions["x"].number, 0);
    QCOMPARE(topics["B"].actions["p"].number, 1);
    QCOMPARE(topics["B"].actions["q"].number, 2);

    QMap<int, QList<Shape>> shapes;
    QVERIFY2(open.worker.ReadShapes(shapes, error), qPrintable(error));
    QCOMPARE(shapes.keys(), QList<int>({0, 1, 2}));
    QCOMPARE(shapes.value(0).first().id, 6);
    QCOMPARE(shapes.value(1).first().id, 7);
    QCOMPARE(shapes.value(2).first().id, 5);
    QCOMPARE(shapes.value(2).first().outlines, QList<QList<PointF>>{square(5)});
    QMap<int, QMap<QString, ShapeImportAction>> actions;
    QVERIFY2(open.worker.ReadShapeImportActions(actions, error), qPrintable(error));
    QCOMPARE(actions.value(1).keys(), QStringList({"p", "q"}));

    QMap<QString, ShapeTopic> read;
    QVERIFY2(open.worker.ReadShapeTopics(read, error), qPrintable(error));
    QCOMPARE(read.keys(), QStringList({"A", "B"}));
    QCOMPARE(read["A"].number, 0);
    QCOMPARE(read["B"].number, 1);
    QCOMPARE(read["A"].uuid, topics["A"].uuid);
    QCOMPARE(read["A"].actions["x"].number, 0);
    QCOMPARE(read["B"].actions["p"].number, 1);
    QCOMPARE(read["B"].actions["q"].number, 2);
    QCOMPARE(read["B"].actions["q"].shapes.first().id, 5);
}

void TestDBManagerThread::lotsWrittenAndRead()
{
    OpenWorker open(nextPath(), {});
    QVERIFY2(open.error().isEmpty(), qPrintable(open.error()));
    ProjectLots lots;
    for (const QString &title : {QStringLiteral("north"), QStringLiteral("south")}) {
        MeasureObject lot(emtRoadDistance);
        lot.title = title;
        lots << lot;
    }
    QString error;
    QVERIFY2(open.worker.WriteLots(&lots, error), qPrintable(error));
    QVERIFY(open.worker.WriteLots(nullptr, error));
    ProjectLots read{MeasureObject(), MeasureObject(), MeasureObject()};
    QVERIFY2(open.worker.ReadLots(read, error), qPrintable(error));
    QCOMPARE(read.size(), 2);
    QCOMPARE(read[0].title, QString("north"));
    QCOMPARE(read[1].title, QString("south"));
}

void TestDBManagerThread::fontTemplatesWrittenAndRead()
{
    OpenWorker open(nextPath(), {});
    QVERIFY2(open.error().isEmpty(), qPrintable(open.error()));
    QMap<QString, ItemFontInfo> templates;
    for (const char *name : {"Standard Node", "Standard Entry", "Mine"})
        templates.insert(QLatin1String(name), font(QLatin1String(name), QStringLiteral("#123456")));
    templates["Standard Node"].FontStandard = true;
    templates["Standard Node"].FontIcon = 1;
    templates["Standard Entry"].FontStandard = true;
    templates["Mine"].FontStrikeOut = true;
    QString error;
    QVERIFY2(open.worker.WriteFontTemplates(templates, error), qPrintable(error));
    QMap<int, ItemFontInfo> custom{{4, font(QString(), QStringLiteral("#654321"))}};
    QVERIFY2(open.worker.WriteFontTemplatesCustom(custom, error), qPrintable(error));

    QMap<QString, ItemFontInfo> read;
    QVERIFY2(open.worker.ReadFontTemplates(read, error), qPrintable(error));
    QCOMPARE(read.keys(), templates.keys());
    const ItemFontInfo &mine = read["Mine"];
    QCOMPARE(mine.FontTemplate, QString("Mine"));
    QCOMPARE(mine.FontColor, QString("#123456"));
    QCOMPARE(mine.FontIconColor, QString("#00FF00"));
    QCOMPARE(mine.FontSize, 13);
    QCOMPARE(mine.FontIcon, 2);
    QVERIFY(mine.FontItalic && mine.FontUnderline && mine.FontStrikeOut && !mine.FontBold);
    QVERIFY(read["Standard Node"].FontStandard && read["Standard Entry"].FontStandard);
    QMap<int, ItemFontInfo> readCustom;
    QVERIFY2(open.worker.ReadFontTemplatesCustom(readCustom, error), qPrintable(error));
    QCOMPARE(readCustom.keys(), QList<int>{4});
    QCOMPARE(readCustom[4].FontColor, QString("#654321"));
    QVERIFY(readCustom[4].FontTemplate.isEmpty());
}

void TestDBManagerThread::customFontsCollectedFromTheItems()
{
    OpenWorker open(nextPath(), {});
    QVERIFY2(open.error().isEmpty(), qPrintable(open.error()));
    NodeInfo folder(QStringLiteral("Folder"), 5, 1, itNode);
    folder.FontInfo = font(QString(), QStringLiteral("#111111"));
    NodeInfo entry(QStringLiteral("Entry"), 6, 5, itEntry);
    entry.FontInfo = font(QStringLiteral("Standard Entry"), QStringLiteral("#333333"));
    TableInfo table(QStringLiteral("Objections"), 5, 1);
    table.FontInfo = font(QString(), QStringLiteral("#222222"));
    QMap<int, NodeInfo *> nodes{{5, &folder}, {6, &entry}};
    QMap<int, TableInfo *> tables{{5, &table}};
    TotalInfo total;
    total.nodes = &nodes;
    total.tables = &tables;
    QString error;
    QVERIFY2(open.worker.CollectCustomFonts(total, error), qPrintable(error));
    QMap<int, ItemFontInfo> read;
    QVERIFY2(open.worker.ReadFontTemplatesCustom(read, error), qPrintable(error));
    // The table comes after the node of the same ID; an item with a template has no row.
    QCOMPARE(read.keys(), QList<int>{5});
    QCOMPARE(read[5].FontColor, QString("#222222"));
}

void TestDBManagerThread::legacyFontTable()
{
    {
        OpenWorker open(nextPath(), {});
        QVERIFY2(open.error().isEmpty(), qPrintable(open.error()));
        QMap<int, ItemFontInfo> fonts;
        QVERIFY(!open.worker.ReadFontInfo(&fonts));
        QVERIFY2(open.worker.ErrorText().startsWith("Cannot load FONT_INFO table.\n\nFirebird info:\n"),
                 qPrintable(open.worker.ErrorText()));
    }
    OpenWorker open(nextPath(),
                    {"CREATE TABLE FONT_INFO (ID INTEGER NOT NULL PRIMARY KEY, Font_Family CHAR(100), "
                     "Template CHAR(100), Font_Size INTEGER, Icon INTEGER, IsBold INTEGER, IsItalic INTEGER, "
                     "Font_Color CHAR(10), Determine INTEGER, Icon_Color CHAR(10))",
                     "INSERT INTO FONT_INFO VALUES (2, 'Arial', 'Red heading', 12, 3, 1, 0, '#FF0000', 1, NULL)",
                     "INSERT INTO FONT_INFO VALUES (3, 'Courier', '', 9, 0, 0, 1, '#00FF00', 0, NULL)",
                     "INSERT INTO FONT_INFO VALUES (4, 'Courier', '', 9, 2, 0, 1, '#00FF00', 0, '#0000FF')"});
    QVERIFY2(open.error().isEmpty(), qPrintable(open.error()));
    QMap<int, ItemFontInfo> fonts;
    QVERIFY2(open.worker.ReadFontInfo(&fonts), qPrintable(open.worker.ErrorText()));
    QCOMPARE(fonts.keys(), QList<int>({2, 3, 4}));
    QCOMPARE(fonts[2].FontTemplate, QString("Red heading"));
    QCOMPARE(fonts[2].FontFamily, QString("Arial"));
    QCOMPARE(fonts[2].FontSize, 12);
    QVERIFY(fonts[2].FontBold && fonts[2].FontStandard && !fonts[2].FontItalic);
    // Old icon 3 without a stored colour: the new icon and colour of the old number.
    QCOMPARE(fonts[2].FontIcon, 1);
    QCOMPARE(fonts[2].FontIconColor, QString("#FFFFFF"));
    QCOMPARE(fonts[3].FontIcon, 0);
    QCOMPARE(fonts[3].FontIconColor, ItemFontInfo().FontIconColor);
    QCOMPARE(fonts[4].FontIcon, 2);
    QCOMPARE(fonts[4].FontIconColor, QString("#0000FF"));
}

void TestDBManagerThread::overlongFontTextWritesNothing_data()
{
    QTest::addColumn<bool>("custom");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::newRow("template name") << false << "FONT_TEMPLATES" << "Template";
    QTest::newRow("custom font family") << true << "FONT_TEMPLATES_CUSTOM" << "Font_Family";
}

void TestDBManagerThread::overlongFontTextWritesNothing()
{
    QFETCH(bool, custom);
    QFETCH(QString, table);
    QFETCH(QString, column);
    OpenWorker open(nextPath(), {});
    QVERIFY2(open.error().isEmpty(), qPrintable(open.error()));
    const QString tooLong(101, QLatin1Char('n'));
    ItemFontInfo fitting = font(QStringLiteral("Fitting"), QStringLiteral("#123456"));
    ItemFontInfo overlong = font(custom ? QString() : tooLong, QStringLiteral("#123456"));
    if (custom)
        overlong.FontFamily = tooLong;
    QString error;
    const bool written = custom ? open.worker.WriteFontTemplatesCustom({{1, fitting}, {2, overlong}}, error)
                                : open.worker.WriteFontTemplates({{"Fitting", fitting}, {tooLong, overlong}}, error);
    QVERIFY(!written);
    QCOMPARE(error, QString("Cannot fill %1 table.\n\nFirebird info:\nThe text of column %2 is longer than 100 "
                            "characters.\n%3")
                        .arg(table, column, tooLong.left(80)));
    QMap<QString, ItemFontInfo> templates;
    QMap<int, ItemFontInfo> fonts;
    QVERIFY2(open.worker.ReadFontTemplates(templates, error), qPrintable(error));
    QVERIFY2(open.worker.ReadFontTemplatesCustom(fonts, error), qPrintable(error));
    QVERIFY(templates.isEmpty());
    QVERIFY(fonts.isEmpty());
}

void TestDBManagerThread::customFontMapThroughTheManager()
{
    const QString path = nextPath();
    {
        ProjectDbTestFile file(path, 8192, true);
        QVERIFY2(file.isValid(), qPrintable(file.error()));
    }
    QString error;
    {
        DefaultConnection connection(path);
        QVERIFY2(connection.isOpen(), qPrintable(connection.error()));
        DBManager manager(nullptr, nullptr, &error);
        ItemFontInfo overlong = font(QString(), QStringLiteral("#123456"));
        overlong.FontFamily = QString(101, QLatin1Char('f'));
        QVERIFY(!manager.SaveProjectFontTemplatesCustom(QMap<int, ItemFontInfo>{{7, overlong}}));
        QVERIFY2(error.startsWith("Cannot fill FONT_TEMPLATES_CUSTOM table.\n\nFirebird info:\nThe text of column "
                                  "Font_Family is longer than 100 characters."),
                 qPrintable(error));
        error.clear();
        const QMap<int, ItemFontInfo> fonts{{7, font(QString(), QStringLiteral("#ABCDEF"))},
                                            {9, font(QString(), QStringLiteral("#FEDCBA"))}};
        QVERIFY2(manager.SaveProjectFontTemplatesCustom(fonts), qPrintable(error));
        QMap<int, ItemFontInfo> read;
        QVERIFY2(manager.LoadFontTemplatesCustom(read), qPrintable(error));
        QCOMPARE(read.keys(), QList<int>({7, 9}));
        QCOMPARE(read[7].FontColor, QString("#ABCDEF"));
        QCOMPARE(read[9].FontColor, QString("#FEDCBA"));
    }
}

NOLU_TEST_MAIN(TestDBManagerThread)
#include "tst_dbmanagerthread.moc"
