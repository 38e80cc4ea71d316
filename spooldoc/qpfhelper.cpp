#include "qpfhelper.h"

#include "csplmark.h"
#include "csplpage.h"
#include "csplrect.h"
#include "csplstring.h"
#include "cspool.h"

#include <QColor>
#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <QRect>

#include <cmath>

namespace {

// The size of the offscreen device on which page text is laid out.
const int kReferenceSize = 1500;
// Page rectangle modes of the spool library.
const int kRectPage = 0;
const int kRectLayOut = 1;
const int kRectContent = 2;
// Selection flags of the views.
const int kSelectIntersect = 0x4;
const int kSelectUnderline = 0x10;

CSplRect MakeRect(double left, double top, double right, double bottom)
{
    return CSplRect(long(left), long(top), long(right), long(bottom));
}

// The string's ANSI text, read as Latin-1; empty for a string without characters.
QString StringText(CSplString &string)
{
    const long size = string.GetStringSize();
    if (size <= 0)
        return QString();
    QByteArray buffer(int(size) + 1, '\0');
    long length = size + 1;
    if (string.GetString(buffer.data(), &length) != 0)
        return QString();
    buffer[int(size)] = '\0';
    return QString::fromLatin1(buffer.constData());
}

// The string at index with its first mark; false when the string has no mark.
bool MarkedString(CSplPage &page, long index, CSplString &string, CSplMark &mark)
{
    return page.GetString(&string, index) == 0 && string.get_MarkCount(0) > 0 && string.GetMark(&mark, 0, 0) == 0;
}

} // namespace

QpfHelper::QpfHelper() : m_spool(std::make_unique<CSpool>()) {}

QpfHelper::~QpfHelper() = default;

unsigned long QpfHelper::ToSpoolColor(unsigned int rgb)
{
    return (unsigned long)(qRed(rgb)) | ((unsigned long)(qGreen(rgb)) << 8) | ((unsigned long)(qBlue(rgb)) << 16);
}

bool QpfHelper::LoadFile(const QString &path, const QColor &background)
{
    if (m_spool->ReadFmf(QFile::encodeName(path).constData()) != 0)
        return false;
    m_spool->SetInitColor(ToSpoolColor(background.rgba()));
    return true;
}

long QpfHelper::PagesCount()
{
    long count = 0;
    if (m_spool->get_Pages(&count) != 0 || count < 1)
        return 0;
    return count;
}

bool QpfHelper::LoadPageSize(double &width, double &height, int page)
{
    CSplPage splPage;
    CSplRect rect;
    if (m_spool->GetPage(page - 1, &splPage) != 0 || splPage.GetRect(&rect, kRectPage) != 0)
        return false;
    width = rect.GetRight() - rect.GetLeft();
    height = rect.GetBottom() - rect.GetTop();
    return true;
}

bool QpfHelper::GetMedia(int page, double &width, double &height)
{
    return LoadPageSize(width, height, page);
}

bool QpfHelper::GetContentBox(int page, double *left, double *top, double *right, double *bottom)
{
    CSplPage splPage;
    CSplRect rect;
    if (m_spool->GetPage(page - 1, &splPage) != 0 || splPage.GetRect(&rect, kRectContent) != 0)
        return false;
    if (left)
        *left = rect.GetLeft();
    if (top)
        *top = rect.GetTop();
    if (right)
        *right = rect.GetRight();
    if (bottom)
        *bottom = rect.GetBottom();
    return true;
}

long QpfHelper::GetPageTop(int page)
{
    long top = 0;
    for (long index = 0; index <= page - 2; ++index) {
        CSplPage splPage;
        CSplRect rect;
        if (m_spool->GetPage(index, &splPage) == 0 && splPage.GetRect(&rect, kRectPage) == 0)
            top += rect.GetBottom() - rect.GetTop();
    }
    return top;
}

long QpfHelper::GetPageTop()
{
    long index = 0;
    m_spool->get_CurrentPage(&index);
    return GetPageTop(int(index) + 1);
}

bool QpfHelper::GetCurrentPage(long *page)
{
    return m_spool->get_CurrentPage(page) == 0;
}

bool QpfHelper::SetCurrentPage(int page)
{
    return m_spool->put_CurrentPage(page - 1) == 0;
}

bool QpfHelper::GetScale(double &scale)
{
    return m_spool->GetScale(scale) == 0;
}

bool QpfHelper::SetScale(double scale)
{
    return m_spool->SetScale(scale) == 0;
}

bool QpfHelper::Transform(double *x, double *y)
{
    return m_spool->Transform(x, y) == 0;
}

void QpfHelper::ReTransform(double *x, double *y)
{
    m_spool->ReTransform(x, y);
}

bool QpfHelper::GetPageText(int page, bool layOut, bool read, QMap<int, int> &offsets, QString &text, int)
{
    CSplPage splPage;
    if (m_spool->GetPage(page - 1, &splPage) != 0)
        return false;
    if (layOut) {
        if (m_reference.isNull())
            m_reference = QImage(kReferenceSize, kReferenceSize, QImage::Format_RGB32);
        CSplRect source;
        splPage.GetRect(&source, kRectLayOut);
        CSplRect target(0, 0, 100, 100);
        QPainter painter(&m_reference);
        m_spool->Paint(&painter, &target, &source, 0, true);
    }
    if (read) {
        const long count = splPage.StringCount();
        for (long index = 0; index < count; ++index) {
            CSplString string;
            if (splPage.GetString(&string, index) != 0)
                continue;
            const QString part = StringText(string);
            if (part.isEmpty())
                continue;
            offsets[text.size()] = int(index);
            text += part;
        }
    }
    return true;
}

void QpfHelper::SelectDoc(int page, double left, double top, double right, double bottom, int flags,
                          unsigned int backgroundColor, unsigned int textColor)
{
    CSplPage splPage;
    if (m_spool->GetPage(page - 1, &splPage) != 0)
        return;
    CSplRect rect = MakeRect(left, top, right, bottom);
    CSplMark mark;
    mark.put_FlagTextColor(1);
    mark.put_TextColor(long(ToSpoolColor(textColor)));
    mark.put_FlagBackgroundColor(1);
    mark.put_BackgroundColor(long(ToSpoolColor(backgroundColor)));
    if (flags & kSelectUnderline)
        mark.put_FlagUnderline(1);
    splPage.MarkStrings(&rect, &mark, 0, (flags & kSelectIntersect) ? SplMarkRectIntersect : SplMarkRectFlow);
}

bool QpfHelper::ClearSelection(int page)
{
    CSplPage splPage;
    if (m_spool->GetPage(page - 1, &splPage) != 0)
        return false;
    return splPage.ResetMark(0) == 0;
}

QString QpfHelper::GetSelectTextUnicode(int page)
{
    QString result;
    if (page < 1 || page > PagesCount())
        return result;
    CSplPage splPage;
    m_spool->GetPage(page - 1, &splPage);
    CSplRect previous;
    const long count = splPage.StringCount();
    for (long index = 0; index < count; ++index) {
        CSplString string;
        CSplMark mark;
        if (!MarkedString(splPage, index, string, mark))
            continue;
        const QString text = StringText(string);
        CSplRect rect;
        string.GetRect(&rect);
        if (!result.isEmpty() && rect.GetTop() >= previous.GetBottom())
            result += QLatin1Char('\n');
        result += text.mid(int(mark.GetStart()), int(mark.GetLength()));
        previous = rect;
    }
    return result;
}

void QpfHelper::FinishTextBounds(int page, double &top, double &bottom)
{
    if (bottom < top)
        std::swap(top, bottom);
    top += std::abs(bottom - top) / 10;
    if (bottom < top)
        std::swap(top, bottom);
    const long pageTop = GetPageTop(page);
    top += pageTop;
    bottom += pageTop;
}

void QpfHelper::GetSelectTextBounds(int page, double &left, double &top, double &right, double &bottom)
{
    if (page < 1 || page > PagesCount())
        return;
    CSplPage splPage;
    m_spool->GetPage(page - 1, &splPage);
    bool first = true;
    const long count = splPage.StringCount();
    for (long index = 0; index < count; ++index) {
        CSplString string;
        CSplMark mark;
        if (!MarkedString(splPage, index, string, mark))
            continue;
        CSplRect rect;
        string.GetRect(&rect, int(mark.GetStart()), int(mark.GetEnd()));
        if (first) {
            left = rect.GetLeft();
            top = rect.GetTop();
            right = rect.GetRight();
            bottom = rect.GetBottom();
            left += std::abs(right - left) / 10;
            first = false;
        } else {
            right = rect.GetRight();
            bottom = rect.GetBottom();
            right -= std::abs(right - rect.GetLeft()) / 10;
        }
    }
    FinishTextBounds(page, top, bottom);
}

bool QpfHelper::GetStringRect(double &left, double &top, double &right, double &bottom, int firstChar,
                              int firstString, int lastChar, int lastString, int page)
{
    if (page < 1 || page > PagesCount())
        return false;
    CSplPage splPage;
    m_spool->GetPage(page - 1, &splPage);
    CSplString first;
    CSplString last;
    CSplRect firstRect;
    CSplRect lastRect;
    if (splPage.GetString(&first, firstString) == 0)
        first.GetRect(&firstRect, firstChar);
    if (splPage.GetString(&last, lastString) == 0)
        last.GetRect(&lastRect, lastChar);
    left = firstRect.GetLeft();
    top = firstRect.GetTop();
    left += std::abs(firstRect.GetRight() - left) / 10;
    right = lastRect.GetRight();
    bottom = lastRect.GetBottom();
    right -= std::abs(right - lastRect.GetLeft()) / 10;
    FinishTextBounds(page, top, bottom);
    return true;
}

void QpfHelper::DrawPixmap(QPixmap &pixmap, const QRect &device, int, int viewWidth, bool printMode)
{
    CSplRect source(device.left(), device.top(), device.right(), device.bottom());
    m_spool->RetransformRect(&source);
    if (printMode) {
        const long pageTop = GetPageTop();
        source = CSplRect(source.GetLeft(), source.GetTop() + pageTop, source.GetRight(), source.GetBottom() + pageTop);
    }
    const QSize size = device.size().expandedTo(QSize(1, 1));
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        CSplRect target(0, 0, device.right() - device.left(), device.bottom() - device.top());
        m_spool->Paint(&painter, &target, &source, viewWidth, !printMode);
    }
    pixmap = QPixmap::fromImage(image);
}

void QpfHelper::PrintRect(intptr_t printer, double sourceLeft, double sourceTop, double sourceRight,
                          double sourceBottom, double targetLeft, double targetTop, double targetRight,
                          double targetBottom, bool printMode)
{
    CSplRect source = MakeRect(sourceLeft, sourceTop, sourceRight, sourceBottom);
    CSplRect target = MakeRect(targetLeft, targetTop, targetRight, targetBottom);
    if (printMode) {
        const long pageTop = GetPageTop();
        source = CSplRect(source.GetLeft(), source.GetTop() + pageTop, source.GetRight(), source.GetBottom() + pageTop);
    }
    m_spool->put_BitmapBuffer(SplBmpBufferOff);
    m_spool->Paint(reinterpret_cast<QPainter *>(printer), &target, &source, 0, false);
    m_spool->put_BitmapBuffer(SplBmpBufferOn);
}
