#pragma once

#include "xlsx_global.h"
#include "xlsxenums.h"

#include <QRgb>
#include <QString>

namespace xlsx {

// One font of a book; formats refer to it, the book owns it.
class XLSX_EXPORT Font
{
public:
    explicit Font(int index) : m_index(index) {}

    int index() const { return m_index; }

    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    double size() const { return m_size; }
    void setSize(double size) { m_size = size; }
    bool bold() const { return m_bold; }
    void setBold(bool bold) { m_bold = bold; }
    bool italic() const { return m_italic; }
    void setItalic(bool italic) { m_italic = italic; }
    bool strikeOut() const { return m_strikeOut; }
    void setStrikeOut(bool strikeOut) { m_strikeOut = strikeOut; }
    Underline underline() const { return m_underline; }
    void setUnderline(Underline underline) { m_underline = underline; }
    // The colour is opaque RGB; a font without a colour uses the automatic one.
    bool hasColor() const { return m_hasColor; }
    QRgb color() const { return m_color; }
    void setColor(QRgb color)
    {
        m_color = color | 0xff000000u;
        m_hasColor = true;
    }

private:
    int m_index;
    QString m_name = QStringLiteral("Calibri");
    double m_size = 11;
    bool m_bold = false;
    bool m_italic = false;
    bool m_strikeOut = false;
    Underline m_underline = Underline::None;
    bool m_hasColor = false;
    QRgb m_color = 0xff000000u;
};

} // namespace xlsx
