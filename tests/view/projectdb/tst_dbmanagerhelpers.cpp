#include "dbmanager.h"
#include "modaldialoganswerer.h"
#include "nodeinfo.h"
#include "nolutestsupport.h"
#include "projectdbtestfile.h"

#include <QPushButton>
#include <QSqlQuery>
#include <QSqlDatabase>

#include <cmath>

class TestDBManagerHelpers : public QObject
{
    Q_OBJECT
private slots:
    void cleanupTestCase();
    void zoomTypes_data();
    void zoomTypes();
    void fileRootPath_data();
    void fileRootPath();
    void standardFontTemplates_data();
    void standardFontTemplates();
    void fileIdsContinueOverPlaceholders();
    void itemInfoTakesFontsAndPermissions();
    void totalInfoPointsAtTheManager();
    void fileObjectsAreSynchronised();
    void charsetIds();
    void outdatedFileAsksFirst_data();
    void outdatedFileAsksFirst();

private:
    NoluTest::TestFolder m_folder;
    QString m_error;
};

void TestDBManagerHelpers::cleanupTestCase()
{
    shutdownFirebird();
}

void TestDBManagerHelpers::zoomTypes_data()
{
    QTest::addColumn<int>("openType");
    QTest::addColumn<double>("factor");
    QTest::addColumn<int>("expectedOpenType");
    QTest::addColumn<int>("zoomType");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<double>("expectedFactor");
    QTest::newRow("4 with factor 1") << 4 << 1.0 << 4 << 3 << 0.0 << 0.0;
    QTest::newRow("4 with factor 0") << 4 << 0.0 << 4 << 3 << 0.0 << 0.0;
    QTest::newRow("4 with factor 1.5625") << 4 << 1.5625 << 4 << 3 << -2.0 << 0.0;
    QTest::newRow("4 with factor 0.8") << 4 << 0.8 << 4 << 3 << 1.0 << 0.0;
    QTest::newRow("4 with a negative factor gives no steps") << 4 << -2.0 << 4 << 3 << 0.0 << 0.0;
    QTest::newRow("5 keeps the factor as zoom") << 5 << 2.5 << 4 << 2 << 2.5 << 0.0;
    QTest::newRow("other types unchanged") << 3 << 2.5 << 3 << 7 << 9.0 << 2.5;
}

void TestDBManagerHelpers::zoomTypes()
{
    QFETCH(int, openType);
    QFETCH(double, factor);
    QFETCH(int, expectedOpenType);
    QFETCH(int, zoomType);
    QFETCH(double, zoom);
    QFETCH(double, expectedFactor);
    NodeFrameInfo frame;
    frame.StartPosition = openType;
    frame.PeripheralFactor = factor;
    frame.HasPeripheralFactor = true;
    frame.ObjectZoomType = 7;
    frame.ZoomObject = 9;
    DBManager::ConvertZoomType(frame);
    QCOMPARE(frame.StartPosition, expectedOpenType);
    QCOMPARE(frame.ObjectZoomType, zoomType);
    QVERIFY2(std::abs(frame.ZoomObject - zoom) < 1e-9, qPrintable(QString::number(frame.ZoomObject)));
    QCOMPARE(frame.PeripheralFactor, expectedFactor);
    QCOMPARE(frame.HasPeripheralFactor, openType == 3);
}

void TestDBManagerHelpers::fileRootPath_data()
{
    QTest::addColumn<bool>("makeMode");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("root");
    QTest::addColumn<bool>("withRoot");
    QTest::addColumn<QString>("expected");
    QTest::newRow("under the root") << false << "C:\\Pro\\a\\plan.pdf" << "C:/Pro" << true << "/a/plan.pdf";
    QTest::newRow("root with slash") << false << "/data/p/plan.pdf" << "/data/p/" << true << "/plan.pdf";
    QTest::newRow("root is case-sensitive") << false << "/Data/p/plan.pdf" << "/data/p" << true << "/Data/p/plan.pdf";
    QTest::newRow("no root") << false << "C:\\Pro\\plan.pdf" << "" << false << "C:\\Pro\\plan.pdf";
    QTest::newRow("make mode keeps the name") << true << "C:\\Pro\\a\\plan.pdf" << "C:/Pro" << true << "plan.pdf";
}

void TestDBManagerHelpers::fileRootPath()
{
    QFETCH(bool, makeMode);
    QFETCH(QString, name);
    QFETCH(QString, root);
    QFETCH(bool, withRoot);
    QFETCH(QString, expected);
    DBManager manager(nullptr, nullptr, &m_error);
    manager.SetMakeProjectMode(makeMode);
    manager.CheckFileRootPath(name, withRoot ? &root : nullptr);
    QCOMPARE(name, expected);
}

void TestDBManagerHelpers::standardFontTemplates_data()
{
    QTest::addColumn<QList<bool>>("standard");
    QTest::addColumn<QList<bool>>("expected");
    // Templates in key order: "Other" (icon 2), "Standard Entry" (icon 2), "Standard Node" (icon 1).
    QTest::newRow("one of each kind stays") << QList<bool>{true, false, true} << QList<bool>{true, false, true};
    QTest::newRow("none set") << QList<bool>{false, false, false} << QList<bool>{false, true, true};
    QTest::newRow("two of one kind") << QList<bool>{true, true, true} << QList<bool>{false, true, true};
    QTest::newRow("node kind missing") << QList<bool>{true, false, false} << QList<bool>{false, true, true};
}

void TestDBManagerHelpers::standardFontTemplates()
{
    QFETCH(QList<bool>, standard);
    QFETCH(QList<bool>, expected);
    QMap<QString, ItemFontInfo> templates;
    const QStringList names{"Other", "Standard Entry", "Standard Node"};
    const QList<int> icons{2, 2, 1};
    for (int index = 0; index < names.size(); ++index) {
        ItemFontInfo font;
        font.FontTemplate = names.at(index);
        font.FontIcon = icons.at(index);
        font.FontStandard = standard.at(index);
        templates.insert(names.at(index), font);
    }
    DBManager::AddStandardFontTemplates(templates);
    QCOMPARE(templates.size(), 3);
    QList<bool> result;
    for (const ItemFontInfo &font : qAsConst(templates))
        result << font.FontStandard;
    QCOMPARE(result, expected);
}

void TestDBManagerHelpers::fileIdsContinueOverPlaceholders()
{
    QMap<QString, NodeFileInfo> files{{"b.pdf", NodeFileInfo()}, {"a.pdf", NodeFileInfo()}};
    QMap<QString, NodeFileInfo> placeholders{{"tag", NodeFileInfo()}};
    DBManager manager(nullptr, nullptr, &m_error);
    manager.CreateFileIDs(&files, &placeholders);
    QCOMPARE(files["a.pdf"].ID, 1);
    QCOMPARE(files["b.pdf"].ID, 2);
    QCOMPARE(placeholders["tag"].ID, 3);
    manager.CreateFileIDs(&placeholders, nullptr);
    QCOMPARE(placeholders["tag"].ID, 1);
}

void TestDBManagerHelpers::itemInfoTakesFontsAndPermissions()
{
    DBManager manager(nullptr, nullptr, &m_error);
    NodeInfo node(QStringLiteral("n"), 5, 1, itNode);
    ItemFontInfo given;
    given.FontFamily = QStringLiteral("Given");
    QMap<int, QMap<int, int>> permissions;
    permissions[5][2] = 1;
    QVERIFY(manager.FillItemInfo(&node, permissions, true, given, QStringLiteral("none")));
    QCOMPARE(node.FontInfo.FontFamily, QString("Given"));
    QCOMPARE(node.Permissions.value(2), 1);
    NodeInfo other(QStringLiteral("o"), 6, 5, itEntry);
    QVERIFY(manager.FillItemInfo(&other, permissions, false, given, QStringLiteral("none")));
    QCOMPARE(other.FontInfo.FontFamily, ItemFontInfo().FontFamily);
    QVERIFY(other.Permissions.isEmpty());

    TotalInfo total;
    manager.FillTotalInfo(total);
    QVERIFY(total.nodes && total.files && total.users && total.lots);
    QCOMPARE(total.highestItemId, 1);
}

void TestDBManagerHelpers::totalInfoPointsAtTheManager()
{
    DBManager manager(nullptr, nullptr, &m_error);
    TotalInfo first;
    manager.FillTotalInfo(first);
    first.nodes->insert(7, new NodeInfo(QStringLiteral("seven"), 7, 1, itNode));
    first.categories->append(QStringLiteral("A"));
    TotalInfo second;
    manager.FillTotalInfo(second);
    QCOMPARE(second.highestItemId, 7);
    QCOMPARE(*second.categories, QStringList{"A"});
    manager.ClearData();
    QVERIFY(second.nodes->isEmpty());
    QVERIFY(second.categories->isEmpty());
}

void TestDBManagerHelpers::fileObjectsAreSynchronised()
{
    const QString path = m_folder.filePath("objects.dbi");
    QList<QUuid> objects;
    {
        ProjectDbTestFile file(path, 8192, true);
        QStringList statements;
        const QString fileId = QStringLiteral("F1");
        // Rows of another file stay; rows of F1 whose object is still there stay; the others go.
        statements << QStringLiteral("INSERT INTO FILE_OBJECTS VALUES (1, 'F2', '%1')")
                          .arg(QUuid::createUuid().toString(QUuid::WithoutBraces));
        for (int id = 2; id <= 2000; ++id) {
            const QUuid object = QUuid::createUuid();
            if (id % 3 == 0)
                objects << object;
            statements << QStringLiteral("INSERT INTO FILE_OBJECTS VALUES (%1, '%2', '%3')")
                              .arg(id)
                              .arg(fileId, object.toString(QUuid::WithoutBraces));
        }
        QVERIFY(file.database().transaction());
        for (const QString &statement : qAsConst(statements))
            QVERIFY(QSqlQuery(file.database()).exec(statement));
        QVERIFY(file.database().commit());
    }
    const QUuid fresh = QUuid::createUuid();
    objects << fresh;
    const int kept = objects.size() - 1;
    ProjectDbTestFile file(path);
    DBManagerThread worker;
    int highest = 0;
    QString error;
    QSqlDatabase db = file.database();
    QVERIFY(db.transaction());
    QVERIFY2(worker.AnalyzeFileObjects("F1", objects, true, highest, &error, &db), qPrintable(error));
    QVERIFY(db.commit());
    QCOMPARE(highest, 2000);
    QCOMPARE(objects, QList<QUuid>{fresh});
    QCOMPARE(file.rowCount("FILE_OBJECTS"), 1 + kept);
}

void TestDBManagerHelpers::charsetIds()
{
    ProjectDbTestFile file(m_folder.filePath("charsets.dbi"), 8192, true);
    QSqlDatabase db = file.database();
    DBManagerThread worker;
    int number = -1;
    QString error;
    QVERIFY2(worker.GetUnicodeCharsetId(number, error, &db), qPrintable(error));
    QCOMPARE(number, 3);
    QVERIFY2(worker.GetFieldCharsetId("NODE", "DESCRIPTION", error, number, &db), qPrintable(error));
    QCOMPARE(number, 4);
    QVERIFY2(worker.GetFieldCharsetId("PINS", "POLYGONDATA", error, number, &db), qPrintable(error));
    QCOMPARE(number, 0);
    // Names are bound, so a quote cannot change the statement.
    QVERIFY(!worker.GetFieldCharsetId("NODE' OR '1'='1", "DESCRIPTION", error, number, &db));
    QVERIFY(error.startsWith("Cannot load RDB$FIELDS table."));
}

void TestDBManagerHelpers::outdatedFileAsksFirst_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("copyState");
    QTest::newRow("no in mode 0") << int(eumAsk) << "&No" << 0;
    QTest::newRow("copy in mode 1") << int(eumAskOrCopy) << "Create a copy" << 1;
}

void TestDBManagerHelpers::outdatedFileAsksFirst()
{
    QFETCH(int, mode);
    QFETCH(QString, button);
    QFETCH(int, copyState);
    const QString path = m_folder.filePath(QString("ask%1.dbi").arg(mode));
    {
        ProjectDbTestFile file(path, 8192, true);
        QVERIFY(file.execute({"INSERT INTO PROJECT_DATA (ID, project_version, project_version_minor, project_id, "
                              "root_dir) VALUES (1, 78, 0, 'P-1', '/data/root')",
                              "INSERT INTO NODE (ID, description) VALUES (1, 'Bebauungsplan ')"}));
    }
    DefaultConnection connection(path);
    QSqlDatabase db = QSqlDatabase::database();
    DBManager manager(nullptr, nullptr, &m_error);
    QString question;
    NoluTest::ModalDialogAnswerer answer([&](QWidget *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        question = box->text();
        for (QAbstractButton *candidate : box->buttons())
            if (candidate->text() == button)
                candidate->click();
    });
    CopyDBInfo copy;
    ProjectInfo info;
    bool changed = false;
    QVERIFY(!manager.CheckVersion("Plan", EUpdateMode(mode), db, changed, &copy, info));
    QCOMPARE(question, QString("A Project Database of \"Plan\"has an older version.\nShould the database be updated "
                               "from version 78.0 to version 79.1?"));
    QVERIFY(!changed);
    QVERIFY(m_error.isEmpty());
    QCOMPARE(copy.state, copyState);
    if (copyState == 1) {
        QCOMPARE(copy.rootFolder, QString("/data/root/"));
        QCOMPARE(copy.projectId, QString("P-1"));
        QCOMPARE(copy.description, QString("Bebauungsplan"));
    }
}

NOLU_TEST_MAIN(TestDBManagerHelpers)
#include "tst_dbmanagerhelpers.moc"
