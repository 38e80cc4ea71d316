#include "docviewbase.h"

#include "actionshelperbase.h"
#include "printhelper.h"
#include "vadthread.h"

#include <QApplication>
#include <QMessageBox>
#include <QPainter>
#include <QStatusBar>
#include <QTimer>

namespace {
PrintHelper *MakePrintHelper(DocViewBase *view)
{
    return new PrintHelper(view);
}

DocViewBase::PrintHelperFactory g_printHelperFactory = &MakePrintHelper;
} // namespace

void DocViewBase::SetPrintHelperFactory(PrintHelperFactory factory)
{
    g_printHelperFactory = factory ? factory : &MakePrintHelper;
}

void DocViewBase::OnPrint(bool bChecked)
{
    ResetPrinting(bChecked);
    if (bChecked)
        DoPrint(nullptr);
}

void DocViewBase::ResetPrinting(bool bChecked)
{
    if (m_bPrintAfterLoad || !m_pActions)
        return;
    if (m_eMouseMode == 4 && !bChecked)
        SetMouseMode(0);
    m_pActions->SetPrint(bChecked);
    if (m_pPrintHelper) {
        // The job may be ending the print mode from its own signal.
        disconnect(m_pPrintHelper, nullptr, this, nullptr);
        m_pPrintHelper->deleteLater();
        m_pPrintHelper = nullptr;
    }
    m_bPaintEnabled = true;
    m_bShowProgress = true;
    if (m_bDestroying)
        return;
    update();
    QTimer::singleShot(300, m_pActions, &ActionsHelperBase::SelectDefaultTool);
}

void DocViewBase::DoPrint(RectF *region)
{
    delete m_pPrintHelper;
    m_pPrintHelper = g_printHelperFactory(this);
    connect(m_pPrintHelper, &PrintHelper::PrintFinished, this, &DocViewBase::PrintFinished);
    RectF area;
    if (region) {
        area = *region;
    } else {
        const QRect visible = VisibleRect().translated(-m_iXShift, -m_iYShift);
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        VadThread *thread = GetVadThread();
        if (!thread->ConvertDeviceToPage(GetWinID(), m_currentPage, visible.left(), visible.top(), &x1, &y1,
                                         IsCropped())
            || !thread->ConvertDeviceToPage(GetWinID(), m_currentPage, visible.right(), visible.bottom(), &x2, &y2,
                                            IsCropped()))
            return;
        area = RectF(PointF(x1, y1), PointF(x2, y2));
    }
    m_bPrintPreparing = true;
    const bool accepted = m_pPrintHelper->PrepareJob(area);
    const double scale = m_pPrintHelper->PrintScale();
    if (accepted) {
        m_bPrintPreparing = false;
        m_bPrintAfterLoad = true;
        m_bShowProgress = false;
        LoadPages();
        SetScaleX(scale);
        SetScaleY(scale);
        m_bShowProgress = true;
        return;
    }
    if (m_pActions)
        m_pActions->SetPrint(false);
    delete m_pPrintHelper;
    m_pPrintHelper = nullptr;
    m_bPrintPreparing = false;
    LoadPages();
    SetScaleX(scale);
    SetScaleY(scale);
}

void DocViewBase::ContinuePrinting()
{
    if (!m_pPrintHelper)
        return;
    if (m_pPrintHelper->NeedsRegionSelection()) {
        m_rcPrintRegion = m_pPrintHelper->m_region;
        if (IsQPF()) {
            m_rcPrintRegion.x1 *= 100;
            m_rcPrintRegion.y1 *= 100;
            m_rcPrintRegion.x2 *= 100;
            m_rcPrintRegion.y2 *= 100;
        }
        ChangingMode();
        unsetCursor();
        SetMouseMode(4);
        if (m_pActions)
            m_pActions->SetMainActionChecked();
        update();
        return;
    }
    StartPrinting();
}

void DocViewBase::SetPrintRegion(bool bFinish)
{
    const QPoint pos = m_ptMousePosEnd - QPoint(m_iXShift, m_iYShift);
    double x = 0, y = 0;
    if (!GetVadThread()->ConvertDeviceToPage(GetWinID(), m_currentPage, pos.x(), pos.y(), &x, &y, IsCropped()))
        return;
    const double w = std::abs(m_rcPrintRegion.x2 - m_rcPrintRegion.x1);
    const double h = std::abs(m_rcPrintRegion.y2 - m_rcPrintRegion.y1);
    PointF second;
    switch (GetFlipAngle()) {
    case 90:
        second = PointF(x - w, y - h);
        break;
    case 180:
        second = PointF(x - w, y + h);
        break;
    case 270:
        second = PointF(x + w, y + h);
        break;
    default:
        // Kit pages count y upwards, spool pages downwards.
        second = IsQPF() ? PointF(x + w, y + h) : PointF(x + w, y - h);
        break;
    }
    m_rcPrintRegion = RectF(PointF(x, y), second);
    if (!bFinish) {
        update();
        return;
    }
    const int answer = QMessageBox::question(this, tr("Print"), tr("Print selected region ?"),
                                             QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    switch (answer) {
    case QMessageBox::Yes:
        if (!m_pPrintHelper)
            return;
        m_pPrintHelper->SetPrintRegion(m_rcPrintRegion);
        SetMouseMode(0);
        update();
        StartPrinting();
        break;
    case QMessageBox::No:
        update();
        break;
    case QMessageBox::Cancel:
        ResetPrinting(false);
        break;
    default:
        break;
    }
}

void DocViewBase::DrawPrintRegion(QPainter &painter)
{
    if (m_eMouseMode != 4)
        return;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    VadThread *thread = GetVadThread();
    if (!thread->ConvertPageToDevice(GetWinID(), m_currentPage, m_rcPrintRegion.x1, m_rcPrintRegion.y1, &x1, &y1,
                                     IsCropped(), false)
        || !thread->ConvertPageToDevice(GetWinID(), m_currentPage, m_rcPrintRegion.x2, m_rcPrintRegion.y2, &x2, &y2,
                                        IsCropped(), false))
        return;
    painter.setPen(QPen(QBrush(Qt::red), 3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized().translated(m_iXShift, m_iYShift));
}

void DocViewBase::StartPrinting()
{
    m_bPaintEnabled = false;
    m_bShowProgress = false;
    if (m_pPrintHelper)
        m_pPrintHelper->StartPrinting();
}

void DocViewBase::PrintFinished(QString strMessage)
{
    const bool reload = m_pPrintHelper && m_pPrintHelper->m_reload;
    ShowStatusBarMessage(strMessage);
    if (!m_bPrintAfterLoad)
        ResetPrinting(false);
    update();
    if (reload) {
        m_bClearStatusOnLoad = false;
        LoadPages();
    }
}

void DocViewBase::PrintFailed(QString strMessage)
{
    if (WaitCursorShown())
        QApplication::restoreOverrideCursor();
    ShowStatusBarMessage(tr("Printing failed!"));
    QMessageBox::critical(this, tr("Print error"), strMessage);
    update();
}
