#pragma once

#include <QString>

namespace xlsx {

// Characters XML cannot carry are kept in workbook texts as "_xHHHH_"; a
// literal "_xHHHH_" in a text is kept by escaping its underscore.
QString encodeText(const QString &text);
QString decodeText(const QString &text);

} // namespace xlsx
