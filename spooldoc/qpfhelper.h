#pragma once

#include "nolu_qpf_global.h"

#include <QImage>
#include <QMap>
#include <QString>

#include <cstdint>
#include <memory>

class CSpool;
class QColor;
class QPixmap;
class QRect;

// One spool page document as the rendering thread needs it: pages numbered from 1, coordinates as
// doubles, results as bools, texts as Qt strings. All pages are stacked into one tall document, so
// a page's coordinates are offset by the heights of the pages above it.
// The window arguments select nothing: an offscreen image at the screen's resolution is the
// reference device for laying out text, so the helper never needs a widget.
class NOLU_QPF_EXPORT QpfHelper
{
public:
    QpfHelper();
    ~QpfHelper();
    QpfHelper(const QpfHelper &) = delete;
    QpfHelper &operator=(const QpfHelper &) = delete;

    bool LoadFile(const QString &path, const QColor &background);
    long PagesCount();
    bool LoadPageSize(double &width, double &height, int page);
    bool GetMedia(int page, double &width, double &height);
    bool GetContentBox(int page, double *left, double *top, double *right, double *bottom);
    long GetPageTop();

    bool GetCurrentPage(long *page);
    bool SetCurrentPage(int page);
    bool GetScale(double &scale);
    bool SetScale(double scale);
    bool Transform(double *x, double *y);
    void ReTransform(double *x, double *y);

    // Lays the page out on the reference device when asked, then appends the page's strings to text;
    // offsets maps the text position of each string's first character to the string's index.
    bool GetPageText(int page, bool layOut, bool read, QMap<int, int> &offsets, QString &text, int window);

    void SelectDoc(int page, double left, double top, double right, double bottom, int flags,
                   unsigned int backgroundColor, unsigned int textColor);
    bool ClearSelection(int page);
    void GetSelectTextBounds(int page, double &left, double &top, double &right, double &bottom);
    QString GetSelectTextUnicode(int page);
    bool GetStringRect(double &left, double &top, double &right, double &bottom, int firstChar, int firstString,
                       int lastChar, int lastString, int page);

    void DrawPixmap(QPixmap &pixmap, const QRect &device, int window, int viewWidth, bool printMode);
    // printer is the QPainter of the printer, carried as a pointer-sized integer.
    void PrintRect(intptr_t printer, double sourceLeft, double sourceTop, double sourceRight, double sourceBottom,
                   double targetLeft, double targetTop, double targetRight, double targetBottom, bool printMode);

    // A QRgb value (0xAARRGGBB) as the spool library's colour (0x00BBGGRR).
    static unsigned long ToSpoolColor(unsigned int rgb);

protected:
    long GetPageTop(int page);

private:
    // Brings the vertical bounds of a text rectangle into order, moves the top down by a tenth of the
    // height and shifts both to the page's place in the stacked document.
    void FinishTextBounds(int page, double &top, double &bottom);

    std::unique_ptr<CSpool> m_spool;
    QImage m_reference; // made on the first lay-out
};
