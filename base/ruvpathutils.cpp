#include "ruvpathutils.h"

namespace Ruv {

QString FromWindowsSeparators(const QString &path)
{
    QString result = path;
    result.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return result;
}

} // namespace Ruv
