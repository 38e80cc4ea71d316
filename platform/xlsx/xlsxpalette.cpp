#include "xlsxpalette.h"

#include <QColor>

namespace xlsx {

namespace {

const QRgb IndexedColors[] = {
    0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF,
    0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF,
    0x800000, 0x008000, 0x000080, 0x808000, 0x800080, 0x008080, 0xC0C0C0, 0x808080,
    0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF, 0x660066, 0xFF8080, 0x0066CC, 0xCCCCFF,
    0x000080, 0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000, 0x008080, 0x0000FF,
    0x00CCFF, 0xCCFFFF, 0xCCFFCC, 0xFFFF99, 0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99,
    0x3366FF, 0x33CCCC, 0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699, 0x969696,
    0x003366, 0x339966, 0x003300, 0x333300, 0x993300, 0x993366, 0x333399, 0x333333,
    0x000000, 0xFFFFFF};

} // namespace

Palette::Palette()
    : m_scheme{0x000000, 0xFFFFFF, 0x1F497D, 0xEEECE1, 0x4F81BD, 0xC0504D,
               0x9BBB59, 0x8064A2, 0x4BACC6, 0xF79646, 0x0000FF, 0x800080}
{
}

QRgb Palette::indexed(int index) const
{
    const int count = int(sizeof IndexedColors / sizeof *IndexedColors);
    return (index >= 0 && index < count ? IndexedColors[index] : 0u) | 0xff000000u;
}

QRgb Palette::theme(int index, double tint) const
{
    // Theme numbers 0 to 3 name light 1, dark 1, light 2 and dark 2, unlike the part's order.
    static const int order[] = {1, 0, 3, 2};
    const int slot = index >= 0 && index < 4 ? order[index] : index;
    QColor color(slot >= 0 && slot < m_scheme.size() ? m_scheme[slot] | 0xff000000u : 0xff000000u);
    if (tint != 0) {
        qreal h, s, l;
        color.getHslF(&h, &s, &l);
        l = tint < 0 ? l * (1 + tint) : l * (1 - tint) + tint;
        color = QColor::fromHslF(h, s, qBound<qreal>(0, l, 1));
    }
    return color.rgb() | 0xff000000u;
}

void Palette::setScheme(const QVector<QRgb> &colors)
{
    for (int i = 0; i < colors.size() && i < m_scheme.size(); ++i)
        m_scheme[i] = colors[i];
}

} // namespace xlsx
