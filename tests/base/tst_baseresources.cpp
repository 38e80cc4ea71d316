#include "nolutestsupport.h"

#include <QFile>
#include <QImage>
#include <QTranslator>

#include "dozmessagelogger.h"

class TestBaseResources : public QObject
{
    Q_OBJECT
private slots:
    void imagesAreRegistered_data();
    void imagesAreRegistered();
    void styleSheetIsRegistered();
    void germanTranslationLoads();
};

void TestBaseResources::imagesAreRegistered_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::newRow("bring to front") << ":/nolu_base/BringToFront_16x16.png" << QSize(16, 16);
    QTest::newRow("windows") << ":/nolu_base/Windows_16x16.png" << QSize(16, 16);
    QTest::newRow("vertical handle") << ":/nolu_base/splitter_handle_vertical.png" << QSize(5, 15);
    QTest::newRow("horizontal handle") << ":/nolu_base/splitter_handle_horizontal.png" << QSize(15, 5);
}

void TestBaseResources::imagesAreRegistered()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    // Linking the library is enough: its resource tree registers itself when the library loads.
    (void)DozMessageLoggerI::GetTextForCategory(DebugOutput);
    const QImage image(path);
    QVERIFY2(!image.isNull(), qPrintable(path));
    QCOMPARE(image.size(), size);
}

void TestBaseResources::styleSheetIsRegistered()
{
    QFile css(QStringLiteral(":/nolu_base/ads.css"));
    QVERIFY(css.open(QIODevice::ReadOnly));
    const QByteArray text = css.readAll();
    QVERIFY(text.contains("ads--CDockWidgetTab"));
}

void TestBaseResources::germanTranslationLoads()
{
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/nolu_base/nolu_base_de.qm")));
    QCoreApplication::installTranslator(&translator);
    QCOMPARE(DozMessageLoggerI::GetTextForCategory(SqlError), QStringLiteral("SQL-Fehler"));
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(DozMessageLoggerI::GetTextForCategory(SqlError), QStringLiteral("SqlError"));
}

NOLU_TEST_MAIN(TestBaseResources)
#include "tst_baseresources.moc"
