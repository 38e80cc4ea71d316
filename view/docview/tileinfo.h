#pragma once

#include "nolu_view_global.h"

#include <QImage>
#include <QMetaType>
#include <QRect>
#include <QString>

// One rendered tile: where it lies in the view's device coordinates, its paint state, the tag of
// the paint request that produced it and its pixels.
class NOLU_VIEW_EXPORT TileInfo
{
public:
    TileInfo();
    TileInfo(const TileInfo &other);
    TileInfo &operator=(const TileInfo &other);
    ~TileInfo();

    // A new rectangle gets a fresh opaque white image of its size; an equal or empty one changes nothing.
    void SetRect(const QRect &rect);
    // Copies width x height 32-bit pixels, rows without gaps.
    void SetBits(const unsigned char *bits);

    // Tiles alive in the process: tiles travel as bare pointers between threads, so a count is the
    // one way to prove that none is lost.
    static int LiveCount();

    QRect rect;
    int state = 3;
    QString name;
    QImage image;
};

Q_DECLARE_METATYPE(TileInfo)
Q_DECLARE_METATYPE(TileInfo *)
