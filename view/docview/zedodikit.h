#pragma once

#include "zedodi.h"

// The kit functions the rendering thread calls, as one table. The thread calls the kit only through
// it, so a test can put a recording or withholding wrapper in front of single functions while pixels
// and text still come from the real kit.
struct ZedodiKit
{
    decltype(&::vgInit) vgInit = &::vgInit;
    decltype(&::vgCleanup) vgCleanup = &::vgCleanup;
    decltype(&::vgEnableDebugBreak) vgEnableDebugBreak = &::vgEnableDebugBreak;
    decltype(&::vgAddFontPathW) vgAddFontPathW = &::vgAddFontPathW;
    decltype(&::vgSetDocumentW) vgSetDocumentW = &::vgSetDocumentW;
    decltype(&::vgGetPageCount) vgGetPageCount = &::vgGetPageCount;
    decltype(&::vgSetPageManage) vgSetPageManage = &::vgSetPageManage;
    decltype(&::vgProcessPage) vgProcessPage = &::vgProcessPage;
    decltype(&::vgRuntime) vgRuntime = &::vgRuntime;
    decltype(&::vgStopInterpreter) vgStopInterpreter = &::vgStopInterpreter;
    decltype(&::vgSetProgressHandler) vgSetProgressHandler = &::vgSetProgressHandler;
    decltype(&::vgSetStateHandler) vgSetStateHandler = &::vgSetStateHandler;
    decltype(&::vgSetErrorHandler) vgSetErrorHandler = &::vgSetErrorHandler;
    decltype(&::vgSetPaintHandler) vgSetPaintHandler = &::vgSetPaintHandler;
    decltype(&::vgAddWindow) vgAddWindow = &::vgAddWindow;
    decltype(&::vgRemoveWindow) vgRemoveWindow = &::vgRemoveWindow;
    decltype(&::vgSetTilingMargin) vgSetTilingMargin = &::vgSetTilingMargin;
    decltype(&::vgSetAntialiasing) vgSetAntialiasing = &::vgSetAntialiasing;
    decltype(&::vgSetBorder) vgSetBorder = &::vgSetBorder;
    decltype(&::vgSetViewport) vgSetViewport = &::vgSetViewport;
    decltype(&::vgPaint) vgPaint = &::vgPaint;
    decltype(&::vgStopPainting) vgStopPainting = &::vgStopPainting;
    decltype(&::vgGetTiles) vgGetTiles = &::vgGetTiles;
    decltype(&::vgSetTileSize) vgSetTileSize = &::vgSetTileSize;
    decltype(&::vgSetPaintmarkCount) vgSetPaintmarkCount = &::vgSetPaintmarkCount;
    decltype(&::vgSetPageTransparencyColor) vgSetPageTransparencyColor = &::vgSetPageTransparencyColor;
    decltype(&::vgInvalidate) vgInvalidate = &::vgInvalidate;
    decltype(&::vgGetMedia) vgGetMedia = &::vgGetMedia;
    decltype(&::vgSetMedia) vgSetMedia = &::vgSetMedia;
    decltype(&::vgGetScale) vgGetScale = &::vgGetScale;
    decltype(&::vgSetScale) vgSetScale = &::vgSetScale;
    decltype(&::vgSetResolution) vgSetResolution = &::vgSetResolution;
    decltype(&::vgScalePageToWindowSize) vgScalePageToWindowSize = &::vgScalePageToWindowSize;
    decltype(&::vgGetDeviceMediaSize) vgGetDeviceMediaSize = &::vgGetDeviceMediaSize;
    decltype(&::vgGetContentBox) vgGetContentBox = &::vgGetContentBox;
    decltype(&::vgFlipPage) vgFlipPage = &::vgFlipPage;
    decltype(&::vgSetContentOffset) vgSetContentOffset = &::vgSetContentOffset;
    decltype(&::vgDeviceToPageCoords) vgDeviceToPageCoords = &::vgDeviceToPageCoords;
    decltype(&::vgPageToDeviceCoords) vgPageToDeviceCoords = &::vgPageToDeviceCoords;
    decltype(&::vgGetSnapPoint) vgGetSnapPoint = &::vgGetSnapPoint;
    decltype(&::vgGetPageInfoW) vgGetPageInfoW = &::vgGetPageInfoW;
    decltype(&::vgGetTextUnicode) vgGetTextUnicode = &::vgGetTextUnicode;
    decltype(&::vgSetLayerVisibility) vgSetLayerVisibility = &::vgSetLayerVisibility;
    decltype(&::vgBeginSelect) vgBeginSelect = &::vgBeginSelect;
    decltype(&::vgEndSelect) vgEndSelect = &::vgEndSelect;
    decltype(&::vgSelectDev) vgSelectDev = &::vgSelectDev;
    decltype(&::vgSelectDoc) vgSelectDoc = &::vgSelectDoc;
    decltype(&::vgClearSelection) vgClearSelection = &::vgClearSelection;
    decltype(&::vgInvalidateSelection) vgInvalidateSelection = &::vgInvalidateSelection;
    decltype(&::vgGetSelectTextUnicode) vgGetSelectTextUnicode = &::vgGetSelectTextUnicode;
    decltype(&::vgGetPageImageCount) vgGetPageImageCount = &::vgGetPageImageCount;
    decltype(&::vgGetImageBox) vgGetImageBox = &::vgGetImageBox;
    decltype(&::vgCreatePrinter) vgCreatePrinter = &::vgCreatePrinter;
    decltype(&::vgRemovePrinter) vgRemovePrinter = &::vgRemovePrinter;
    decltype(&::vgCancelPrinting) vgCancelPrinting = &::vgCancelPrinting;
    decltype(&::vgPrintRect) vgPrintRect = &::vgPrintRect;
    decltype(&::vgCreateWriterW) vgCreateWriterW = &::vgCreateWriterW;
    decltype(&::vgRemoveWriter) vgRemoveWriter = &::vgRemoveWriter;
    decltype(&::vgCancelWriting) vgCancelWriting = &::vgCancelWriting;
    decltype(&::vgWritePageRaster) vgWritePageRaster = &::vgWritePageRaster;
    decltype(&::vgGetDocumentInfoW) vgGetDocumentInfoW = &::vgGetDocumentInfoW;
    decltype(&::vgGetEmbeddedListW) vgGetEmbeddedListW = &::vgGetEmbeddedListW;
    decltype(&::vgSetEmbeddedDocumentW) vgSetEmbeddedDocumentW = &::vgSetEmbeddedDocumentW;
    decltype(&::vgPclMediaW) vgPclMediaW = &::vgPclMediaW;
};
