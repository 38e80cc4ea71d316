#include "ztools.h"

#include <QRect>
#include <QString>
#include <QTextCursor>
#include <QTextEdit>

namespace ZTools {

int GetTextEditBusyRect(QTextEdit *const edit, QRect &rect)
{
    QTextCursor cursor(edit->document());
    cursor.setPosition(0);
    rect = edit->cursorRect(cursor);
    // Positions past the end would only produce warnings: the cursor stays at the end instead.
    const int last = edit->document()->characterCount() - 1;
    int position = 0;
    for (int i = 0; i < 16384; ++i) {
        cursor.setPosition(qMin(i, last));
        position = cursor.position();
        rect = rect.united(edit->cursorRect(cursor));
        if (position != i)
            break;
    }
    return position;
}

void ShowFarFarAway(QWidget *widget)
{
    widget->move(32768, 32768);
    widget->show();
}

QString &ToHtml(QString &text, bool alignRight)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("<br>"));
    text.replace(QStringLiteral("\n"), QStringLiteral("<br>"));
    const QString opening = alignRight ? QStringLiteral("<!DOCTYPE html><html><body><p align=\"right\">")
                                       : QStringLiteral("<!DOCTYPE html><html><body><p>");
    text = opening + text + QStringLiteral("</p></body></html>");
    return text;
}

} // namespace ZTools
