#pragma once

#include "pagespool_global.h"
#include "ttfrecords.h"

#include <vector>

// The naming table as read.
class PAGESPOOL_EXPORT TtfName
{
public:
    void Read(const QByteArray &font, qint64 start, qint64 end);
    // The first Windows family or full name in record order; false when there is none.
    bool GetFaceName(QString *name) const;

    quint16 format = 0;
    quint16 count = 0;
    quint16 stringOffset = 0;
    std::vector<TtfNameRec> records;
};
