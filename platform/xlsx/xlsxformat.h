#pragma once

#include "xlsx_global.h"
#include "xlsxenums.h"

#include <QRgb>

namespace xlsx {

class Font;

// One cell format of a book. Formats stay changeable after cells use them:
// the file gets their state at the time of saving.
class XLSX_EXPORT Format
{
public:
    explicit Format(int index) : m_index(index) {}

    int index() const { return m_index; }

    Font *font() const { return m_font; }
    void setFont(Font *font) { m_font = font; }
    // A built-in or custom number-format id of the book; 0 is "General".
    int numFormat() const { return m_numFormat; }
    void setNumFormat(int id) { m_numFormat = id; }
    AlignH alignH() const { return m_alignH; }
    void setAlignH(AlignH align) { m_alignH = align; }
    AlignV alignV() const { return m_alignV; }
    void setAlignV(AlignV align) { m_alignV = align; }
    bool wrap() const { return m_wrap; }
    void setWrap(bool wrap) { m_wrap = wrap; }
    BorderStyle border() const { return m_border; }
    void setBorder(BorderStyle style) { m_border = style; }
    FillPattern fillPattern() const { return m_fillPattern; }
    void setFillPattern(FillPattern pattern) { m_fillPattern = pattern; }
    bool hasPatternForegroundColor() const { return m_hasFill; }
    QRgb patternForegroundColor() const { return m_fillColor; }
    void setPatternForegroundColor(QRgb color)
    {
        m_fillColor = color | 0xff000000u;
        m_hasFill = true;
    }
    bool locked() const { return m_locked; }
    void setLocked(bool locked) { m_locked = locked; }

private:
    int m_index;
    Font *m_font = nullptr;
    int m_numFormat = 0;
    AlignH m_alignH = AlignH::General;
    AlignV m_alignV = AlignV::Bottom;
    bool m_wrap = false;
    BorderStyle m_border = BorderStyle::None;
    FillPattern m_fillPattern = FillPattern::None;
    bool m_hasFill = false;
    QRgb m_fillColor = 0xff000000u;
    bool m_locked = true;
};

} // namespace xlsx
