#include "ttfglyfbase.h"

int TtfGlyfBase::Parse(const QByteArray &, qint64, qint64)
{
    return 0;
}
