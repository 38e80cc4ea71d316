#pragma once

#include "nolu_base_global.h"

#include <QChar>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <QVariant>
#include <QVariantMap>

// Lists of texts and identifiers as single strings and back. A joined string separates its texts
// by ";" without any escaping; identifiers are written upper case without braces.

NOLU_BASE_EXPORT QString JoinedStringFromStringList(const QStringList &list);
NOLU_BASE_EXPORT QStringList StringListFromJoinedString(const QString &text);
NOLU_BASE_EXPORT QStringList StringListFromString(const QString &text, QChar separator, bool keepEmpty);
NOLU_BASE_EXPORT QStringList StringListFromFile(const QString &fileName, QChar separator, bool keepEmpty);

// An identifier's list form, the one text of identifiers in strings, settings and SQL: 36 upper-case
// characters without braces; empty for the null identifier.
NOLU_BASE_EXPORT QString UidToListString(const QUuid &uid);
NOLU_BASE_EXPORT QStringList ListToUidStringList(const QList<QUuid> &uids);
NOLU_BASE_EXPORT QStringList UidSetToStringList(const QSet<QUuid> &uids);
NOLU_BASE_EXPORT QList<QUuid> UidStringListToList(const QStringList &texts);
NOLU_BASE_EXPORT QSet<QUuid> UidStringListToSet(const QStringList &texts);
NOLU_BASE_EXPORT QString UidListToJoinedString(const QList<QUuid> &uids);
NOLU_BASE_EXPORT QList<QUuid> UidListFromJoinedString(const QString &text);
NOLU_BASE_EXPORT QString UidSetToJoinedString(const QSet<QUuid> &uids);
NOLU_BASE_EXPORT QSet<QUuid> UidSetFromJoinedString(const QString &text);
NOLU_BASE_EXPORT QString MakeShortUidListString(const QList<QUuid> &uids);
NOLU_BASE_EXPORT QString MakeId128GuidString(const QUuid &uid);
NOLU_BASE_EXPORT QUuid UidFromUidStringWithoutDashes(const QString &text);

NOLU_BASE_EXPORT QString KeyValuePairToString(const QPair<QString, QString> &pair);
// Split at the last "="; both sides must be non-empty, otherwise both texts are empty.
NOLU_BASE_EXPORT QPair<QString, QString> StringToKeyValuePair(const QString &text);
NOLU_BASE_EXPORT QVariantMap JoinedStringToVariantMap(const QString &text, QChar separator);
NOLU_BASE_EXPORT QString VariantMapToJoinedString(const QVariantMap &map, QChar separator);
NOLU_BASE_EXPORT QString ExtractValueFromJoinedString(const QString &text, const QString &key, QChar separator);
NOLU_BASE_EXPORT void AppendValueAsStringIfFound(QString &text, const QVariantMap &map, const QString &key,
                                                 const QString &separator);
NOLU_BASE_EXPORT QVariantMap MakeVariantMap(const QString &key, const QVariant &value);
NOLU_BASE_EXPORT QVariantMap MakeVariantMap(const QStringList &keys, const QList<QVariant> &values);
NOLU_BASE_EXPORT QVariantMap VariantMapFromVariantList(const QStringList &keys, const QList<QVariant> &values);

NOLU_BASE_EXPORT QString GetTranslatedStringForBool(bool value);
NOLU_BASE_EXPORT QString GetTranslatedCharForBool(bool value);
NOLU_BASE_EXPORT QString GetTranslatedStringForBoolInteger(int value);
NOLU_BASE_EXPORT QString &RemoveLeadingZeros(QString &text);
NOLU_BASE_EXPORT QString RemoveLeadingZerosInDigitGroups(const QString &text);

// Lets variants key QHash and QSet.
NOLU_BASE_EXPORT uint qHash(const QVariant &value, uint seed = 0);
