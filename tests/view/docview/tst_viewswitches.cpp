// The process-wide switches of the viewer core and what their setters pass on.
#include "externfuncsinfo.h"
#include "geohostfunctions.h"
#include "languagedlg.h"
#include "noludozfacadei.h"
#include "noluipcfacadei.h"
#include "nolutestsupport.h"
#include "viewswitches.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

namespace {

void NativeGeo(GeoPoint *)
{
}

QString CoordinateName(unsigned short number)
{
    return QStringLiteral("CS%1").arg(number);
}

QString ReferenceName(unsigned short number)
{
    return QStringLiteral("RS%1").arg(number);
}

QString ProjectNumber()
{
    return QStringLiteral("P-7");
}

// Answers the next modal dialog that comes up.
void AnswerModal(bool accept)
{
    QTimer::singleShot(0, [accept] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            accept ? dialog->accept() : dialog->reject();
    });
}

} // namespace

class TestViewSwitches : public QObject
{
    Q_OBJECT
private slots:
    // Must run first: no setter has run yet in this process.
    void defaultsBeforeAnySetter();
    void layersDockKey_data();
    void layersDockKey();
    void settersStoreTheirArguments();
    void facadesAreInformed();
    void externFuncsReachTheGeoValues();
    void changeLanguageAnswersTheDialog_data();
    void changeLanguageAnswersTheDialog();
};

void TestViewSwitches::defaultsBeforeAnySetter()
{
    using namespace ViewSwitches;
    QVERIFY(IsViewerApp());
    QVERIFY(!IsAuthoringListener());
    QCOMPARE(int(AppKind()), 0);
    QVERIFY(!IsEditMode());
    QVERIFY(!IsNoSaveQuestion());
    QVERIFY(IsAnnEnabled());
    QVERIFY(IsAnnSecondEnabled());
    QVERIFY(IsMeasuresEnabled());
    QVERIFY(IsPinsEnabled());
    QVERIFY(IsHEREEnabled());
    QVERIFY(IsRAV5Enabled());
    QVERIFY(IsProtocolEnabled());
    QVERIFY(IsProjectSearchEnabled());
    QVERIFY(IsAdjacentDocsEnabled());
    QVERIFY(!IsAdjacentDocsSecondEnabled());
    QVERIFY(IsEmbeddedDocsEnabled());
    QVERIFY(IsTextMarkEnabled());
    QVERIFY(!IsWordExportEnabled());
    QVERIFY(!IsExternalAppCommEnabled());
    QVERIFY(!IsDozEnabled());
    QVERIFY(!ExternFuncs().GetProjectNumber);
    QVERIFY(!ExternFuncs().ToNativeGeoSystem);
    QCOMPARE(LayersDockKey(), QStringLiteral("LayersWasOn00"));
    QVERIFY(!IsChineseModeOnly());
}

void TestViewSwitches::layersDockKey_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("key");
    QTest::newRow("one") << 1 << QStringLiteral("LayersWasOn01");
    QTest::newRow("two digits") << 12 << QStringLiteral("LayersWasOn012");
    QTest::newRow("largest") << 255 << QStringLiteral("LayersWasOn0255");
}

void TestViewSwitches::layersDockKey()
{
    QFETCH(int, kind);
    QFETCH(QString, key);
    SetAppOptions(false, true, static_cast<unsigned char>(kind));
    QCOMPARE(ViewSwitches::LayersDockKey(), key);
    QVERIFY(!ViewSwitches::IsViewerApp());
    QVERIFY(ViewSwitches::IsAuthoringListener());
}

void TestViewSwitches::settersStoreTheirArguments()
{
    SetMode(true, true);
    SetAnnEnabled(false, true);
    SetMeasuresEnabled(false);
    SetPinsEnabled(false);
    SetAdjacentDocsEnabled(false, true);
    SetWordExportEnabled(true);
    QVERIFY(ViewSwitches::IsEditMode());
    QVERIFY(ViewSwitches::IsNoSaveQuestion());
    QVERIFY(!ViewSwitches::IsAnnEnabled());
    QVERIFY(ViewSwitches::IsAnnSecondEnabled());
    QVERIFY(!ViewSwitches::IsMeasuresEnabled());
    QVERIFY(!IsPinsEnabled());
    QVERIFY(!ViewSwitches::IsAdjacentDocsEnabled());
    QVERIFY(ViewSwitches::IsAdjacentDocsSecondEnabled());
    QVERIFY(ViewSwitches::IsWordExportEnabled());
}

void TestViewSwitches::facadesAreInformed()
{
    for (bool on : {true, false}) {
        SetExternalAppCommEnabled(on);
        SetDozEnabled(on);
        QCOMPARE(ViewSwitches::IsExternalAppCommEnabled(), on);
        QCOMPARE(NoluIPCFacadeI::Instance().IsIPCModeAvailable(), on);
        QCOMPARE(ViewSwitches::IsDozEnabled(), on);
        QCOMPARE(NoluDozFacadeI::Instance().IsAvailable(), on);
    }
}

void TestViewSwitches::externFuncsReachTheGeoValues()
{
    ExternFuncsInfo funcs;
    funcs.ToNativeGeoSystem = &NativeGeo;
    funcs.GetCoordinateSystemName = &CoordinateName;
    funcs.GetGeoReferenceSystemName = &ReferenceName;
    funcs.GetProjectNumber = &ProjectNumber;
    SetExternFuncs(funcs);

    const GeoHostFunctions &geo = GetGeoHostFunctions();
    QVERIFY(geo.ToNativeGeoSystem == &NativeGeo);
    QVERIFY(geo.GetCoordinateSystemName);
    QCOMPARE(geo.GetCoordinateSystemName(25832), QStringLiteral("CS25832"));
    QCOMPARE(geo.GetGeoReferenceSystemName(3), QStringLiteral("RS3"));
    QVERIFY(ViewSwitches::ExternFuncs().GetProjectNumber == &ProjectNumber);

    // A later record without geo entries takes them away again.
    SetExternFuncs(ExternFuncsInfo());
    QVERIFY(!GetGeoHostFunctions().ToNativeGeoSystem);
    QVERIFY(!GetGeoHostFunctions().GetCoordinateSystemName);
    QVERIFY(!ViewSwitches::ExternFuncs().GetProjectNumber);
}

void TestViewSwitches::changeLanguageAnswersTheDialog_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("accepted") << true;
    QTest::newRow("cancelled") << false;
}

void TestViewSwitches::changeLanguageAnswersTheDialog()
{
    QFETCH(bool, accept);
    QWidget parent;
    AnswerModal(accept);
    QCOMPARE(ChangeLanguage(&parent, true, false, nullptr), accept);
}

NOLU_TEST_MAIN(TestViewSwitches)
#include "tst_viewswitches.moc"
