#pragma once

/*
 * zedodi: the document rendering kit behind a plain C interface.
 *
 * Model shared by every function
 * ------------------------------
 * Results      -1 on failure, otherwise 0, except: vgGetEmbeddedListW (above 0 when the document has
 *              attachments; with a buffer, non-zero on success), vgRuntime (milliseconds) and
 *              vgScalePageTo* (0 on success).
 * Two calls    Answers of variable length come in two calls: with a null buffer *len receives the needed
 *              length; with a buffer *len is the buffer's capacity and is never written past. When the
 *              capacity is too small the call fails and *len holds the needed length again.
 *              vgGetTextUnicode in narrow mode counts in VAD_WCHAR units and asks for enough room for the
 *              UTF-8 bytes plus a terminating zero. In wide mode the length is the number of UTF-16
 *              units of the text; a terminating zero is added only when the capacity leaves room for it.
 *              vgGetPageInfoW counts the characters without a terminator (likewise added when there is
 *              room). vgGetTiles counts bytes, including the terminating zero.
 * Handles      An instance is a small positive number (never a pointer); a handle that was never issued
 *              or was released by vgCleanup makes every call fail with -1.
 * Doc types    0 PS/EPS, 1 PDF, 3 plotter and anything else, 5 JPG, 6 TIF, 7 PNG, 8 BMP, 12 GIF. A picture
 *              type must match the file's leading bytes, or vgSetDocumentW fails. Type 3 looks at the
 *              content: a TIFF opens as type 6, PostScript (also behind a PJL header entering it) as
 *              type 0, HP-GL and HP-GL/2 (also inside PCL, whose commands and raster rows are skipped
 *              and not drawn) as a plot; PCL pages and anything else fail after an error text.
 * PostScript   Page count and sizes (EPS: its bounding box) are known when vgSetDocumentW returns. A
 *              ghostscript child (safe mode; it writes only into the private cache folder, which
 *              vgInitCacheW makes and vgSetDocumentW makes when there is none) converts the document to
 *              PDF in the background; the pages then render, search and select like PDF pages, in the
 *              media reported at open. Until then vgProcessPage and painting wait for it, with progress.
 *              vgStopInterpreter and vgCleanup kill the child; the page still ends with state 4, and
 *              the next page wanted starts the conversion again. A conversion that fails or runs out of
 *              time (setting "zedodi/postScriptTimeoutSeconds", 300) leaves pages drawn one at a time by
 *              a ghostscript child, without text.
 *              vgAddFontPathW keeps the folder as the conversion's font path.
 * TIFF         Every page of the file. Large pages are read only where shown, views below half their
 *              resolution from reduced levels built in the cache folder on first need; decoded pixels
 *              of one instance stay within a bound (setting "zedodi/tiffMemoryMegabytes", 256).
 * Plots        Plotter units are 0.025 mm. The media is the plot size (PS) or the bounds of the
 *              drawing, the content box the bounds of the drawing; pen widths are millimetres at every
 *              zoom. Labels are the page text, one character box per character cell. The plot's
 *              rotation (RO) is drawn and the drawn page reported as the media, so vgPclMediaW and
 *              vgPclMediaRotation answer rotated 0 and angle 0 for every plot, -1 for anything else.
 * Pages        Numbered from 1. Page units are millimetres with the origin at the page's lower-left
 *              corner and y growing upwards. VAD_MEDIA holds a page's width and height.
 * Windows      Identified by an int chosen by the caller; printers share the same id space. Each window
 *              has a resolution (96 dpi), a scale (1, 1), a rotation (0, 90, 180 or 270 degrees,
 *              clockwise), borders in pixels, per-page media overrides and content offsets, a viewport,
 *              a nominal size, a tile size, tiling margins, an antialiasing level and a paint handler.
 * Device space The pages of a window are stacked from top to bottom, left-aligned at x 0, each as high as
 *              vgGetDeviceMediaSize (mode 1) reports (its borders included). The anchor page (the last
 *              page given to vgProcessPage, page 1 before any) starts at device y 0; earlier pages have
 *              negative y. A page's content lies inside its borders. Device size of a page axis:
 *              floor(mm * dpi / 25.4 * scale + 1e-6) plus the borders.
 *              Everything exchanged with the caller is relative to the viewport's top-left corner: the
 *              rectangles of state-3 tiles, the rectangle given to vgPaint, the device rectangles of
 *              vgGetDeviceMediaSize and vgGetTiles, and the device points of the coordinate conversions.
 *              vgSetViewport with multiPage 1 shows every page of the stack; with 0 only the anchor page
 *              is drawn and the rest is transparency colour (coordinates still follow the stack).
 * Tiles        The tile grid is anchored at device (0, 0). vgPaint always works asynchronously: it
 *              delivers through the paint handler every tile that touches the rectangle (plus the tiling
 *              margin in tiles) and was not yet delivered in the window's current generation, then
 *              state 2. Requests of a window are served in order; after vgStopPainting returns, no tile
 *              of an earlier request arrives and the next vgPaint delivers what was left out. Pixels are 32-bit
 *              non-premultiplied ARGB (0xAARRGGBB as a native uint32), rows without padding; a tile id
 *              is stable for (generation, row, column). The generation moves on with every setter that
 *              changes pixels (scale, fit, rotation, borders, media, content offset, tile size,
 *              resolution, antialiasing, transparency colour, vgInvalidate, vgProcessPage with
 *              invalidation or with a new anchor page), even when the value does not change.
 * Regions      The kit keeps the rendered regions of a window's current generation (vgSetTileCache sets
 *              how many, 32 by default; 0 keeps none), so that tiles cut from them later cost no render.
 * User data    The user pointer of a handler comes back as the callback's third argument. For painting
 *              it is captured when vgPaint is called, not when a tile is delivered.
 * Threads      Calls may come from any thread. The kit processes pages and renders tiles on threads of
 *              its own; the callbacks run there, never while the kit holds a lock that a call needs.
 *              vgCleanup and vgStopPainting cancel and wait for outstanding work; no callback starts
 *              after vgCleanup has returned (do not call either from inside a callback).
 * Processing   vgProcessPage makes the page the anchor page, starts reading its text in the background
 *              and returns; every call ends with exactly one state 4 through the state handler, also when
 *              vgStopInterpreter ends it early. When vgStopInterpreter returns, every page started before
 *              it has sent its state 4.
 * Errors       Reported through the error handler as Latin-1 text in the eighth argument; a locked PDF
 *              reports "invalid password" before vgSetDocumentW fails; a failed allocation reports
 *              "Not enough memory!". A file declared as type 0 that is not PostScript fails with
 *              "the file is not PostScript".
 *              Layers are read when page info is first asked for; a document whose layers cannot
 *              be read reports "the layers of the document cannot be read" and lists none.
 * Text         Narrow text (UTF-8) holds one line per non-space character, "hhhh x1 y1 x2 y2 0": the
 *              UTF-16 code as four hexadecimal digits and the character box (left, bottom, right, top) in
 *              millimetres, y up. Wide text is the plain text, in which the n-th non-space character
 *              belongs to the n-th line of the narrow text. A character counts when at least the given
 *              fraction of its box lies in the requested area.
 * Tile list    vgGetTiles: a first line "1" when the window was invalidated since the last list, else
 *              "0"; then one line per delivered tile of the current generation:
 *              "name id flag colour page x left top right bottom" (single spaces; colour AARRGGBB in
 *              hexadecimal; inclusive pixels relative to the viewport).
 * Page info    vgGetPageInfoW: lines separated by "\n": "Media: w h" (millimetres), then one line
 *              "Layer: id visible parent name" per optional content layer (ids from 1, parent 0 for
 *              top-level layers). vgSetLayerVisibility (page, id) switches a layer; ids are the same on
 *              every page, and a switch moves every window's generation on.
 * Selection    Kept per window and page; vgSelectDev takes the page under its first corner, vgSelectDoc
 *              a page and page units. Mode 2 takes the characters in reading order between the ones
 *              nearest to the two points, any other mode those whose centre lies inside the rectangle.
 *              A new selection on a page replaces the page's old one; vgClearSelection clears one page.
 *              The selection shows in overlay tiles (state 4) sent after the base tile they belong to,
 *              with that tile's id and a rectangle relative to it (the whole tile): transparent except
 *              for the selected characters, filled with the first colour and outlined with the second.
 *              A selection change sends the overlays of the delivered tiles it touches, then state 2;
 *              vgInvalidateSelection sends them again. vgGetSelectTextUnicode answers like
 *              vgGetTextUnicode over the selected characters, page after page. vgBeginSelect and
 *              vgEndSelect bracket an interactive selection and answer whether the window can select.
 * Information  vgGetDocumentInfoW: lines separated by "\n": "Title: ", "Author: ", "Subject: ",
 *              "Keywords: ", "Creator: ", "Producer: ", "Created: ", "Modified: " (dates in ISO 8601),
 *              "Pages: ", "File size: " (bytes), each followed by its value (empty when unknown), then
 *              one line per outline entry: "Bookmark: id parent 0 page 0 0 y 0 0 0 title" (ids from 1 in
 *              document order, parent 0 at the top level, y in millimetres from the page's lower edge).
 * Attachments  vgGetEmbeddedListW opens the file itself and lists the attachment names as the document
 *              gives them, one a line; it answers their number (0: none), -1 for an unreadable file.
 *              vgSetEmbeddedDocumentW writes the attachment of that exact name into the folder under the
 *              same name, which must be a bare file name (no separator, not ".", ".." or empty) whose
 *              target lies inside the folder; it writes through a temporary file there and never replaces
 *              an existing file. It answers -1 for a refused name, an unknown attachment or an existing
 *              target, and writes the reason to the message log.
 * Printers     Share the window ids. vgPrintRect renders an area of the anchor page (page units) into a
 *              target area given in paper millimetres from the paper's lower-left corner; dc is a
 *              QPainter* active on the printer. It renders at the printer's resolution in horizontal
 *              bands of bounded size; vgCancelPrinting, from any thread, ends it between bands with -1.
 * Writers      vgCreateWriterW (path, type 6 TIFF, 7 PNG or 5 JPEG) for a path in an existing folder;
 *              vgWritePageRaster (page, dpi, area in page units; an empty area is the whole page) writes
 *              the file with the resolution recorded, through a temporary file, never replacing one.
 *              TIFF is streamed in bands; PNG and JPEG are composed whole (up to 1 GB). vgCancelWriting
 *              ends it between bands with -1 and leaves nothing behind.
 * Scan review  vgInitCacheW is vgInit with a private cache folder (mode 0700) made inside the given folder
 *              (the user's cache location when the path is empty or no folder, such as the document's
 *              own path), removed by vgCleanup. vgSetMediaEx and vgShiftPageContent
 *              set media and content offset of a page for every window; vgSetRenderingHint keeps its hint.
 * Snap point   vgGetSnapPoint (window, x, y on the anchor page): the nearest dark pixel within 3 mm in a
 *              100 dpi render, else the point itself; for a plot the nearest vertex within 3 mm.
 */

#include "zedodi_global.h"

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef intptr_t VAD_HANDLE;
typedef int VAD_DOCTYPE;
typedef int VAD_SCALE_MODE;
typedef int VAD_PAINTING;
typedef uint16_t VAD_WCHAR;

enum {
    VAD_DOC_PS = 0,
    VAD_DOC_PDF = 1,
    VAD_DOC_PLOTTER = 3,
    VAD_DOC_JPG = 5,
    VAD_DOC_TIF = 6,
    VAD_DOC_PNG = 7,
    VAD_DOC_BMP = 8,
    VAD_DOC_GIF = 12
};

enum {
    VAD_PAINT_DONE = 2,    /* all tiles of a paint request delivered */
    VAD_PAINT_TILE = 3,    /* a tile of the page image */
    VAD_PAINT_OVERLAY = 4  /* a tile of the selection overlay, relative to its base tile */
};

enum {
    VAD_STATE_PAGE_DONE = 4
};

enum {
    VAD_SCALE_CURRENT = 1,   /* at the window's current scale */
    VAD_SCALE_WIDTH = 3,     /* page width fitted to the window width */
    VAD_SCALE_WINDOW = 4     /* whole page fitted into the window */
};

typedef struct VAD_MEDIA
{
    int32_t version;
    int32_t flags;
    double width;   /* millimetres */
    double height;  /* millimetres */
    unsigned char reserved[528];
} VAD_MEDIA;

typedef void (*VAD_PROGRESS_HANDLER)(VAD_HANDLE inst, int window, void *user, int percent);
typedef void (*VAD_STATE_HANDLER)(VAD_HANDLE inst, int window, void *user, int state);
typedef void (*VAD_ERROR_HANDLER)(VAD_HANDLE inst, int window, void *user, int code, int a, int b, int c,
                                  const char *text);
typedef void (*VAD_PAINT_HANDLER)(VAD_HANDLE inst, int window, void *user, VAD_PAINTING state, int left,
                                  int top, int right, int bottom, int tileId, const unsigned char *bits);

/* Instances and documents */
ZEDODI_EXPORT int vgInit(VAD_HANDLE *inst, VAD_DOCTYPE type);
ZEDODI_EXPORT int vgInitCacheW(VAD_HANDLE *inst, VAD_DOCTYPE type, const VAD_WCHAR *path);
ZEDODI_EXPORT int vgCleanup(VAD_HANDLE inst);
ZEDODI_EXPORT int vgEnableDebugBreak(VAD_HANDLE inst, int mode);
ZEDODI_EXPORT int vgAddFontPathW(VAD_HANDLE inst, const VAD_WCHAR *folder);
ZEDODI_EXPORT int vgSetDocumentW(VAD_HANDLE inst, const VAD_WCHAR *path);
ZEDODI_EXPORT int vgGetPageCount(VAD_HANDLE inst, int *count);
ZEDODI_EXPORT int vgSetPageManage(VAD_HANDLE inst, int keep, int drop);
ZEDODI_EXPORT int vgProcessPage(VAD_HANDLE inst, int page, int invalidate);
ZEDODI_EXPORT int vgRuntime(VAD_HANDLE inst);
ZEDODI_EXPORT int vgStopInterpreter(VAD_HANDLE inst);

/* Handlers */
ZEDODI_EXPORT int vgSetProgressHandler(VAD_HANDLE inst, int window, void *user, int mode,
                                       VAD_PROGRESS_HANDLER handler);
ZEDODI_EXPORT int vgSetStateHandler(VAD_HANDLE inst, int window, void *user, VAD_STATE_HANDLER handler);
ZEDODI_EXPORT int vgSetErrorHandler(VAD_HANDLE inst, int window, void *user, VAD_ERROR_HANDLER handler);
ZEDODI_EXPORT int vgSetPaintHandler(VAD_HANDLE inst, int window, void *user, VAD_PAINT_HANDLER handler);

/* Windows */
ZEDODI_EXPORT int vgAddWindow(VAD_HANDLE inst, int window, int width, int height, int flags);
ZEDODI_EXPORT int vgRemoveWindow(VAD_HANDLE inst, int window);
ZEDODI_EXPORT int vgSetTilingMargin(VAD_HANDLE inst, int window, int x, int y);
ZEDODI_EXPORT int vgSetAntialiasing(VAD_HANDLE inst, int window, int level, int a, int b);
ZEDODI_EXPORT int vgSetBorder(VAD_HANDLE inst, int window, int left, int top, int right, int bottom);
ZEDODI_EXPORT int vgSetViewport(VAD_HANDLE inst, int window, int multiPage, int left, int top, int right,
                                int bottom, int flags);
ZEDODI_EXPORT int vgPaint(VAD_HANDLE inst, int window, int left, int top, int right, int bottom, int async,
                          int mode, int flags);
ZEDODI_EXPORT int vgStopPainting(VAD_HANDLE inst, int window);
ZEDODI_EXPORT int vgGetTiles(VAD_HANDLE inst, int window, int *len, char *buffer);
ZEDODI_EXPORT int vgSetTileSize(VAD_HANDLE inst, int window, int width, int height);
ZEDODI_EXPORT int vgSetPaintmarkCount(VAD_HANDLE inst, int window, int count);
ZEDODI_EXPORT int vgSetPageTransparencyColor(VAD_HANDLE inst, unsigned int rgb);
ZEDODI_EXPORT int vgInvalidate(VAD_HANDLE inst, int window);
ZEDODI_EXPORT int vgSetTileCache(VAD_HANDLE inst, int window, int count);
ZEDODI_EXPORT int vgSetRenderingHint(VAD_HANDLE inst, int window, int hint);

/* Geometry */
ZEDODI_EXPORT int vgGetMedia(VAD_HANDLE inst, int window, int page, VAD_MEDIA *media, int a, int b);
ZEDODI_EXPORT int vgSetMedia(VAD_HANDLE inst, int window, int page, const VAD_MEDIA *media, int a, int b);
ZEDODI_EXPORT int vgSetMediaEx(VAD_HANDLE inst, int page, const VAD_MEDIA *media, int a, int b);
ZEDODI_EXPORT int vgGetScale(VAD_HANDLE inst, int window, double *sx, double *sy);
ZEDODI_EXPORT int vgSetScale(VAD_HANDLE inst, int window, double sx, double sy);
ZEDODI_EXPORT int vgSetResolution(VAD_HANDLE inst, int window, double dpiX, double dpiY);
ZEDODI_EXPORT int vgScalePageToWindowSize(VAD_HANDLE inst, int window, int width, int height, int page);
ZEDODI_EXPORT int vgScalePageToWindowWidth(VAD_HANDLE inst, int window, int width, int height, int page);
ZEDODI_EXPORT int vgScalePageToOriginalSize(VAD_HANDLE inst, int window);
ZEDODI_EXPORT int vgGetDeviceMediaSize(VAD_HANDLE inst, int window, int page, VAD_SCALE_MODE mode, int *width,
                                       int *height, int *left, int *top, int *right, int *bottom);
ZEDODI_EXPORT int vgGetContentBox(VAD_HANDLE inst, int page, double *x1, double *y1, double *x2, double *y2);
ZEDODI_EXPORT int vgFlipPage(VAD_HANDLE inst, int window, int angle);
ZEDODI_EXPORT int vgSetContentOffset(VAD_HANDLE inst, int window, int page, double x, double y);
ZEDODI_EXPORT int vgShiftPageContent(VAD_HANDLE inst, int page, double x, double y);
ZEDODI_EXPORT int vgDeviceToPageCoords(VAD_HANDLE inst, int window, int page, int dx, int dy, double *px,
                                       double *py);
ZEDODI_EXPORT int vgPageToDeviceCoords(VAD_HANDLE inst, int window, int page, double px, double py, int *dx,
                                       int *dy);
ZEDODI_EXPORT int vgGetSnapPoint(VAD_HANDLE inst, int window, int flags, double *sx, double *sy, double x,
                                 double y);

/* Page information and text */
ZEDODI_EXPORT int vgGetPageInfoW(VAD_HANDLE inst, int page, int *len, VAD_WCHAR *buffer);
ZEDODI_EXPORT int vgGetTextUnicode(VAD_HANDLE inst, int page, int *len, VAD_WCHAR *buffer, int flags,
                                   double fraction, double x1, double y1, double x2, double y2, int narrow);
ZEDODI_EXPORT int vgSetLayerVisibility(VAD_HANDLE inst, int page, int layer, int visible);
ZEDODI_EXPORT int vgGetDocumentInfoW(VAD_HANDLE inst, int *len, VAD_WCHAR *buffer);
ZEDODI_EXPORT int vgGetEmbeddedListW(const VAD_WCHAR *path, int *len, VAD_WCHAR *buffer);
ZEDODI_EXPORT int vgSetEmbeddedDocumentW(const VAD_WCHAR *document, const VAD_WCHAR *folder,
                                         const VAD_WCHAR *name);
ZEDODI_EXPORT int vgPclMediaW(const VAD_WCHAR *path, int *rotated, int *angle);
ZEDODI_EXPORT int vgPclMediaRotation(VAD_HANDLE inst, int *rotated, int *angle);
ZEDODI_EXPORT int vgGetPageImageCount(VAD_HANDLE inst, int page, int *count);
ZEDODI_EXPORT int vgGetImageBox(VAD_HANDLE inst, int page, double *x1, double *y1, double *x2, double *y2,
                                int index);

/* Selection */
ZEDODI_EXPORT int vgBeginSelect(VAD_HANDLE inst, int window);
ZEDODI_EXPORT int vgEndSelect(VAD_HANDLE inst, int window);
ZEDODI_EXPORT int vgSelectDev(VAD_HANDLE inst, int window, int x1, int y1, int x2, int y2, int mode,
                              unsigned int fill, unsigned int text);
ZEDODI_EXPORT int vgSelectDoc(VAD_HANDLE inst, int window, int page, double x1, double y1, double x2, double y2,
                              int mode, unsigned int fill, unsigned int text);
ZEDODI_EXPORT int vgClearSelection(VAD_HANDLE inst, int window, int page);
ZEDODI_EXPORT int vgInvalidateSelection(VAD_HANDLE inst, int window);
ZEDODI_EXPORT int vgGetSelectTextUnicode(VAD_HANDLE inst, int window, int *len, VAD_WCHAR *buffer, int flags,
                                         double fraction, int narrow);

/* Printing and raster output */
ZEDODI_EXPORT int vgCreatePrinter(VAD_HANDLE inst, int printer);
ZEDODI_EXPORT int vgRemovePrinter(VAD_HANDLE inst, int printer);
ZEDODI_EXPORT int vgCancelPrinting(VAD_HANDLE inst, int printer);
ZEDODI_EXPORT int vgPrintRect(VAD_HANDLE inst, int printer, intptr_t dc, double sx1, double sy1, double sx2,
                              double sy2, double tx1, double ty1, double tx2, double ty2, int a, int b, int c,
                              int d, int e, unsigned int flags);
ZEDODI_EXPORT int vgCreateWriterW(VAD_HANDLE inst, int writer, const VAD_WCHAR *path, VAD_DOCTYPE type);
ZEDODI_EXPORT int vgRemoveWriter(VAD_HANDLE inst, int writer);
ZEDODI_EXPORT int vgCancelWriting(VAD_HANDLE inst, int writer);
ZEDODI_EXPORT int vgWritePageRaster(VAD_HANDLE inst, int writer, int page, int a, int flag, int b, int c, int d,
                                    double dpi, double x1, double y1, double x2, double y2, int e, int f,
                                    unsigned int flags);

#ifdef __cplusplus
}

static_assert(sizeof(VAD_MEDIA) == 552, "VAD_MEDIA is a 552-byte record");
static_assert(offsetof(VAD_MEDIA, width) == 8, "VAD_MEDIA width lies at byte 8");
static_assert(offsetof(VAD_MEDIA, height) == 16, "VAD_MEDIA height lies at byte 16");
#endif
