#pragma once

#include <QImage>
#include <QSize>
#include <QtGlobal>

// Device-independent bitmaps inside metafile records.
namespace EmfDib {

// The bitmap whose header and bits lie at the offsets of a record; null when they do not fit the
// record or the bits are fewer than the header says. With alpha, 32-bit pixels keep their alpha as
// premultiplied values (the form blending records store), else they are opaque.
QImage Decode(const char *record, qint64 size, quint32 offBmi, quint32 cbBmi, quint32 offBits, quint32 cbBits,
              bool alpha = false);
// The picture shrunk to a smaller size keeping, per channel, the darkest (or lightest) pixel of the
// pixels each target pixel covers, so thin lines survive the shrinking.
QImage Reduce(const QImage &image, const QSize &target, bool keepDark);

} // namespace EmfDib
