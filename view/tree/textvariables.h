#pragma once

#include "entrynamecounter.h"
#include "nolu_view_global.h"

#include <QMap>
#include <QString>

class QTextEdit;

// A file-name pattern is a text of parts separated by ";"; a part that is exactly one of these
// variables is replaced for every file named, all other parts are literal text.
namespace TextVariables {
NOLU_VIEW_EXPORT extern const QString TreeText;
NOLU_VIEW_EXPORT extern const QString FileName;
NOLU_VIEW_EXPORT extern const QString Date;
NOLU_VIEW_EXPORT extern const QString Time;
// "$$Zaehler|%1|%2$": the start number as written, whose length sets the width, and the step.
NOLU_VIEW_EXPORT extern const QString Counter;
} // namespace TextVariables

// Inserts the variable at the cursor with a ";" after it, and one before it unless the cursor
// stands at the start or after a ";".
NOLU_VIEW_EXPORT void AddVariable(QTextEdit *edit, const QString &variable);
// Checks the variables of one kind (1 counters, 2 file name, 3 tree text; other kinds look for
// counters without testing them) and puts the missing separators around them into pattern. False
// at the first malformed variable; pattern keeps the separators put in before it.
NOLU_VIEW_EXPORT bool CheckVariableSyntax(QString &pattern, int kind);
// One counter per counter part, keyed by the part's position in the pattern, empty parts counted.
// A counter part that does not hold a start and a step stays literal text.
NOLU_VIEW_EXPORT void ParsePattern(const QString &pattern, QMap<int, EntryNameCounter> &counters);
