// The document view's initial views, bookmark jumps and object targets.
#include "annobject.h"
#include "docfixtures.h"
#include "docviewer.h"
#include "nolutestsupport.h"
#include "vadthread.h"
#include "viewfixture.h"
#include "viewgeofunctions.h"

#include <QCoreApplication>
#include <QDir>
#include <QScrollBar>
#include <QSettings>

#include <cmath>
#include <functional>

using namespace DocTest;
using NoluTest::TestFolder;

Q_DECLARE_METATYPE(RectF)
Q_DECLARE_METATYPE(std::function<void(DocViewBase *)>)

namespace {

// A view whose object checks answer a rectangle given by the test.
class TargetView : public TestView
{
public:
    explicit TargetView(ScrollArea *area) : TestView(area) {}

    bool CheckOpenZoneRect(QString &name, bool, bool, RectF &rect, bool &converted, double *, bool) override
    {
        if (name != QLatin1String("plan") || bookmarkRect.isEmpty())
            return false;
        rect = bookmarkRect;
        converted = false;
        return true;
    }
    bool CheckPinRect(RectF &rect, bool, double *) override { return Answer("pin", m_iTargetPin, rect); }
    bool CheckMeasureRect(RectF &rect, bool, double *) override { return Answer("measure", m_iTargetMeasure, rect); }
    bool CheckBuildingRect(RectF &rect, bool, double *) override { return Answer("building", m_iTargetBuilding, rect); }
    bool CheckDistrictRect(RectF &rect, bool, double *) override { return Answer("district", m_iTargetDistrict, rect); }
    bool CheckShapeRect(RectF &rect, bool, double *) override { return Answer("shape", m_iTargetShape, rect); }
    bool CheckLotRect(RectF &rect, bool, double *) override { return Answer("lot", m_iTargetLot, rect); }
    bool CheckAnnRect(RectF &rect, bool, double *) override { return Answer("annotation", m_iTargetAnn, rect); }
    bool CheckRoadElementRect(RectF &rect, bool, double *) override
    {
        const char *kind = m_iTargetRoadPoint >= 0 ? "road point" : (m_iTargetRoadSegment >= 0 ? "road segment" : "road");
        return Answer(kind, m_iTargetRoad, rect);
    }
    bool AnyTarget() const
    {
        return m_iTargetPin != -1 || m_iTargetBuilding != -1 || m_iTargetRoad != -1 || m_iTargetRoadSegment != -1
               || m_iTargetRoadPoint != -1 || m_iTargetDistrict != -1 || m_iTargetShape != -1 || m_iTargetLot != -1
               || m_iTargetMeasure != -1 || m_iTargetAnn != -1;
    }
    bool CheckGeoRect(RectF &rect, double &) override
    {
        if (geoRect.isEmpty())
            return false;
        rect = geoRect;
        return true;
    }

    RectF bookmarkRect;
    RectF targetRect;
    RectF geoRect;
    QStringList answered;

private:
    bool Answer(const char *kind, int target, RectF &rect)
    {
        if (target < 0)
            return false;
        answered << QLatin1String(kind);
        rect = targetRect;
        return true;
    }
};

double Scale(DocViewBase *view)
{
    double x = 0, y = 0;
    view->GetVadThread()->GetCurrentScale(&x, &y, view->GetWinID());
    return x;
}

struct Fixture
{
    Fixture() : area(new ScrollArea), view(new TargetView(area.get()))
    {
        area->setWidget(view);
        area->resize(640, 480);
        area->show();
        exposed = QTest::qWaitForWindowExposed(area.get());
    }

    bool Open(const QString &file, ZoneInfo zone)
    {
        zone.file = file;
        view->OpenFile(file, false, &zone);
        return QTest::qWaitFor([this] { return view->LoadedPage() > 0 && !view->CurrentFile().isEmpty(); }, kWait);
    }

    std::unique_ptr<ScrollArea> area;
    bool exposed = false;
    TargetView *view;
};

} // namespace

class TestDocViewBaseInit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void initialViews_data();
    void initialViews();
    void customRectangleShowsTheRectangle();
    void bookmarkJumpScrollsToThePosition();
    void bookmarkJumpOutsideThePagesDoesNothing_data();
    void bookmarkJumpOutsideThePagesDoesNothing();
    void objectTargetIsZoomedToByItsCheck_data();
    void objectTargetIsZoomedToByItsCheck();
    void negativeCorrectionPowerOpensWithAFiniteScale();
    void bookmarkZoneZoomsToItsRectangleAndSearchesItsName();
    void objectNameByIdSelectsOnlyAKnownObject();

private:
    TestFolder m_folder;
    QString m_pdf;
    double m_widthScale = 0;
    double m_fitScale = 0;
};

void TestDocViewBaseInit::initTestCase()
{
    m_pdf = WriteA4Pdf(m_folder.filePath(QStringLiteral("three.pdf")), 3);
    QVERIFY(!m_pdf.isEmpty());
    Fixture width;
    ZoneInfo zone;
    zone.viewKind = 0;
    QVERIFY(width.Open(m_pdf, zone));
    m_widthScale = Scale(width.view);
    Fixture fit;
    zone.viewKind = 1;
    QVERIFY(fit.Open(m_pdf, zone));
    m_fitScale = Scale(fit.view);
    QVERIFY(m_widthScale > m_fitScale * 1.2);
}

void TestDocViewBaseInit::initialViews_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("level");
    QTest::addColumn<RectF>("rect");
    // 0 the width scale, -1 the fitted scale, otherwise the scale itself.
    QTest::addColumn<double>("expected");
    RectF customScale;
    customScale.MakeCustomScale(0.5, PointF(0, 0));
    const RectF plain(PointF(10, 10), PointF(50, 50));
    QTest::newRow("width") << 0 << 0.0 << RectF() << 0.0;
    QTest::newRow("fit") << 1 << 0.0 << RectF() << -1.0;
    QTest::newRow("original") << 2 << 0.0 << RectF() << 1.0;
    QTest::newRow("custom rectangle without one") << 3 << 0.0 << RectF() << -1.0;
    QTest::newRow("bookmark that is not found") << 4 << 1.0 << RectF() << 1.0;
    QTest::newRow("bookmark at level -2") << 5 << -2.0 << RectF() << 0.5625;
    QTest::newRow("bookmark at level +2") << 5 << 2.0 << RectF() << 1.5625;
    QTest::newRow("A4 width") << 6 << 0.0 << RectF() << 0.0;
    QTest::newRow("freeze without rectangle") << 10 << 0.0 << RectF() << -1.0;
    QTest::newRow("custom scale") << 20 << 0.0 << customScale << 0.5;
    QTest::newRow("custom scale without marker") << 20 << 0.0 << plain << -1.0;
}

void TestDocViewBaseInit::initialViews()
{
    QFETCH(int, kind);
    QFETCH(double, level);
    QFETCH(RectF, rect);
    QFETCH(double, expected);
    Fixture fixture;
    ZoneInfo zone;
    zone.viewKind = kind;
    zone.zoomFactor = level;
    zone.zoomMode = eozNone;
    zone.viewRect = rect;
    QVERIFY(fixture.Open(m_pdf, zone));
    const double wanted = expected == 0 ? m_widthScale : (expected < 0 ? m_fitScale : expected);
    QVERIFY2(std::fabs(Scale(fixture.view) - wanted) < wanted * 0.02,
             qPrintable(QStringLiteral("scale %1, expected %2").arg(Scale(fixture.view)).arg(wanted)));
    QCOMPARE(fixture.view->CurrentPage(), 1);
}

void TestDocViewBaseInit::customRectangleShowsTheRectangle()
{
    // The left half of the page's width, a thin band: the width decides, at twice the width scale.
    Fixture fixture;
    ZoneInfo zone;
    zone.viewKind = 3;
    zone.hasCustomRect = true;
    zone.viewRect = RectF(PointF(0, 100), PointF(105, 110));
    QVERIFY(fixture.Open(m_pdf, zone));
    const double scale = Scale(fixture.view);
    QVERIFY2(std::fabs(scale - 2 * m_widthScale) < m_widthScale * 0.15, qPrintable(QString::number(scale)));
    // The rectangle's left edge lies at the page's left edge: the view is scrolled fully left.
    QCOMPARE(fixture.area->horizontalScrollBar()->value(), 0);
}

void TestDocViewBaseInit::bookmarkJumpScrollsToThePosition()
{
    Fixture fixture;
    ZoneInfo zone;
    zone.viewKind = 0;
    QVERIFY(fixture.Open(m_pdf, zone));
    QSignalSpy pages(fixture.view->GetVadThread(), &VadThread::PageLoaded);
    const double top = 200; // page units, counted upwards from the bottom edge
    fixture.view->GoToBookmark(3, top, QString());
    QVERIFY(QTest::qWaitFor([&] { return !fixture.view->BookmarkPending(); }, kWait));
    QCOMPARE(fixture.view->CurrentPage(), 3);
    int x = 0, y = 0;
    QVERIFY(fixture.view->GetVadThread()->ConvertPageToDevice(fixture.view->GetWinID(), 3, 0, top, &x, &y, false, false));
    fixture.view->GetPageY(y, 3);
    QCOMPARE(fixture.area->verticalScrollBar()->value(), y - 16);
    QVERIFY(std::fabs(Scale(fixture.view) - m_widthScale) < m_widthScale * 0.02);
}

void TestDocViewBaseInit::bookmarkJumpOutsideThePagesDoesNothing_data()
{
    QTest::addColumn<int>("page");
    QTest::newRow("page 0") << 0;
    QTest::newRow("beyond the last page") << 4;
}

void TestDocViewBaseInit::bookmarkJumpOutsideThePagesDoesNothing()
{
    QFETCH(int, page);
    Fixture fixture;
    QVERIFY(fixture.Open(m_pdf, ZoneInfo()));
    const int requested = fixture.view->RequestedPage();
    fixture.view->GoToBookmark(page, 10, QStringLiteral("plan"));
    QVERIFY(!fixture.view->BookmarkPending());
    QCOMPARE(fixture.view->RequestedPage(), requested);
}

void TestDocViewBaseInit::objectTargetIsZoomedToByItsCheck_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<std::function<void(DocViewBase *)>>("jump");
    QTest::newRow("annotation") << "annotation" << std::function<void(DocViewBase *)>([](DocViewBase *v) { v->GoToAnn(1, 2); });
    QTest::newRow("building") << "building" << std::function<void(DocViewBase *)>([](DocViewBase *v) { v->GoToBuilding(1, 2); });
    QTest::newRow("district") << "district" << std::function<void(DocViewBase *)>([](DocViewBase *v) { v->GoToDistrict(1, 2); });
    QTest::newRow("lot") << "lot" << std::function<void(DocViewBase *)>([](DocViewBase *v) { v->GoToLot(1, 2); });
    QTest::newRow("measure") << "measure" << std::function<void(DocViewBase *)>([](DocViewBase *v) { v->GoToMeasure(1, 2); });
    QTest::newRow("pin") << "pin" << std::function<void(DocViewBase *)>([](DocViewBase *v) { v->GoToPin(1, 3); });
    QTest::newRow("road") << "road" << std::function<void(DocViewBase *)>([](DocViewBase *v) { v->GoToRoad(1, 2); });
    QTest::newRow("road point") << "road point" << std::function<void(DocViewBase *)>([](DocViewBase *v) { v->GoToRoadPoint(1, 4, 2); });
    QTest::newRow("road segment") << "road segment" << std::function<void(DocViewBase *)>([](DocViewBase *v) { v->GoToRoadSegment(1, 4, 2); });
    QTest::newRow("shape") << "shape" << std::function<void(DocViewBase *)>([](DocViewBase *v) { v->GoToShape(1, 2); });
}

void TestDocViewBaseInit::objectTargetIsZoomedToByItsCheck()
{
    QFETCH(QString, kind);
    QFETCH(std::function<void(DocViewBase *)>, jump);
    Fixture fixture;
    QVERIFY(fixture.Open(m_pdf, ZoneInfo()));
    fixture.view->targetRect = RectF(PointF(100, 200), PointF(110, 210));
    jump(fixture.view);
    QVERIFY(QTest::qWaitFor([&] { return !fixture.view->BookmarkPending(); }, kWait));
    QVERIFY(!fixture.view->answered.isEmpty());
    QCOMPARE(fixture.view->answered.filter(kind).size(), fixture.view->answered.size());
    QVERIFY(!fixture.view->AnyTarget());
    // A 10 x 10 target fills the viewport: far beyond the fitted scale.
    QVERIFY2(Scale(fixture.view) > m_widthScale * 5, qPrintable(QString::number(Scale(fixture.view))));
    // Its centre is in the middle of the viewport.
    int x = 0, y = 0;
    QVERIFY(fixture.view->GetVadThread()->ConvertPageToDevice(fixture.view->GetWinID(), 1, 105, 205, &x, &y,
                                                             false, false));
    fixture.view->GetPageY(y, 1);
    const QRect visible = fixture.view->VisibleRect();
    QVERIFY2(std::abs(y - visible.center().y()) < visible.height() / 4,
             qPrintable(QStringLiteral("%1 in %2..%3").arg(y).arg(visible.top()).arg(visible.bottom())));
}

void TestDocViewBaseInit::negativeCorrectionPowerOpensWithAFiniteScale()
{
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/config");
    const bool made = !QDir(folder).exists();
    QVERIFY(QDir().mkpath(folder));
    const QString file = folder + QStringLiteral("/settings.ini");
    QVERIFY(!QFile::exists(file));
    {
        QSettings settings(file, QSettings::IniFormat);
        settings.beginGroup(QStringLiteral("IPC"));
        settings.beginWriteArray(QStringLiteral("HeightScaleFactor"));
        settings.setArrayIndex(0);
        settings.setValue(QStringLiteral("Scale"), 1);
        settings.setValue(QStringLiteral("Power"), -4);
        settings.endArray();
        settings.endGroup();
    }
    ViewGeoHooks hooks;
    hooks.VisibleGroundWidth = [](QWidget *, bool) { return 100.0; };
    SetViewGeoHooks(hooks);
    Fixture fixture;
    ZoneInfo zone;
    zone.viewKind = 4;
    zone.cameraHeightSet = true;
    zone.cameraHeight = 50;
    fixture.view->geoRect = RectF(PointF(50, 50), PointF(60, 60));
    const bool opened = fixture.Open(m_pdf, zone);
    SetViewGeoHooks(ViewGeoHooks());
    QFile::remove(file);
    if (made)
        QDir().rmdir(folder);
    QVERIFY(opened);
    const double scale = Scale(fixture.view);
    QVERIFY2(std::isfinite(scale) && scale > 0, qPrintable(QString::number(scale)));
    QVERIFY(fixture.view->Zone().viewScale > 0 && std::isfinite(fixture.view->Zone().viewScale));
}

void TestDocViewBaseInit::bookmarkZoneZoomsToItsRectangleAndSearchesItsName()
{
    Fixture fixture;
    fixture.view->bookmarkRect = RectF(PointF(20, 20), PointF(40, 30));
    ZoneInfo zone;
    zone.viewKind = 4;
    zone.bookmark = QStringLiteral("plan");
    zone.zoomFactor = 0;
    QVERIFY(fixture.Open(m_pdf, zone));
    // 20 mm of the page's 210 fill the viewport's width.
    const double scale = Scale(fixture.view);
    QVERIFY2(std::fabs(scale - m_widthScale * 210 / 20) < m_widthScale * 210 / 20 * 0.15, qPrintable(QString::number(scale)));
    QCOMPARE(fixture.view->CurrentSearchText(), QStringLiteral("plan"));
}

void TestDocViewBaseInit::objectNameByIdSelectsOnlyAKnownObject()
{
    Fixture fixture;
    QVERIFY(fixture.Open(m_pdf, ZoneInfo()));
    auto object = QSharedPointer<AnnObject>::create(AnnTextTag, true, 12);
    object->uuid = QUuid::createUuid();
    object->name = QStringLiteral("Gate");
    object->text = QStringLiteral("North gate");
    (*fixture.view->GetPageInfos())[2].annObjects << object;

    QVERIFY(fixture.view->GetObjectNameByUID(QUuid::createUuid(), false, true, 0).isEmpty());
    QVERIFY(!object->selected);
    QCOMPARE(fixture.view->GetObjectNameByUID(object->uuid, true, false, 0), QStringLiteral("Gate; ID 12"));
    QVERIFY(!object->selected);
    QCOMPARE(fixture.view->GetObjectNameByUID(object->uuid, false, true, 0), QStringLiteral("North gate"));
    QVERIFY(object->selected);
}

NOLU_TEST_MAIN(TestDocViewBaseInit)
#include "tst_docviewbaseinit.moc"
