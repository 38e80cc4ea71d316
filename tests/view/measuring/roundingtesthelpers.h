#pragma once

#include "roundingrulemgr.h"

#include <QLocale>
#include <QString>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

namespace RoundingTest {

// A number text written with German separators ("." groups, "," decimals) in the system locale's
// form; the Indian form is taken instead, where given, under Indian digit grouping.
inline QString localized(const QString &german, const QString &indian = QString())
{
    const QLocale locale = QLocale::system();
    if (!indian.isEmpty() && locale.name() == QLatin1String("en_IN"))
        return indian;
    QString text;
    for (const QChar character : german) {
        if (character == QLatin1Char('.'))
            text += locale.groupSeparator();
        else if (character == QLatin1Char(','))
            text += locale.decimalPoint();
        else
            text += character;
    }
    return text;
}

// The edit's plain text with every underlined run in <u> tags.
inline QString underlinedRuns(const QTextEdit *edit)
{
    QString text;
    for (QTextBlock block = edit->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            text += fragment.charFormat().fontUnderline()
                        ? QStringLiteral("<u>") + fragment.text() + QStringLiteral("</u>")
                        : fragment.text();
        }
    }
    return text;
}

inline bool rightAligned(const QTextEdit *edit)
{
    return edit->document()->begin().blockFormat().alignment().testFlag(Qt::AlignRight);
}

// The rules as the manager starts: all inactive with digits 0, 2, 2, 3, 4, 5, underlined.
inline void resetRules(MrI::RoundingRuleMgr *manager)
{
    const int digits[] = {0, 2, 2, 3, 4, 5};
    for (int rule = 0; rule < MrI::RoundingRuleMgr::RuleCount; ++rule) {
        manager->SetRuleActive(rule, false);
        for (int range = 0; range < 6; ++range)
            manager->SetDigit(rule, range, digits[range]);
    }
    manager->SetUnderlined(true);
}

} // namespace RoundingTest
