#pragma once

#include <QRgb>
#include <QVector>

namespace xlsx {

// The colours a workbook names by number: the indexed palette and the theme's scheme.
class Palette
{
public:
    Palette();

    QRgb indexed(int index) const;
    QRgb theme(int index, double tint) const;
    // The scheme colours in the theme part's order (dk1, lt1, dk2, lt2, accents, links).
    void setScheme(const QVector<QRgb> &colors);

private:
    QVector<QRgb> m_scheme;
};

} // namespace xlsx
