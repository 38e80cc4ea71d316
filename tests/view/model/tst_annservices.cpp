#include "annobject.h"
#include "commentobject.h"
#include "externfuncsinfo.h"
#include "markobject.h"
#include "ocrcategories.h"
#include "viewgeofunctions.h"

#include "dozpathmanager.h"

#include "nolutestsupport.h"

#include <QSettings>

namespace {

bool yes()
{
    return true;
}

QString text(AnnObject &, const QString &)
{
    return QString();
}

QString path()
{
    return QString();
}

CommentObject comment(const QString &html, bool deleted, int minute)
{
    CommentObject c;
    c.text = html;
    c.deleted = deleted;
    c.modified = QDateTime(QDate(2024, 1, 1), QTime(10, minute));
    return c;
}

QList<GeoPoint> square(double side)
{
    QList<GeoPoint> corners;
    const double xs[] = {0, side, side, 0};
    const double ys[] = {side, side, 0, 0};
    for (int i = 0; i < 4; ++i) {
        GeoPoint corner;
        corner.geoX = 3500000 + xs[i];
        corner.geoY = 5500000 + ys[i];
        corners.append(corner);
    }
    return corners;
}

} // namespace

class TestAnnServices : public QObject
{
    Q_OBJECT

private slots:
    void setMark()
    {
        // The account name, not what the environment claims.
        qputenv("USERNAME", "someone-else");
        const QString account = Ruv::GetCurrentUserName();
        QVERIFY(!account.isEmpty());
        MarkObject mark;
        mark.markIndex = 2;
        QVERIFY(!mark.SetMark(2, true));
        QVERIFY(mark.modifier.isEmpty());
        QVERIFY(!mark.modified.isValid());
        QVERIFY(mark.SetMark(3, false));
        QVERIFY(mark.modifier.isEmpty());
        QVERIFY(mark.SetMark(4, true));
        QCOMPARE(mark.markIndex, 4);
        QCOMPARE(mark.modifier, account);
        QVERIFY(mark.modified.isValid());
        mark.Renew();
        QCOMPARE(mark.creator, account);
        QCOMPARE(mark.created, mark.modified);
        QCOMPARE(mark.uid.size(), 25);
    }

    void comments()
    {
        QVERIFY(!HasComments({}));
        const QMap<QString, CommentObject> deletedOnly{{"a", comment("<b>x</b>", true, 1)}};
        QVERIFY(!HasComments(deletedOnly));
        QVERIFY(CommentsPlainText(deletedOnly).isEmpty());
        const QMap<QString, CommentObject> four{{"a", comment("<p>second &amp; more</p>", false, 30)},
                                                {"b", comment("gone", true, 5)},
                                                {"c", CommentObject()},
                                                {"d", comment("<i>first</i>", false, 10)}};
        QVERIFY(HasComments(four));
        QCOMPARE(CommentsPlainText(four), QStringLiteral("first\n---\nsecond & more"));
    }

    void jsonCategories_data()
    {
        QTest::addColumn<bool>("fromJSON");
        QTest::addColumn<QStringList>("categories");
        QTest::addColumn<QColor>("colour");
        const QColor untouched(1, 2, 3);
        QTest::newRow("not from JSON") << false << QStringList{OCR_CAT_100()} << untouched;
        QTest::newRow("no relevance") << true << QStringList{OCR_CAT_OBJECTOR()} << untouched;
        QTest::newRow("100") << true << QStringList{"Other", OCR_CAT_100()} << QColor(0x00, 0xB0, 0x50);
        QTest::newRow("0") << true << QStringList{OCR_CAT_0()} << QColor(0xFF, 0x00, 0x00);
        QTest::newRow("verify first") << true << QStringList{OCR_CAT_VERIFY(), OCR_CAT_0()}
                                      << QColor(0xFF, 0xC0, 0x00);
    }

    void jsonCategories()
    {
        AnnObject object(AnnRectangle, false, 1);
        QFETCH(bool, fromJSON);
        QFETCH(QStringList, categories);
        object.fromJSON = fromJSON;
        object.categories = categories;
        object.appearance.fillColor = QColor(1, 2, 3);
        object.appearance.penColor = QColor(1, 2, 3);
        object.CheckJSONCategories();
        QTEST(object.appearance.fillColor, "colour");
        QTEST(object.appearance.penColor, "colour");
    }

    void setJsonCategory()
    {
        AnnObject object(AnnRectangle, false, 1);
        object.fromJSON = true;
        object.categories = QStringList{OCR_CAT_0(), OCR_CAT_OBJECTOR()};
        object.SetJSONCategory(OCR_CAT_100(), true);
        QCOMPARE(object.categories, (QStringList{OCR_CAT_OBJECTOR(), OCR_CAT_100()}));
        QCOMPARE(object.appearance.fillColor, QColor(0x00, 0xB0, 0x50));
        object.SetJSONCategory(OCR_CAT_100(), false);
        QCOMPARE(object.categories, QStringList{OCR_CAT_OBJECTOR()});
    }

    void northMostGeoRefAid_data()
    {
        QTest::addColumn<int>("cornerCount");
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("northCorner");
        QTest::addColumn<double>("originX");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("three corners") << 3 << 1000.0 << 0 << 10.0 << false;
        QTest::newRow("scale 0.5") << 4 << 0.5 << 0 << 10.0 << false;
        QTest::newRow("corner 4") << 4 << 1000.0 << 4 << 10.0 << false;
        QTest::newRow("negative origin") << 4 << 1000.0 << 0 << -1.0 << false;
        QTest::newRow("corner 0") << 4 << 1000.0 << 0 << 10.0 << true;
        QTest::newRow("corner 3") << 4 << 1000.0 << 3 << 10.0 << true;
    }

    void northMostGeoRefAid()
    {
        QFETCH(int, cornerCount);
        QFETCH(double, scale);
        QFETCH(int, northCorner);
        QFETCH(double, originX);
        QFETCH(bool, accepted);
        const QList<GeoPoint> corners = square(1000).mid(0, cornerCount);
        RectF rect;
        int first = -1;
        int second = -1;
        QCOMPARE(NorthMostGeoRefAid(corners, scale, northCorner, PointF(originX, 2000), rect, first, second),
                 accepted);
        if (!accepted) {
            QCOMPARE(first, -1);
            return;
        }
        QCOMPARE(first, northCorner);
        QCOMPARE(second, (northCorner + 2) % 4);
        QCOMPARE(rect.x1, originX);
        QCOMPARE(rect.y1, 2000.0);
        QCOMPARE(rect.x2, originX + 1000);
        QCOMPARE(rect.y2, 1000.0);
    }

    void zoomCorrection()
    {
        NoluTest::TestFolder folder;
        QSettings settings(folder.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
        settings.beginGroup(QStringLiteral("IPC"));
        settings.beginWriteArray(QStringLiteral("HeightScaleFactor"));
        settings.setArrayIndex(0);
        settings.setValue(QStringLiteral("Scale"), 500);
        settings.setValue(QStringLiteral("Power"), 2);
        settings.setArrayIndex(1);
        settings.setValue(QStringLiteral("Scale"), 1000);
        settings.setValue(QStringLiteral("Power"), 5);
        settings.endArray();
        settings.endGroup();
        QCOMPARE(GetZoomFactorCorrectionForScaleValue(&settings, 999.6, 20), 5);
        QCOMPARE(GetZoomFactorCorrectionForScaleValue(&settings, 100, 500), 2);
        QCOMPARE(GetZoomFactorCorrectionForScaleValue(&settings, 2000, 0), 0);
        QCOMPARE(GetZoomFactorCorrectionForScaleValue(nullptr, 500, 0), 0);
    }

    void viewGeoWithoutViews()
    {
        double angle = 7;
        QVERIFY(!NorthAngle(nullptr, angle));
        QCOMPARE(angle, 0.0);
        QCOMPARE(EstimatedHeightAboveGroundLevelS(nullptr), 0.0);
        QVERIFY(EstimatedZoomRatioFromDesiredHeightAboveGroundLevelS(nullptr, 100) <= 0);

        ViewGeoHooks hooks;
        hooks.VisibleGroundWidth = [](QWidget *, bool native) { return native ? 200.0 : 100.0; };
        SetViewGeoHooks(hooks);
        const double height = EstimatedHeightAboveGroundLevelS(nullptr);
        QVERIFY(qAbs(height - 100.0 / (2 * std::tan(M_PI / 6))) < 1e-9);
        QVERIFY(qAbs(EstimatedZoomRatioFromDesiredHeightAboveGroundLevelS(nullptr, height) - 2.0) < 1e-9);
        SetViewGeoHooks(ViewGeoHooks());
    }

    void externFuncs()
    {
        ExternFuncsInfo functions;
        QVERIFY(!functions.ConfirmLinkOptions && !functions.ExecuteLink && !functions.GetPinsMap
                && !functions.GetLayerOn && !functions.GetKeywords && !functions.HasArgData);
        QVERIFY(!functions.HasRecognitionFunctions());
        functions.IsRecognitionEnabled = &yes;
        functions.EditRecognitionSettings = &text;
        functions.RecognizeText = &text;
        QVERIFY(!functions.HasRecognitionFunctions());
        functions.GetRecognitionSettingsPath = &path;
        QVERIFY(functions.HasRecognitionFunctions());
    }
};

NOLU_TEST_MAIN(TestAnnServices)
#include "tst_annservices.moc"
