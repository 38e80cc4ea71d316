#pragma once

#include "nolu_base_global.h"

class QRect;
class QString;
class QTextEdit;
class QWidget;

namespace ZTools {

// The area covered by the edit's text, at most its first 16384 positions; returns the last
// position reached.
NOLU_BASE_EXPORT int GetTextEditBusyRect(QTextEdit *const edit, QRect &rect);
// Shows the widget far outside every screen, so that it exists without being seen.
NOLU_BASE_EXPORT void ShowFarFarAway(QWidget *widget);
// Line breaks become <br> and the text is wrapped in a paragraph; the text is not escaped.
NOLU_BASE_EXPORT QString &ToHtml(QString &text, bool alignRight);

} // namespace ZTools
