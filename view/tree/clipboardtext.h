#pragma once

#include "nolu_view_global.h"

#include <QString>

class QTextStream;

// Tree items travel through the clipboard as lines of a key, its colon and a value. Each reader
// skips empty lines and white space, takes one line and checks that it begins with the key,
// whatever the letter case; it returns false, with the target untouched, when it does not.

// value receives the whole trimmed line; on success only what follows the key, trimmed again when
// trim is set.
NOLU_VIEW_EXPORT bool ParseProperty(QTextStream &stream, QString &value, const QString &key, bool trim);
// The typed readers store 0 (false) when the value is no number and then return false. Reals are
// read in the C locale; a short keeps the low 16 bits of the integer read.
NOLU_VIEW_EXPORT bool ParseProperty(QTextStream &stream, int &value, const QString &key);
NOLU_VIEW_EXPORT bool ParseProperty(QTextStream &stream, unsigned int &value, const QString &key);
NOLU_VIEW_EXPORT bool ParseProperty(QTextStream &stream, short &value, const QString &key);
NOLU_VIEW_EXPORT bool ParseProperty(QTextStream &stream, double &value, const QString &key);
// Any integer other than 0 is true.
NOLU_VIEW_EXPORT bool ParseProperty(QTextStream &stream, bool &value, const QString &key);

// Item titles keep their leading blanks (they indent the tree text); white space at the end goes.
NOLU_VIEW_EXPORT QString TrimDescription(const QString &text);
