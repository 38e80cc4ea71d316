#include "nolutestsupport.h"

#include "checkcombobox.h"
#include "timelogger.h"

#include <QComboBox>
#include <QRegularExpression>
#include <QStandardItemModel>

class TestTimeLogger : public QObject
{
    Q_OBJECT
private slots:
    void writesStepLines();
    void silentWhenBothOutputsOff();
    void unopenableFolder();
    void checkComboText_data();
    void checkComboText();
};

void TestTimeLogger::writesStepLines()
{
    NoluTest::TestFolder folder;
    folder.write("timings.log", "older run\n");
    {
        TimeLogger logger;
        logger.SetOutputDirPath(folder.path());
        logger.SetOutputToFile(true);
        QVERIFY(logger.Initialize());
        QTest::qWait(30);
        logger.AddReport("Load project");
        logger.AddReport("Open views");
    }
    const QStringList lines = QString::fromUtf8(folder.read("timings.log")).split('\n');
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines.at(2), QString());
    const QRegularExpression format(QStringLiteral("^(.+):\\t\\t(\\d+\\.\\d{3})$"));
    const QRegularExpressionMatch first = format.match(lines.at(0));
    QVERIFY2(first.hasMatch(), qPrintable(lines.at(0)));
    QCOMPARE(first.captured(1), QStringLiteral("Load project"));
    QVERIFY(first.captured(2).toDouble() >= 0.030);
    QVERIFY2(format.match(lines.at(1)).hasMatch(), qPrintable(lines.at(1)));
}

void TestTimeLogger::silentWhenBothOutputsOff()
{
    NoluTest::TestFolder folder;
    TimeLogger logger;
    logger.SetOutputDirPath(folder.path());
    QVERIFY(logger.Initialize());
    logger.AddReport("step");
    QVERIFY(!QFile::exists(folder.filePath("timings.log")));
}

void TestTimeLogger::unopenableFolder()
{
    NoluTest::TestFolder folder;
    TimeLogger logger;
    logger.SetOutputDirPath(folder.filePath("missing/deeper"));
    logger.SetOutputToFile(true);
    QVERIFY(!logger.Initialize());
    QVERIFY(!logger.IsInitialized());
    logger.AddReport("step");
}

void TestTimeLogger::checkComboText_data()
{
    QTest::addColumn<QList<int>>("checkStates");
    QTest::addColumn<bool>("sorted");
    QTest::addColumn<QString>("expected");
    QTest::newRow("nothing ticked") << QList<int>{0, 0, 0} << true << "";
    QTest::newRow("sorted, upper case first") << QList<int>{2, 2, 0} << true << "Beta; alpha";
    QTest::newRow("row order") << QList<int>{2, 2, 0} << false << "alpha; Beta";
    QTest::newRow("partly checked") << QList<int>{0, 0, 1} << false << "gamma";
}

void TestTimeLogger::checkComboText()
{
    QFETCH(QList<int>, checkStates);
    QFETCH(bool, sorted);
    QFETCH(QString, expected);
    QStandardItemModel model;
    const char *texts[] = {"alpha", "Beta", "gamma"};
    for (int i = 0; i < 3; ++i) {
        auto *item = new QStandardItem(QString::fromLatin1(texts[i]));
        item->setCheckable(true);
        item->setCheckState(Qt::CheckState(checkStates.at(i)));
        model.appendRow(item);
    }
    QCOMPARE(MakeCheckComboBoxText(&model, sorted), expected);
    QComboBox box;
    InitializeCheckComboBox(&box, &model);
    UpdateCheckComboBoxText(&model, &box, sorted);
    QCOMPARE(box.currentIndex(), -1);
    QCOMPARE(box.placeholderText(), expected);
}

NOLU_TEST_MAIN(TestTimeLogger)
#include "tst_timelogger.moc"
