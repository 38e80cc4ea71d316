#include "categoryinfo.h"
#include "doctreedisplayopts.h"
#include "editflags.h"
#include "measureinfodlg.h"
#include "ocrcategories.h"
#include "prcamerainfo.h"
#include "searchoptions.h"
#include "searchresult.h"
#include "showobjectsinfo.h"
#include "viewenums.h"

#include "modaldialoganswerer.h"
#include "nolutestsupport.h"

#include <QDataStream>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QSettings>

class TestViewRecords : public QObject
{
    Q_OBJECT

private slots:
    void editFlagsStream()
    {
        const EditFlags flags;
        QVERIFY(!flags.f11);
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << flags;
        QCOMPARE(bytes, QByteArray::fromHex("01 00 01 01 00 01 00 00 00 01 01 00 00"));

        EditFlags read;
        read.f11 = true;
        QDataStream in(QByteArray::fromHex("00 01 00 00 01 00 01 01 01 00 00 01 01"));
        in >> read;
        QVERIFY(!read.f1 && read.f2 && !read.f10 && !read.f12 && read.f13 && read.f14);
        // Member 11 is neither written nor read.
        QVERIFY(read.f11);
    }

    void showObjectsSettings()
    {
        NoluTest::TestFolder folder;
        const QString path = folder.filePath(QStringLiteral("show.ini"));
        {
            QSettings settings(path, QSettings::IniFormat);
            ShowObjectsInfo info;
            info.bShapes = false;
            info.bMeasurementLabels = false;
            info.Save(QStringLiteral("Magnifier"), &settings);
        }
        QSettings settings(path, QSettings::IniFormat);
        const QStringList keys = settings.allKeys();
        QCOMPARE(keys.size(), 11);
        for (const char *key : {"_bAnnotations", "_bDistricts", "_bShapes", "_bBuildings", "_bRoad", "_bObjections",
                                "_bLinks", "_bContentWindows", "_bLots", "_bMeasurements", "_bMeasurementLabels"})
            QVERIFY2(keys.contains(QStringLiteral("Magnifier") + QLatin1String(key)), key);
        ShowObjectsInfo read;
        read.Load(QStringLiteral("Magnifier"), &settings);
        QVERIFY(!read.bShapes && !read.bMeasurementLabels && read.bLots && read.bAnnotations);
        ShowObjectsInfo missing;
        missing.bRoad = false;
        missing.Load(QStringLiteral("Other"), &settings);
        QVERIFY(missing.bRoad);
    }

    void showObjectsGroups()
    {
        ShowObjectsInfo info;
        info.bAnnotations = info.bDistricts = info.bShapes = info.bBuildings = info.bRoad = false;
        info.bObjections = info.bLinks = false;
        QVERIFY(info.ShowsAnnotations());
        info.bContentWindows = false;
        QVERIFY(!info.ShowsAnnotations());
        info.bLots = info.bMeasurements = false;
        QVERIFY(info.ShowsMeasureObjects());
        info.bMeasurementLabels = false;
        QVERIFY(!info.ShowsMeasureObjects());
    }

    void treeColors()
    {
        DocTreeDisplayOpts options;
        options.treeColor = QStringLiteral("#101010");
        options.hasSelectionColors = true;
        options.inactiveSelectionBackground = QStringLiteral("#202020");
        const QString text = options.GetTreeColors();
        DocTreeDisplayOpts read;
        read.SetTreeColors(text + QStringLiteral("   "));
        QCOMPARE(read.GetTreeColors(), text);
        QVERIFY(read.hasSelectionColors);
        QCOMPARE(read.inactiveSelectionBackground, QStringLiteral("#202020"));

        read.SetTreeColors(QStringLiteral("#FFFFFF;0;#000000"));
        QCOMPARE(read.GetTreeColors(), text);

        NoluTest::TestFolder folder;
        QSettings settings(folder.filePath(QStringLiteral("tree.ini")), QSettings::IniFormat);
        options.Save(settings);
        QCOMPARE(settings.value(QStringLiteral("Opt_TreeInactiveSelectionBackground")).toString(),
                 QStringLiteral("#202020"));
        DocTreeDisplayOpts loaded;
        loaded.Load(settings);
        QCOMPARE(loaded.GetTreeColors(), text);
    }

    void cameraValidity_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("heading");
        QTest::addColumn<double>("inclination");
        QTest::addColumn<bool>("valid");
        QTest::newRow("valid") << 100.0 << 10.0 << 90.0 << 0.0 << true;
        QTest::newRow("negative heading") << 100.0 << 10.0 << -10.0 << 0.0 << true;
        QTest::newRow("heading 360") << 100.0 << 10.0 << 360.0 << 0.0 << false;
        QTest::newRow("heading below -360") << 100.0 << 10.0 << -361.0 << 0.0 << false;
        QTest::newRow("inclination -90") << 100.0 << 10.0 << 0.0 << -90.0 << true;
        QTest::newRow("inclination 91") << 100.0 << 10.0 << 0.0 << 91.0 << false;
        QTest::newRow("no height") << 100.0 << 0.0 << 0.0 << 0.0 << false;
        QTest::newRow("zero coordinate") << 0.0 << 10.0 << 0.0 << 0.0 << false;
    }

    void cameraValidity()
    {
        QFETCH(double, x);
        QFETCH(double, height);
        QFETCH(double, heading);
        QFETCH(double, inclination);
        GeoPointEx position;
        position.geoX = x;
        position.geoY = 200;
        const PRCameraInfo camera(position, height, heading, inclination);
        QTEST(camera.valid, "valid");
        QVERIFY(!PRCameraInfo().valid);
    }

    void categoryFlags_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<int>("mask");
        QTest::addColumn<bool>("has");
        QTest::newRow("default, measures") << 255 << (4 | 8) << true;
        QTest::newRow("only visible measure") << 4 << (4 | 8) << true;
        QTest::newRow("only selectable measure") << 8 << (4 | 8) << true;
        QTest::newRow("no measure bit") << (255 & ~12) << (4 | 8) << false;
        QTest::newRow("empty mask") << 255 << 0 << false;
    }

    void categoryFlags()
    {
        CategoryInfo info;
        QCOMPARE(info.flags, 255);
        QFETCH(int, flags);
        QFETCH(int, mask);
        info.flags = flags;
        QTEST(info.HasFlag(mask), "has");
    }

    void categorySetFlag()
    {
        CategoryInfo info;
        info.SetFlag(CAT_LINK_VISIBLE | CAT_LINK_SELECTABLE, false);
        QCOMPARE(info.flags, 255 & ~48);
        info.SetFlag(CAT_LINK_SELECTABLE, true);
        QCOMPARE(info.flags, 255 & ~16);
    }

    void ocrCategories()
    {
        QCOMPARE(OCR_CAT_100(), QStringLiteral("OCR_Pelk-Relevance 100%"));
        QCOMPARE(OCR_CAT_0(), QStringLiteral("OCR_Pelk-Relevance 0%"));
        QCOMPARE(OCR_CAT_VERIFY(), QStringLiteral("OCR_Pelk-Relevance Verify"));
        QCOMPARE(OCR_CAT_DOC_DATE(), QStringLiteral("Document date"));
        QCOMPARE(OCR_CAT_FILE_NUMBER(), QStringLiteral("File number"));
        QCOMPARE(OCR_CAT_OBJECTOR(), QStringLiteral("Objector"));
        QCOMPARE(OCR_CAT_CONTACT_PERSON(), QStringLiteral("Contact person"));
        QCOMPARE(OCR_CAT_SIGNATORY_AUTHORITY(), QStringLiteral("Signatory authority"));
        QCOMPARE(OCR_CAT_AFFECTED_PLOTS(), QStringLiteral("Affected plots"));
        QCOMPARE(OCR_CAT_AFFECTED_ADDRESSES(), QStringLiteral("Affected addresses"));
    }

    void measureInfoClosesWithOk()
    {
        MeasureInfoDlg dialog(nullptr);
        NoluTest::ModalDialogAnswerer answerer([](QWidget *shown) {
            auto *buttons = shown->findChild<QDialogButtonBox *>();
            QVERIFY(buttons);
            buttons->button(QDialogButtonBox::Ok)->click();
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QVERIFY(answerer.answered());
    }

    void searchResultFromOptions()
    {
        SearchOptions options;
        options.cameraSet = true;
        options.cameraHeading = 45;
        options.cameraDistance = 2.5;
        options.restrictToCoordinate = true;
        options.coordinateX = 3500000;
        options.coordinateY = 5600000;
        options.sourceMode = 1;
        options.sourceLabel = QStringLiteral("Sector");

        SearchResult result(3, QStringLiteral("Hit"));
        SetupSearchResultFromSearchOptions(options, result, true);
        QVERIFY(result.zoomSet);
        QCOMPARE(result.zoomValue1, 45.0);
        QCOMPARE(result.zoomValue2, 2.5);
        QVERIFY(result.geoPoint.present);
        QCOMPARE(result.geoPoint.geoX, 3500000.0);
        QCOMPARE(result.text, QStringLiteral("Sector: Hit"));

        GeoPointEx found;
        found.pagePoint = PointF(1, 1);
        found.geoX = 7;
        SearchResult located(3, QStringLiteral("Hit"), 2, true, &found);
        QCOMPARE(located.zone, 2);
        QVERIFY(located.isLink);
        SetupSearchResultFromSearchOptions(options, located, true);
        QCOMPARE(located.geoPoint.geoX, 7.0);

        SearchResult withoutGeo;
        SetupSearchResultFromSearchOptions(options, withoutGeo, false);
        QVERIFY(withoutGeo.geoPoint.IsNull());
        QCOMPARE(withoutGeo.resultFlags, 0x8000);
        QCOMPARE(withoutGeo.nodeId, 1);
    }
};

NOLU_TEST_MAIN(TestViewRecords)
#include "tst_viewrecords.moc"
