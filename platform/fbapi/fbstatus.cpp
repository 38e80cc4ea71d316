#include "fbstatus.h"

#include <QStringList>

#include <algorithm>
#include <iterator>

namespace Fb {

Status::Status()
{
    std::fill(std::begin(m_vector), std::end(m_vector), ISC_STATUS(0));
}

QString Status::message() const
{
    QStringList lines;
    const ISC_STATUS *cursor = m_vector;
    char buffer[1024];
    while (fb_interpret(buffer, sizeof buffer, &cursor) > 0)
        lines << QString::fromUtf8(buffer);
    return lines.join(QLatin1Char('\n'));
}

} // namespace Fb
