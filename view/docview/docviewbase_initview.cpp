#include "docviewbase.h"

#include "actionshelperbase.h"
#include "annobject.h"
#include "bookmarksdlg.h"
#include "docviewfunctions.h"
#include "measureobject.h"
#include "scrollarea.h"
#include "textsearch.h"
#include "userdatamanager.h"
#include "vadthread.h"
#include "viewgeofunctions.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProgressBar>
#include <QScrollBar>
#include <QSettings>
#include <QTimer>

#include <cmath>
#include <memory>

namespace {
const double kNoOffset = -100;
const double kGeoRectFactor = 5.0;

// 1.25 to the power of a zoom level, with 0.75 for the steps below 0.
double BookmarkZoom(double level)
{
    if (level == 0)
        return 1.0;
    return level > 0 ? std::pow(1.25, level) : std::pow(0.75, -level);
}

// The height-correction settings beside the program, with their defaults when the file is missing.
struct HeightCorrection
{
    bool useScaleFactor = true;
    bool useNativeHeight = false;
    double relLow = 0.1;
    double relHigh = 2.0;
    std::unique_ptr<QSettings> settings;

    HeightCorrection()
    {
        const QString file = QCoreApplication::applicationDirPath() + QStringLiteral("/config/settings.ini");
        if (!QFileInfo::exists(file))
            return;
        settings = std::make_unique<QSettings>(file, QSettings::IniFormat);
        settings->beginGroup(QStringLiteral("IPC"));
        useScaleFactor = settings->value(QStringLiteral("UseHeightScaleFactorCorrection"), true).toBool();
        useNativeHeight = settings->value(QStringLiteral("UseDocumentNativeHeightCorrection"), false).toBool();
        relLow = settings->value(QStringLiteral("RelNativeHeightCorrLo"), 0.1).toDouble() + 0.000001;
        relHigh = settings->value(QStringLiteral("RelNativeHeightCorrHi"), 2.0).toDouble() + 0.000001;
        settings->endGroup();
    }
};
} // namespace

void DocViewBase::ApplyInitialView(int kind)
{
    switch (kind) {
    case 0:
        ZoomWidth(true, true);
        break;
    case 1:
        ZoomWindow(true);
        break;
    case 2: {
        CheckPageLoaded(true);
        QSize size = MaxViewportSize();
        GetVadThread()->SetDeviceViewport(QRect(QPoint(0, 0), size), GetWinID(), 0);
        if (!GetVadThread()->ResizePage(size, GetWinID()))
            return;
        const double s = IsQPF() ? 0.05 : 1.0;
        ResizeScaled(s, s, QRect(), false, true);
        break;
    }
    case 3:
    case 10:
        if (m_Zone.viewRect.isNull() || !CheckOpenZone(true))
            ZoomWindow(true);
        break;
    case 4: {
        if (!m_Zone.objectId.isNull())
            m_Zone.bookmark = GetObjectNameByUID(m_Zone.objectId, false, true, m_Zone.objectKinds);
        const QString name = m_Zone.bookmark;
        if (CheckOpenZone(true)) {
            if (!name.isEmpty()) {
                m_strSearchText = name;
                m_bSearchObjectsOnly = true;
            }
            break;
        }
        if (IsInvalidInitPoint()) {
            ZoomWindow(true);
            break;
        }
        switch (m_Zone.textZoomType) {
        case 0:
            ZoomWidth(true, true);
            break;
        case 1:
            ZoomWindow(true);
            break;
        case 4:
            ZoomWidthA4();
            break;
        default: {
            double z = m_Zone.zoomFactor;
            if (m_Zone.zoomMode == eozOriginal || m_Zone.zoomMode == eozObject)
                z = std::pow(1.25, m_Zone.zoomValue);
            ZoomSpecial(z, true, false);
        }
        }
        break;
    }
    case 5:
        CheckOpenZone(true);
        ZoomSpecial(BookmarkZoom(m_Zone.zoomFactor), true, false);
        break;
    case 6:
        ZoomWidthA4();
        break;
    case 20:
        if (!m_Zone.viewRect.IsCustomScale() || !CheckOpenScale(true))
            ZoomWindow(true);
        break;
    default:
        break;
    }
}

int DocViewBase::GetZoneAngle() const
{
    if (m_Zone.file.isEmpty())
        return 0;
    switch (m_Zone.rotation) {
    case 90:
        return 270;
    case 180:
        return 180;
    case -90:
    case 270:
        return 90;
    default:
        return 0;
    }
}

bool DocViewBase::CheckOpenZone(bool bSearch)
{
    CheckPageLoaded(bSearch);
    if (!m_pageInfos.contains(m_currentPage))
        return false;
    RectF rect;
    bool scaleFixed = false;
    if (!GetFixedRect(rect, scaleFixed, false))
        return false;
    if (bSearch) {
        if (m_Zone.searchTextSet) {
            m_mapHits.clear();
            m_strSearchText = m_Zone.searchText;
            const QSharedPointer<TextSearch> search = m_pageInfos.value(m_currentPage).textSearch;
            CharRect hit;
            QList<CharRect> hits;
            if (search && search->FindDocText(m_strSearchText, m_bSearchForward, hit, true, false, 0, hits)) {
                m_mapHits.insert(m_currentPage, hits);
                m_iHitPage = m_currentPage;
                DoTextSelection(m_currentPage, nullptr);
            }
        } else if (m_Zone.hitSelection) {
            int index = m_Zone.activeTextIndex;
            DoTextSelection(m_currentPage, &index);
        }
    }
    if (scaleFixed) {
        ResizeScaled(m_Zone.viewScale, m_Zone.viewScale, QRect(), false, true);
    } else if (ObjectZoomRequired(rect, eObjectZoomType(m_Zone.zoomMode), m_Zone.zoomValue, false)) {
        return ResizeToRect(rect, m_Zone.zoomMode == eozObject ? m_Zone.zoomValue : kNoFactor);
    }
    return true;
}

bool DocViewBase::CheckOpenScale(bool bLoad)
{
    CheckPageLoaded(bLoad);
    if (!m_pageInfos.contains(m_currentPage))
        return false;
    const double scale = qMin(m_Zone.viewRect.GetCustomScale(), MaxZoom(false));
    int w = 0, h = 0;
    if (!GetVadThread()->GetScaledSize(m_iLoadedPage, scale, scale, &w, &h, GetWinID()))
        return false;
    ResizeCentered(w, h, false, true, false);
    return true;
}

bool DocViewBase::CheckInitOffsets(bool &moved)
{
    if (m_bInternalResize || (m_bMoved && !m_bFirstPageLoad))
        return false;
    if (m_Zone.initialX == kNoOffset && m_Zone.initialY == kNoOffset)
        return false;
    const int page = m_iLoadedPage;
    int x = 0, y = 0, ignored = 0;
    VadThread *thread = GetVadThread();
    if (!thread->ConvertPageToDevice(GetWinID(), page, m_Zone.initialX, 0, &x, &ignored, IsCropped(), false)
        || !thread->ConvertPageToDevice(GetWinID(), page, 0, m_Zone.initialY, &ignored, &y, IsCropped(), false)) {
        CheckCenteredMove(moved, true, false, false);
        return true;
    }
    GetPageY(y, page);
    ScrollWidget(x, y, true, true);
    moved = true;
    return true;
}

void DocViewBase::ResetCustomInitPos()
{
    if (m_Zone.viewRect.IsCustomScale())
        m_Zone.initialX = m_Zone.initialY = kNoOffset;
}

double DocViewBase::ScaleForCameraHeight(double height)
{
    double sx = 1.0, sy = 1.0;
    GetVadThread()->GetCurrentScale(&sx, &sy, GetWinID());
    const HeightCorrection correction;
    if (correction.useScaleFactor) {
        const double r = EstimatedZoomRatioFromDesiredHeightAboveGroundLevelS(this, height);
        if (r <= 0)
            return sx;
        const int power = GetZoomFactorCorrectionForScaleValue(correction.settings.get(), GetScaleX(), GetScaleY());
        // A negative power would give 0 and an endless scale: no correction takes less than 1.
        const double k = qMax(1.0, std::floor(std::pow(1.2, power)));
        return sx / r / k;
    }
    if (correction.useNativeHeight) {
        const double native = EstimatedNativeHeightAboveGroundLevelS(this);
        if (native > 0) {
            height = qBound(native * correction.relLow, height, native * correction.relHigh);
            m_Zone.cameraHeight = height;
        }
    }
    const double r = EstimatedZoomRatioFromDesiredHeightAboveGroundLevelS(this, height);
    return r > 0 ? sx / r : sx;
}

bool DocViewBase::GetFixedRect(RectF &rect, bool &scaleFixed, bool bSetPage)
{
    if (m_currentPage == 0 || !m_pageInfos.contains(m_currentPage))
        return false;
    bool converted = false;
    if (m_Zone.hasCustomRect) {
        if (!m_bFirstPageLoad)
            return false;
    } else {
        switch (m_Zone.viewKind) {
        case 3:
        case 10:
            if (!m_bFirstPageLoad && !HorizFixed() && !VertFixed())
                return false;
            converted = m_Zone.viewKind == 10;
            break;
        case 4: {
            if (!m_bFirstPageLoad)
                return false;
            RectF found;
            double factor = kGeoRectFactor;
            if (CheckGeoRect(found, factor)) {
                m_bInitPosApplied = true;
                m_iSearchStartPage = m_currentPage;
                converted = true;
                if (m_Zone.cameraHeightSet && !m_Zone.heightUsed) {
                    const double scale = ScaleForCameraHeight(qMax(1.0, m_Zone.cameraHeight));
                    m_Zone.viewScale = scale > 0 ? scale : 1.0;
                    scaleFixed = true;
                } else if (m_Zone.zoomMode == eozNone) {
                    ApplyZoomFactor(factor, found);
                    scaleFixed = m_Zone.viewScale != 0;
                }
            } else {
                found = RectF();
                if (CheckOpenZoneRect(m_Zone.bookmark, m_Zone.rectCheck, bSetPage, found, converted, nullptr, true)) {
                    m_bInitPosApplied = true;
                    if (bSetPage)
                        m_iSearchStartPage = m_currentPage;
                    if (m_Zone.zoomFactor != 0)
                        ApplyZoomFactor(m_Zone.zoomFactor, found);
                } else {
                    found = RectF();
                }
            }
            m_Zone.viewRect = found;
            break;
        }
        default:
            return false;
        }
    }
    if (m_Zone.viewRect.isEmpty() || m_Zone.viewRect.IsCustomScale())
        return false;
    rect = ConvertObjectRect(m_Zone.viewRect, converted, true);
    return true;
}

bool DocViewBase::LoadBookmarks()
{
    if (!m_pBookmarksDlg)
        return true;
    m_pBookmarksDlg->ClearBookmarks(!m_bAttachmentReload);
    QString info;
    QStringList embedded;
    if (!GetVadThread()->GetDocumentInfo(GetWinID(), info, embedded))
        return false;
    m_pBookmarksDlg->SetDocumentInfo(info);
    if (!m_bAttachmentReload)
        m_pBookmarksDlg->StoreAttachments(embedded);
    m_pBookmarksDlg->FillBookmarks(m_bAttachmentReload, false);
    CheckBookmarks();
    m_bAttachmentReload = false;
    return true;
}

void DocViewBase::CheckBookmarks()
{
    if (!m_pBookmarksDlg || !m_pActions)
        return;
    const bool has = m_pBookmarksDlg->HasBookmarks();
    if (!has && m_pBookmarksDlg->isVisible()) {
        m_pBookmarksDlg->hide();
        m_pBookmarksDlg->close();
    }
    m_pActions->EnableBookmarks(has);
}

void DocViewBase::ReloadBookmarks(bool b)
{
    if (!m_pBookmarksDlg)
        return;
    m_pBookmarksDlg->FillBookmarks(m_bAttachmentReload, b);
    CheckBookmarks();
}

void DocViewBase::OnBookmarks(bool bChecked)
{
    if (!m_bProcessChanges || !m_pBookmarksDlg || m_bDestroying || CurrentFile().isEmpty())
        return;
    if (QSettings *settings = ViewSettings())
        settings->setValue(m_pBookmarksDlg->objectName() + QStringLiteral("BookmarksWasOn"), bChecked);
}

void DocViewBase::BookmarkSelected(int iPage, double dTop)
{
    GoToBookmark(iPage, dTop, QString());
}

void DocViewBase::BookmarkSelected(int iPage, QString strName)
{
    GoToBookmark(iPage, 0, strName);
}

void DocViewBase::GoToBookmark(int page, double top, const QString &name)
{
    if (page < 1 || page > m_iPagesCount)
        return;
    m_bBookmarkPending = true;
    m_dBookmarkTop = top;
    m_strBookmark = name;
    LeavingPage();
    if (m_pictureFile && m_pStatusProgress)
        m_pStatusProgress->setRange(0, 0);
    m_iRequestedPage = page;
    GetVadThread()->LoadPageAsync(page, GetWinID(), 0);
}

void DocViewBase::GoToObject(unsigned int kinds)
{
    m_uRequestedZoomKind = kinds;
    m_bKeepObjects = true;
    m_bLoadLayers = false;
    GoToBookmark(m_currentPage, 0, QString());
}

void DocViewBase::GoToAnn(int index, unsigned int kinds)
{
    m_iTargetAnn = index;
    GoToObject(kinds);
}

void DocViewBase::GoToBuilding(int index, unsigned int kinds)
{
    m_iTargetBuilding = index;
    GoToObject(kinds);
}

void DocViewBase::GoToDistrict(int index, unsigned int kinds)
{
    m_iTargetDistrict = index;
    GoToObject(kinds);
}

void DocViewBase::GoToLot(int index, unsigned int kinds)
{
    m_iTargetLot = index;
    GoToObject(kinds);
}

void DocViewBase::GoToMeasure(int index, unsigned int kinds)
{
    m_iTargetMeasure = index;
    GoToObject(kinds);
}

void DocViewBase::GoToRoad(int index, unsigned int kinds)
{
    m_iTargetRoad = index;
    GoToObject(kinds);
}

void DocViewBase::GoToRoadPoint(int road, int point, unsigned int kinds)
{
    m_iTargetRoad = road;
    m_iTargetRoadPoint = point;
    GoToObject(kinds);
}

void DocViewBase::GoToRoadSegment(int road, int segment, unsigned int kinds)
{
    m_iTargetRoad = road;
    m_iTargetRoadSegment = segment;
    GoToObject(kinds);
}

void DocViewBase::GoToShape(int index, unsigned int kinds)
{
    m_iTargetShape = index;
    GoToObject(kinds);
}

void DocViewBase::GoToPin(int page, int index)
{
    m_bKeepObjects = true;
    m_bLoadLayers = false;
    m_iTargetPin = index;
    GoToBookmark(page, 0, QString());
}

void DocViewBase::ZoomWidthBookmark()
{
    if (CheckZoomBookmark())
        return;
    const QSize viewport = MaxViewportSize();
    QRect area(QPoint(0, 0), viewport);
    int w = 0, h = 0;
    GetVadThread()->GetZoomedSize(m_currentPage, area, &w, &h, GetWinID(), VAD_SCALE_WIDTH, true);
    m_bEnlargeOnMove = false;
    ResizeCentered(w, h, false, true, false);
}

bool DocViewBase::FindTargetRect(RectF &rect, double *factor, bool bRoadLast)
{
    typedef bool (DocViewBase::*Check)(RectF &, bool, double *);
    // The jump asks for roads before lots; the resize engine asks for them last.
    const QList<Check> jumpOrder = {&DocViewBase::CheckBuildingRect, &DocViewBase::CheckDistrictRect,
                                    &DocViewBase::CheckShapeRect,    &DocViewBase::CheckRoadElementRect,
                                    &DocViewBase::CheckLotRect,      &DocViewBase::CheckMeasureRect,
                                    &DocViewBase::CheckAnnRect,      &DocViewBase::CheckPinRect};
    QList<Check> order = jumpOrder;
    if (bRoadLast)
        order.move(3, order.size() - 1);
    for (Check check : qAsConst(order)) {
        if ((this->*check)(rect, true, factor))
            return true;
    }
    return false;
}

bool DocViewBase::CheckZoomBookmark()
{
    const bool anyTarget = m_iTargetPin != -1 || m_iTargetBuilding != -1 || m_iTargetRoad != -1
                           || m_iTargetRoadSegment != -1 || m_iTargetRoadPoint != -1 || m_iTargetDistrict != -1
                           || m_iTargetShape != -1 || m_iTargetLot != -1 || m_iTargetMeasure != -1
                           || m_iTargetAnn != -1;
    if (!m_bBookmarkPending || (m_strBookmark.isEmpty() && !anyTarget))
        return false;
    RectF rect;
    double factor = kNoFactor;
    if (!FindTargetRect(rect, &factor, false) && !FindBookmarkRect(m_strBookmark, rect, &factor)) {
        if (m_dBookmarkTop != 0)
            return false;
        const double z = GetBookmarkZoom();
        if (z == 0)
            return false;
        ZoomSpecial(std::pow(1.25, z), true, false);
        return true;
    }
    const double unit = IsQPF() ? 5.0 : 10.0;
    int w = 0, h = 0;
    if (!GetVadThread()->GetScaledSize(m_iLoadedPage, unit, unit, &w, &h, GetWinID()))
        return false;
    GetVadThread()->SetDeviceViewport(QRect(QPoint(0, 0), MaxViewportSize()), GetWinID(), 0);
    return ResizeToRect(rect, factor);
}

bool DocViewBase::FindBookmarkRect(QString &name, RectF &rect, double *factor)
{
    if (name.isEmpty())
        return false;
    RectF found;
    bool converted = false;
    double given = kNoFactor;
    if (!CheckOpenZoneRect(name, false, false, found, converted, &given, false) || found.isEmpty()
        || found.IsCustomScale())
        return false;
    if (factor)
        *factor = given;
    rect = ConvertObjectRect(found, converted, true);
    return true;
}

void DocViewBase::PositionAtBookmark()
{
    RectF rect;
    bool scrolled = false;
    if (FindTargetRect(rect, nullptr, true) || FindBookmarkRect(m_strBookmark, rect, nullptr)) {
        m_ptKeepCenter = rect.center();
        CheckCenteredMove(scrolled, true, false, false);
    } else {
        if (!m_strBookmark.isEmpty() && m_dBookmarkTop == 0)
            GetBookmarkTop();
        int x = 0, y = 0;
        if (GetVadThread()->ConvertPageToDevice(GetWinID(), m_currentPage, 0, m_dBookmarkTop, &x, &y, IsCropped(),
                                                false)) {
            GetPageY(y, m_currentPage);
            ScrollWidget(m_pScrollArea ? m_pScrollArea->horizontalScrollBar()->value() : 0, y - 16, true, false);
        }
    }
    m_iTargetPin = m_iTargetBuilding = m_iTargetRoad = m_iTargetRoadSegment = m_iTargetRoadPoint = -1;
    m_iTargetDistrict = m_iTargetShape = m_iTargetLot = m_iTargetMeasure = m_iTargetAnn = -1;
    m_dBookmarkTop = 0;
    m_strBookmark.clear();
    m_bBookmarkPending = false;
    QTimer::singleShot(300, this, &DocViewBase::ResetLoadLayersFlag);
}

void DocViewBase::ScrollToHit()
{
    m_bScrollToHit = false;
    const double top = IsQPF() ? m_crLastHit.y1 : m_crLastHit.y2;
    int x = 0, y = 0;
    if (!m_pScrollArea
        || !GetVadThread()->ConvertPageToDevice(GetWinID(), m_iLoadedPage, m_crLastHit.x1, top, &x, &y, IsCropped(),
                                                false))
        return;
    GetPageY(y, m_iLoadedPage);
    const QRect visible = VisibleRect();
    x += m_iXShift;
    const int hValue = m_pScrollArea->horizontalScrollBar()->value();
    const int newX = (x >= visible.left() && x <= visible.right()) ? hValue : x - 50;
    ScrollWidget(newX, y - 16, true, false);
}

void DocViewBase::ScrollToFixedRect(const RectF &rect, bool &scrolled)
{
    VadThread *thread = GetVadThread();
    thread->SetDeviceViewport(VisibleRect(), GetWinID(), CalculateYTranslate());
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (!thread->ConvertPageToDevice(GetWinID(), m_currentPage, rect.x1, rect.y1, &x1, &y1, IsCropped(), false)
        || !thread->ConvertPageToDevice(GetWinID(), m_currentPage, rect.x2, rect.y2, &x2, &y2, IsCropped(), false)) {
        CheckCenteredMove(scrolled, true, false, false);
        return;
    }
    int y = qMin(y1, y2);
    GetPageY(y, m_currentPage);
    const bool freeze = m_Zone.viewKind == 10;
    const int x = freeze && m_pScrollArea ? m_pScrollArea->horizontalScrollBar()->value() : qMin(x1, x2);
    ScrollWidget(x, y, freeze, false);
    scrolled = true;
}

bool DocViewBase::ObjectZoomRequired(unsigned int kind, const RectF &rect, bool bNoTileCompare)
{
    QSettings &settings = UserDataManager().GetSettingsConfigFile(DataScopeId::User);
    const QString number = QString::number(kind);
    const int type = settings.value(QStringLiteral("ObjectZoomType_") + number, 3).toInt();
    const QString key = (type == eozOriginal ? QStringLiteral("ObjectZoomOrig_") : QStringLiteral("ObjectZoom_")) + number;
    const double factor = settings.value(key, 0.0).toDouble();
    return ObjectZoomRequired(rect, eObjectZoomType(type), factor, bNoTileCompare);
}

bool DocViewBase::ObjectZoomRequired(const RectF &rect, eObjectZoomType type, double factor, bool bNoTileCompare)
{
    m_bLoadLayers = !bNoTileCompare;
    QTimer::singleShot(300, this, &DocViewBase::ResetLoadLayersFlag);
    switch (type) {
    case eozMaxWidth: {
        bool zoomed = false;
        if (m_bFitWidthDone) {
            CopyTiles();
        } else {
            ZoomWidth(false, true);
            zoomed = true;
        }
        const PointF centre = rect.center();
        int x = 0, y = 0;
        const QRect visible = VisibleRect();
        if (GetVadThread()->ConvertPageToDevice(GetWinID(), m_currentPage, centre.x, centre.y, &x, &y, IsCropped(),
                                                false)) {
            GetPageY(y, m_currentPage);
            const int half = visible.height() / 2;
            y = qBound(half, y, qMax(half, height() - half));
            if (std::abs(y - visible.center().y()) < 3) {
                if (!zoomed)
                    m_bCompareTiles = false;
            } else {
                m_ptKeepCenter = centre;
                bool moved = false;
                CheckCenteredMove(moved, true, false, false);
            }
        }
        m_bFitWidthDone = true;
        QTimer::singleShot(1000, this, &DocViewBase::ResetTileComparingFlag);
        return false;
    }
    case eozFull:
        if (!m_bFitWindowDone)
            ZoomWindow(false);
        return false;
    case eozOriginal: {
        double z = 1.0;
        if (factor != kNoFactor) {
            z = std::pow(1.25, std::fabs(factor));
            if (factor <= 0)
                z = 1.0 / z;
        }
        ZoomOrig(z);
        SetPageCenter(rect.center(), true);
        return false;
    }
    default:
        return true;
    }
}

QString DocViewBase::GetObjectNameByUID(const QUuid &uid, bool bTitle, bool bSelect, unsigned int kinds)
{
    if (CurrentFile().isEmpty())
        return QString();
    if (bSelect)
        PrepareObjects(kinds);
    for (int page = 1; page <= m_iPagesCount; ++page) {
        const auto info = m_pageInfos.find(page);
        if (info == m_pageInfos.end())
            continue;
        for (const QSharedPointer<AnnObject> &object : qAsConst(info->annObjects)) {
            if (object->uuid != uid)
                continue;
            if (bSelect) {
                object->selected = true;
                m_iFoundObjectKind = object->type == AnnContentWindow ? 4 : (object->IsLink() ? 3 : 2);
                if (object->type == AnnTextTag || object->IsShapedText())
                    CheckPageLoaded(true);
            }
            return bTitle ? object->GetTitle(QString()) : object->text;
        }
        for (const QSharedPointer<MeasureObject> &object : qAsConst(info->measureObjects)) {
            if (object->uuid != uid)
                continue;
            if (bSelect) {
                object->selected = true;
                m_iFoundObjectKind = int(object->kind) == 7 ? 10 : 1;
            }
            return bTitle ? object->GetTitle() : QString::number(object->id);
        }
    }
    return QString();
}

RectF DocViewBase::ConvertObjectRect(const RectF &rect, bool bConverted, bool bFlag)
{
    if (bConverted)
        return rect;
    PointF a(rect.x1, rect.y1), b(rect.x2, rect.y2);
    const PageInfo info = m_pageInfos.value(m_currentPage);
    ConvertPoint(a, info, bFlag, false);
    ConvertPoint(b, info, bFlag, false);
    return RectF(a, b);
}

RectF DocViewBase::GetConvertedFixedRect(const RectF &rect)
{
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    VadThread *thread = GetVadThread();
    if (!thread->ConvertPageToDevice(GetWinID(), m_currentPage, rect.x1, rect.y1, &x1, &y1, IsCropped(), true)
        || !thread->ConvertPageToDevice(GetWinID(), m_currentPage, rect.x2, rect.y2, &x2, &y2, IsCropped(), true))
        return RectF();
    return RectF(PointF(x1, y1), PointF(x2, y2));
}

RectF DocViewBase::ClipToPageRect(const RectF &rect)
{
    RectF clipped = rect;
    clipped.x1 = qMax(0.0, rect.x1);
    clipped.x2 = qMin(m_pageInfos.value(m_currentPage).media.width, rect.x2);
    return clipped;
}

void DocViewBase::GetCurrentPositions(int &page, RectF &rect, bool bConvert)
{
    if (CurrentFile().isEmpty())
        return;
    QRect area = VisibleRect();
    if (area.isEmpty()) {
        if (!bConvert || !m_pScrollArea)
            return;
        area = QRect(QPoint(m_pScrollArea->horizontalScrollBar()->value(), m_pScrollArea->verticalScrollBar()->value()),
                     m_pScrollArea->viewport()->size());
        if (area.isEmpty())
            return;
    }
    page = m_currentPage;
    area.translate(-m_iXShift, -m_iYShift);
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    VadThread *thread = GetVadThread();
    thread->ConvertDeviceToPage(GetWinID(), page, area.left(), area.top(), &x1, &y1, IsCropped());
    thread->ConvertDeviceToPage(GetWinID(), page, area.right(), area.bottom(), &x2, &y2, IsCropped());
    rect = RectF(PointF(x1, y1), PointF(x2, y2));
    if (bConvert)
        rect = ConvertObjectRect(rect, false, false);
}

bool DocViewBase::GetCornerMarkers(PointF &a, PointF &b, PointF &c, int margin, int divisor, QRect *rect)
{
    const QRect area = rect ? *rect : VisibleRect().translated(-m_iXShift, -m_iYShift);
    if (area.isEmpty() || divisor == 0)
        return false;
    const QPoint corner = area.bottomLeft() + QPoint(margin, -margin);
    const int leg = qMax(area.width(), area.height()) / divisor;
    VadThread *thread = GetVadThread();
    const int page = m_currentPage;
    return thread->ConvertDeviceToPage(GetWinID(), page, corner.x(), corner.y(), &b.x, &b.y, IsCropped())
           && thread->ConvertDeviceToPage(GetWinID(), page, corner.x(), corner.y() - leg, &a.x, &a.y, IsCropped())
           && thread->ConvertDeviceToPage(GetWinID(), page, corner.x() + leg, corner.y(), &c.x, &c.y, IsCropped());
}

void DocViewBase::FindHitsOfVisiblePages()
{
    for (int page : qAsConst(m_lstVisiblePages)) {
        if (m_mapHits.contains(page))
            continue;
        const QSharedPointer<TextSearch> search = m_pageInfos.value(page).textSearch;
        CharRect hit;
        QList<CharRect> hits;
        if (search && search->FindDocText(m_strSearchText, m_bSearchForward, hit, true, false, 0, hits))
            m_mapHits.insert(page, hits);
    }
}
