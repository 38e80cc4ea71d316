#include "dozstringutility.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

namespace {

const QChar kJoint(QLatin1Char(';'));

} // namespace

QString JoinedStringFromStringList(const QStringList &list)
{
    return list.join(kJoint);
}

QStringList StringListFromJoinedString(const QString &text)
{
    if (text.isEmpty())
        return QStringList();
    return text.split(kJoint, Qt::KeepEmptyParts, Qt::CaseSensitive);
}

QStringList StringListFromString(const QString &text, QChar separator, bool keepEmpty)
{
    if (text.isEmpty())
        return QStringList();
    return text.split(separator, keepEmpty ? Qt::KeepEmptyParts : Qt::SkipEmptyParts);
}

QStringList StringListFromFile(const QString &fileName, QChar separator, bool keepEmpty)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QStringList();
    QTextStream stream(&file);
    return StringListFromString(stream.readAll(), separator, keepEmpty);
}

QString UidToListString(const QUuid &uid)
{
    return uid.isNull() ? QString() : uid.toString(QUuid::WithoutBraces).toUpper();
}

QStringList ListToUidStringList(const QList<QUuid> &uids)
{
    QStringList texts;
    texts.reserve(uids.size());
    for (const QUuid &uid : uids)
        texts << UidToListString(uid);
    return texts;
}

QStringList UidSetToStringList(const QSet<QUuid> &uids)
{
    QStringList texts;
    texts.reserve(uids.size());
    for (const QUuid &uid : uids)
        texts << UidToListString(uid);
    return texts;
}

QList<QUuid> UidStringListToList(const QStringList &texts)
{
    QList<QUuid> uids;
    uids.reserve(texts.size());
    for (const QString &text : texts)
        uids << QUuid::fromString(text);
    return uids;
}

QSet<QUuid> UidStringListToSet(const QStringList &texts)
{
    QSet<QUuid> uids;
    for (const QString &text : texts)
        uids.insert(QUuid::fromString(text));
    return uids;
}

QString UidListToJoinedString(const QList<QUuid> &uids)
{
    return uids.isEmpty() ? QString() : ListToUidStringList(uids).join(kJoint);
}

QList<QUuid> UidListFromJoinedString(const QString &text)
{
    return UidStringListToList(StringListFromJoinedString(text));
}

QString UidSetToJoinedString(const QSet<QUuid> &uids)
{
    return uids.isEmpty() ? QString() : UidSetToStringList(uids).join(kJoint);
}

QSet<QUuid> UidSetFromJoinedString(const QString &text)
{
    return UidStringListToSet(StringListFromJoinedString(text));
}

QString MakeShortUidListString(const QList<QUuid> &uids)
{
    QStringList texts;
    texts.reserve(uids.size());
    for (const QUuid &uid : uids)
        texts << UidToListString(uid).left(8);
    return texts.join(QStringLiteral(", "));
}

QString MakeId128GuidString(const QUuid &uid)
{
    return uid.toString(QUuid::Id128);
}

QUuid UidFromUidStringWithoutDashes(const QString &text)
{
    if (text.size() != 32)
        return QUuid();
    const QString dashed = text.left(8) + QLatin1Char('-') + text.mid(8, 4) + QLatin1Char('-') + text.mid(12, 4)
        + QLatin1Char('-') + text.mid(16, 4) + QLatin1Char('-') + text.mid(20);
    return QUuid::fromString(dashed);
}

QString KeyValuePairToString(const QPair<QString, QString> &pair)
{
    return pair.first + QLatin1Char('=') + pair.second;
}

QPair<QString, QString> StringToKeyValuePair(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("(.*)=(.*)"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (match.hasMatch() && !match.captured(1).isEmpty() && !match.captured(2).isEmpty())
        return qMakePair(match.captured(1), match.captured(2));
    return qMakePair(QString(), QString());
}

QVariantMap JoinedStringToVariantMap(const QString &text, QChar separator)
{
    QVariantMap map;
    const QStringList parts = text.split(separator, Qt::KeepEmptyParts);
    for (const QString &part : parts) {
        const QPair<QString, QString> pair = StringToKeyValuePair(part);
        map.insert(pair.first, pair.second);
    }
    return map;
}

QString VariantMapToJoinedString(const QVariantMap &map, QChar separator)
{
    QStringList parts;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        parts << it.key() + QLatin1Char('=') + it.value().toString();
    return parts.join(separator);
}

QString ExtractValueFromJoinedString(const QString &text, const QString &key, QChar separator)
{
    return JoinedStringToVariantMap(text, separator).value(key).toString();
}

void AppendValueAsStringIfFound(QString &text, const QVariantMap &map, const QString &key, const QString &separator)
{
    const auto it = map.constFind(key);
    if (it == map.cend())
        return;
    if (!text.isEmpty() && !separator.isEmpty())
        text += separator;
    text += it.value().toString();
}

QVariantMap MakeVariantMap(const QString &key, const QVariant &value)
{
    QVariantMap map;
    map.insert(key, value);
    return map;
}

QVariantMap MakeVariantMap(const QStringList &keys, const QList<QVariant> &values)
{
    QVariantMap map;
    if (keys.size() != values.size())
        return map;
    for (int i = 0; i < keys.size(); ++i)
        map.insert(keys.at(i), values.at(i));
    return map;
}

QVariantMap VariantMapFromVariantList(const QStringList &keys, const QList<QVariant> &values)
{
    return MakeVariantMap(keys, values);
}

QString GetTranslatedStringForBool(bool value)
{
    return value ? QCoreApplication::translate("MakeYesNoString", "Yes")
                 : QCoreApplication::translate("MakeYesNoString", "No");
}

QString GetTranslatedCharForBool(bool value)
{
    return value ? QCoreApplication::translate("MakeYesNoString", "Y")
                 : QCoreApplication::translate("MakeYesNoString", "N");
}

QString GetTranslatedStringForBoolInteger(int value)
{
    switch (value) {
    case 0:
        return QCoreApplication::translate("MakeYesNoString", "No");
    case 1:
        return QCoreApplication::translate("MakeYesNoString", "Yes");
    default:
        return QCoreApplication::translate("DozStringUtility", "Invalid");
    }
}

QString &RemoveLeadingZeros(QString &text)
{
    int count = 0;
    while (count < text.size() && text.at(count) == QLatin1Char('0'))
        ++count;
    text.remove(0, count);
    return text;
}

QString RemoveLeadingZerosInDigitGroups(const QString &text)
{
    QString result;
    int start = 0;
    while (start < text.size()) {
        const bool digits = text.at(start).isDigit();
        int end = start;
        while (end < text.size() && text.at(end).isDigit() == digits)
            ++end;
        QString run = text.mid(start, end - start);
        if (digits)
            RemoveLeadingZeros(run);
        result += run;
        start = end;
    }
    return result;
}

uint qHash(const QVariant &value, uint)
{
    if (!value.isValid() || value.isNull())
        return 0;
    switch (value.userType()) {
    case QMetaType::Bool:
    case QMetaType::UInt:
    case QMetaType::Double:
        return value.toUInt();
    case QMetaType::Int:
        return static_cast<uint>(value.toInt());
    case QMetaType::LongLong:
        return ::qHash(value.toLongLong(), 0);
    case QMetaType::ULongLong:
        return ::qHash(value.toULongLong(), 0);
    case QMetaType::QChar:
        return value.toChar().unicode();
    case QMetaType::QString:
    case QMetaType::QStringList:
    case QMetaType::QDate:
    case QMetaType::QTime:
    case QMetaType::QDateTime:
    case QMetaType::QUrl:
    case QMetaType::QLocale:
    case QMetaType::QRegularExpression:
        return ::qHash(value.toString(), 0);
    case QMetaType::QByteArray:
        return ::qHash(value.toByteArray(), 0);
    default:
        return 0;
    }
}
