#include "textvariables.h"

#include <QStringList>
#include <QTextCursor>
#include <QTextEdit>

namespace TextVariables {
const QString TreeText = QStringLiteral("$$Gliederungsbaumtext$");
const QString FileName = QStringLiteral("$$Dateiname$");
const QString Date = QStringLiteral("$$Datum$");
const QString Time = QStringLiteral("$$Uhrzeit$");
const QString Counter = QStringLiteral("$$Zaehler|%1|%2$");
} // namespace TextVariables

namespace {

const QChar Separator(QLatin1Char(';'));
const QChar VariableEnd(QLatin1Char('$'));
const QChar CounterSeparator(QLatin1Char('|'));
const QString CounterStart = QStringLiteral("$$Zaehler|");

// The leading part of the variables that one kind checks.
QString beginningOf(int kind)
{
    switch (kind) {
    case 2:
        return QStringLiteral("$$Dateiname");
    case 3:
        return QStringLiteral("$$Gliederungsbaumtext");
    default:
        return CounterStart;
    }
}

bool isWellFormed(const QString &variable, int kind)
{
    switch (kind) {
    case 1:
        return variable.split(CounterSeparator, Qt::KeepEmptyParts).size() == 3;
    case 2:
        return variable == TextVariables::FileName;
    case 3:
        return variable == TextVariables::TreeText;
    default:
        return true;
    }
}

} // namespace

void AddVariable(QTextEdit *edit, const QString &variable)
{
    if (!edit)
        return;
    const QString text = edit->toPlainText();
    QTextCursor cursor = edit->textCursor();
    const int position = cursor.position();
    // Inserted at the cursor: a selection is kept, not replaced.
    cursor.setPosition(position);
    QString insert = variable + Separator;
    if (!text.isEmpty() && position > 0 && position <= text.size() && text.at(position - 1) != Separator)
        insert.prepend(Separator);
    cursor.insertText(insert);
    cursor.setPosition(position + insert.size());
    edit->setTextCursor(cursor);
}

bool CheckVariableSyntax(QString &pattern, int kind)
{
    const QString beginning = beginningOf(kind);
    int from = 0;
    for (;;) {
        int start = pattern.indexOf(beginning, from, Qt::CaseSensitive);
        if (start == -1)
            return true;
        if (start > 0 && pattern.at(start - 1) != Separator)
            pattern.insert(start++, Separator);
        // The closing "$" lies beyond the opening "$$" and the next two characters.
        const int end = pattern.indexOf(VariableEnd, start + 4);
        if (end == -1)
            return false;
        if (end + 1 < pattern.size() && pattern.at(end + 1) != Separator)
            pattern.insert(end + 1, Separator);
        else if (!pattern.endsWith(Separator))
            pattern.append(Separator);
        if (!isWellFormed(pattern.mid(start, end - start + 1), kind))
            return false;
        from = end + 1;
    }
}

void ParsePattern(const QString &pattern, QMap<int, EntryNameCounter> &counters)
{
    // The widest counter a pattern can ask for.
    constexpr int MaxDigits = 10;
    counters.clear();
    const QStringList parts = pattern.split(Separator, Qt::KeepEmptyParts);
    for (int i = 0; i < parts.size(); ++i) {
        const QString &part = parts.at(i);
        if (!part.startsWith(CounterStart) || !part.endsWith(VariableEnd))
            continue;
        const QString inner = part.mid(CounterStart.size(), part.size() - CounterStart.size() - 1);
        const QStringList numbers = inner.split(CounterSeparator, Qt::KeepEmptyParts);
        if (numbers.size() != 2)
            continue;
        EntryNameCounter counter;
        counter.value = numbers.at(0).toInt();
        counter.step = numbers.at(1).toInt();
        counter.digits = qBound(1, numbers.at(0).size() - (counter.value < 0 ? 1 : 0), MaxDigits);
        counters.insert(i, counter);
    }
}
