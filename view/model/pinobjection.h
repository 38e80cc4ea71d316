#pragma once

#include "nolu_view_global.h"

#include <QString>

class QDataStream;

// The objection that a pin refers to.
class NOLU_VIEW_EXPORT PinObjection
{
public:
    bool operator==(const PinObjection &other) const;
    bool operator!=(const PinObjection &other) const;

    QString GetObjectionFields() const;
    QString GetTooltip() const;

    QString strObjector;
    QString strArgument;
    QString strTopic;
    // A free text shown after the topic.
    QString strTooltip;
    QString strComment;
    QString strDescription;
};

NOLU_VIEW_EXPORT QDataStream &operator<<(QDataStream &stream, const PinObjection &objection);
NOLU_VIEW_EXPORT QDataStream &operator>>(QDataStream &stream, PinObjection &objection);
