#pragma once

#include "rectf.h"
#include "showobjectsinfo.h"

#include <QFont>
#include <QString>

// The record of one print job: the dialog fills it, the preview and the print thread read it.
// Lengths meant for the printer are device units (printer dots); page values are page coordinates.
struct PrintInfo
{
    PrintInfo() = default;
    Q_DISABLE_COPY(PrintInfo)

    bool bAutoRotate = false;
    bool bCrop = false;
    bool bHeader = false;
    bool bFooter = false;
    bool bDocument = true;
    ShowObjectsInfo showObjects;
    // 1 current region, 2 fit to paper, 3 to scale or enlarged/reduced, 4 original size.
    int iMode = 2;
    double dScaleFactor = 1.0;
    int iFromPage = 1;
    int iToPage = 1;
    double dDocWidth = 0;
    double dDocHeight = 0;
    double dRegionWidth = 0;
    double dRegionHeight = 0;
    double dRegionLeft = 0;
    double dRegionTop = 0;
    double dPaperHeight = 0;
    double dPaperWidth = 0;
    double dPhysicalWidth = 0;
    double dPhysicalHeight = 0;
    double dPrintableHeight = 0;
    double dPrintableWidth = 0;
    RectF region;
    RectF requestedRegion;
    double dDpiX = 1.0;
    double dDpiY = 1.0;
    double dPageHeight = 0;
    double dPageWidth = 0;
    double dMarginLeft = 0;
    double dMarginRight = 0;
    double dMarginTop = 0;
    double dMarginBottom = 0;
    double dHeaderHeight = 0;
    double dFooterHeight = 0;
    double dHeaderDistance = 0;
    double dFooterDistance = 0;
    double dOffsetX = 0;
    double dOffsetY = 0;
    QString headerText;
    QFont headerFont;
    // Qt alignment flags: 1 left, 2 right, 4 centred.
    int iHeaderAlignment = 0;
    QString footerText;
    QFont footerFont;
    int iFooterAlignment = 0;
};
