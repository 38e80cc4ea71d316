#pragma once

#include "nolu_view_global.h"

#include <QColor>
#include <QFont>

class QByteArray;
class QDataStream;
class QVariant;

// The look of an object, or the default look of an object kind.
class NOLU_VIEW_EXPORT AppearanceInfo
{
public:
    AppearanceInfo();

    bool operator==(const AppearanceInfo &other) const;
    bool operator!=(const AppearanceInfo &other) const;

    // Reads the record when the value holds bytes; otherwise leaves it unchanged.
    void Init(const QVariant &value);
    QByteArray Save() const;

    QColor textColor = Qt::black;
    QColor penColor = Qt::black;
    QColor fillColor = Qt::white;
    double angle = 0;
    bool filled = true;
    // 0 to 255; 128 is half transparent.
    int fillAlpha = 255;
    int penAlpha = 255;
    bool shown = true;
    // Pixels before scaling; 0 draws no frame.
    int penWidth = 1;
    int textMargin = 1;
    QFont font;
    // The temporary mark of measuring objects.
    int tempMark = 0;
};

NOLU_VIEW_EXPORT QDataStream &operator<<(QDataStream &stream, const AppearanceInfo &info);
NOLU_VIEW_EXPORT QDataStream &operator>>(QDataStream &stream, AppearanceInfo &info);
