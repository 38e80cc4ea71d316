#pragma once

#include <QImage>
#include <QString>

namespace Zedodi {

// Reads the first page of a TIFF file through libtiff, with its resolution in dots per metre.
class TiffReader
{
public:
    static QImage Read(const QString &path, QString *error);
};

} // namespace Zedodi
