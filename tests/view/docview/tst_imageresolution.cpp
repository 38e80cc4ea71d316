#include "imageresolution.h"
#include "nolutestsupport.h"

#include <QImage>
#include <QImageWriter>

class TestImageResolution : public QObject
{
    Q_OBJECT
private slots:
    void readsTheHeader_data();
    void readsTheHeader();
    void unknownFilesLeaveTheValues_data();
    void unknownFilesLeaveTheValues();

private:
    NoluTest::TestFolder m_folder;
};

void TestImageResolution::readsTheHeader_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("dpiX");
    QTest::addColumn<int>("dpiY");
    QTest::newRow("png") << "png" << 150 << 300;
    QTest::newRow("jpg") << "jpg" << 150 << 300;
    QTest::newRow("bmp") << "bmp" << 150 << 300;
    QTest::newRow("tif") << "tif" << 150 << 300;
}

void TestImageResolution::readsTheHeader()
{
    QFETCH(QString, format);
    QFETCH(int, dpiX);
    QFETCH(int, dpiY);
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::gray);
    image.setDotsPerMeterX(qRound(dpiX / 0.0254));
    image.setDotsPerMeterY(qRound(dpiY / 0.0254));
    const QString file = m_folder.filePath(QStringLiteral("picture.") + format);
    QVERIFY(QImageWriter(file).write(image));
    double x = 0, y = 0;
    QVERIFY(ImageResolution::Read(file, x, y));
    QVERIFY2(qAbs(x - dpiX) < 0.6 && qAbs(y - dpiY) < 0.6, qPrintable(QString("%1 x %2").arg(x).arg(y)));
}

void TestImageResolution::unknownFilesLeaveTheValues_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("text") << QByteArray("not a picture");
    QTest::newRow("cut PNG") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    QTest::newRow("TIFF with a wild offset") << QByteArray("II*\0\xff\xff\xff\x7f", 8);
    QTest::newRow("empty") << QByteArray();
}

void TestImageResolution::unknownFilesLeaveTheValues()
{
    QFETCH(QByteArray, content);
    const QString file = m_folder.write(QStringLiteral("unknown.bin"), content);
    double x = 7, y = 8;
    QVERIFY(!ImageResolution::Read(file, x, y));
    QCOMPARE(x, 7.0);
    QCOMPARE(y, 8.0);
    QVERIFY(!ImageResolution::Read(m_folder.filePath(QStringLiteral("missing.png")), x, y));
}

NOLU_TEST_MAIN(TestImageResolution)
#include "tst_imageresolution.moc"
