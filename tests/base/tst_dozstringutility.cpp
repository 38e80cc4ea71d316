#include "dozstringutility.h"
#include "nolutestsupport.h"

#include <QHash>
#include <QTranslator>

class TestDozStringUtility : public QObject
{
    Q_OBJECT
private slots:
    void joinedStrings_data();
    void joinedStrings();
    void splitWithSeparator();
    void stringListFromFile();
    void uidForms();
    void uidListsRoundTrip();
    void uidWithoutDashes_data();
    void uidWithoutDashes();
    void keyValuePairs_data();
    void keyValuePairs();
    void variantMapsFromJoinedStrings();
    void appendValue();
    void variantMapsFromLists();
    void yesNoTexts();
    void leadingZeros_data();
    void leadingZeros();
    void variantHash_data();
    void variantHash();
};

void TestDozStringUtility::joinedStrings_data()
{
    QTest::addColumn<QString>("joined");
    QTest::addColumn<QStringList>("list");
    QTest::newRow("empty") << "" << QStringList();
    QTest::newRow("trailing separator") << "a;" << QStringList{"a", ""};
    QTest::newRow("two separators") << "a;;b" << QStringList{"a", "", "b"};
}

void TestDozStringUtility::joinedStrings()
{
    QFETCH(QString, joined);
    QFETCH(QStringList, list);
    QCOMPARE(StringListFromJoinedString(joined), list);
    QCOMPARE(JoinedStringFromStringList(list), joined);
}

void TestDozStringUtility::splitWithSeparator()
{
    QCOMPARE(StringListFromString("a,,b", ',', true), (QStringList{"a", "", "b"}));
    QCOMPARE(StringListFromString("a,,b", ',', false), (QStringList{"a", "b"}));
    QCOMPARE(StringListFromString("", ',', true), QStringList());
}

void TestDozStringUtility::stringListFromFile()
{
    NoluTest::TestFolder folder;
    const QString path = folder.write("list.txt", "x|y||z");
    QCOMPARE(StringListFromFile(path, '|', false), (QStringList{"x", "y", "z"}));
    QCOMPARE(StringListFromFile(folder.filePath("missing"), '|', true), QStringList());
}

void TestDozStringUtility::uidForms()
{
    const QUuid uid("{6f9619ff-8b86-d011-b42d-00cf4fc964ff}");
    const QUuid other("{00000000-0000-0000-0000-0000000000a1}");
    const QString joined = UidListToJoinedString({uid, other});
    QCOMPARE(joined.size(), 73);
    QCOMPARE(joined, QString("6F9619FF-8B86-D011-B42D-00CF4FC964FF;00000000-0000-0000-0000-0000000000A1"));
    QCOMPARE(UidListToJoinedString({}), QString());
    QCOMPARE(ListToUidStringList({QUuid()}), QStringList{QString()});
    QCOMPARE(MakeShortUidListString({uid, other}), QString("6F9619FF, 00000000"));
    QCOMPARE(MakeId128GuidString(uid), QString("6f9619ff8b86d011b42d00cf4fc964ff"));
}

void TestDozStringUtility::uidListsRoundTrip()
{
    const QUuid a = QUuid::createUuid();
    const QUuid b = QUuid::createUuid();
    QCOMPARE(UidListFromJoinedString(UidListToJoinedString({a, b, a})), (QList<QUuid>{a, b, a}));
    // An unreadable part stays in its place as a null identifier.
    QCOMPARE(UidListFromJoinedString(a.toString() + ";junk"), (QList<QUuid>{a, QUuid()}));
    QCOMPARE(UidSetFromJoinedString(UidSetToJoinedString({a, b})), (QSet<QUuid>{a, b}));
    QCOMPARE(UidSetToJoinedString({}), QString());
    QCOMPARE(UidStringListToSet(UidSetToStringList({a})), QSet<QUuid>{a});
}

void TestDozStringUtility::uidWithoutDashes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QUuid>("uid");
    QTest::newRow("32 digits") << "6f9619ff8b86d011b42d00cf4fc964ff" << QUuid("{6f9619ff-8b86-d011-b42d-00cf4fc964ff}");
    QTest::newRow("31 digits") << "6f9619ff8b86d011b42d00cf4fc964f" << QUuid();
    QTest::newRow("33 digits") << "6f9619ff8b86d011b42d00cf4fc964ff0" << QUuid();
    QTest::newRow("not hexadecimal") << "zf9619ff8b86d011b42d00cf4fc964ff" << QUuid();
}

void TestDozStringUtility::uidWithoutDashes()
{
    QFETCH(QString, text);
    QFETCH(QUuid, uid);
    QCOMPARE(UidFromUidStringWithoutDashes(text), uid);
}

void TestDozStringUtility::keyValuePairs_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::newRow("plain") << "a=b" << "a" << "b";
    QTest::newRow("split at the last =") << "a=b=c" << "a=b" << "c";
    QTest::newRow("starts with =") << "=b" << "" << "";
    QTest::newRow("ends with =") << "a=" << "" << "";
    QTest::newRow("no =") << "ab" << "" << "";
}

void TestDozStringUtility::keyValuePairs()
{
    QFETCH(QString, text);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QCOMPARE(StringToKeyValuePair(text), qMakePair(key, value));
}

void TestDozStringUtility::variantMapsFromJoinedStrings()
{
    const QVariantMap map = JoinedStringToVariantMap("a=1;b=2;", ';');
    QCOMPARE(map, (QVariantMap{{"a", "1"}, {"b", "2"}, {"", ""}}));
    QCOMPARE(VariantMapToJoinedString({{"UID", "u"}, {"Server", "s"}}, ';'), QString("Server=s;UID=u"));
    QCOMPARE(ExtractValueFromJoinedString("Driver=x;Server=host;Database=db", "Server", ';'), QString("host"));
    QCOMPARE(ExtractValueFromJoinedString("Driver=x", "Server", ';'), QString());
    QCOMPARE(KeyValuePairToString(qMakePair(QString("k"), QString("v"))), QString("k=v"));
}

void TestDozStringUtility::appendValue()
{
    QString text;
    AppendValueAsStringIfFound(text, {{"a", 1}}, "a", ", ");
    QCOMPARE(text, QString("1"));
    AppendValueAsStringIfFound(text, {{"a", 1}}, "b", ", ");
    AppendValueAsStringIfFound(text, {{"b", "x"}}, "b", ", ");
    QCOMPARE(text, QString("1, x"));
    AppendValueAsStringIfFound(text, {{"c", "y"}}, "c", "");
    QCOMPARE(text, QString("1, xy"));
}

void TestDozStringUtility::variantMapsFromLists()
{
    QCOMPARE(MakeVariantMap("k", 1), (QVariantMap{{"k", 1}}));
    QCOMPARE(MakeVariantMap({"a", "b"}, {1, 2, 3}), QVariantMap());
    QCOMPARE(MakeVariantMap({"a", "b", "a"}, {1, 2, 3}), (QVariantMap{{"a", 3}, {"b", 2}}));
    QCOMPARE(VariantMapFromVariantList({"a"}, {1}), (QVariantMap{{"a", 1}}));
}

void TestDozStringUtility::yesNoTexts()
{
    QCOMPARE(GetTranslatedStringForBool(true), QString("Yes"));
    QCOMPARE(GetTranslatedCharForBool(false), QString("N"));
    QCOMPARE(GetTranslatedStringForBoolInteger(1), QString("Yes"));
    QCOMPARE(GetTranslatedStringForBoolInteger(0), QString("No"));
    QCOMPARE(GetTranslatedStringForBoolInteger(2), QString("Invalid"));
    QCOMPARE(GetTranslatedStringForBoolInteger(-1), QString("Invalid"));

    QTranslator german;
    QVERIFY(german.load(QStringLiteral(":/nolu_base/nolu_base_de.qm")));
    QCoreApplication::installTranslator(&german);
    QCOMPARE(GetTranslatedStringForBool(true), QString("Ja"));
    QCOMPARE(GetTranslatedCharForBool(true), QString("J"));
    QCOMPARE(GetTranslatedStringForBoolInteger(0), QString("Nein"));
    QCOMPARE(GetTranslatedStringForBoolInteger(2), QString::fromUtf8("Ungültig"));
    QCoreApplication::removeTranslator(&german);
}

void TestDozStringUtility::leadingZeros_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("groups") << "A007-0010" << "A7-10";
    QTest::newRow("a group of zeros vanishes") << "12-0-3" << "12--3";
    QTest::newRow("no digits") << "abc" << "abc";
    QTest::newRow("empty") << "" << "";
}

void TestDozStringUtility::leadingZeros()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(RemoveLeadingZerosInDigitGroups(text), expected);
    QString zeros("000");
    QCOMPARE(RemoveLeadingZeros(zeros), QString());
}

void TestDozStringUtility::variantHash_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<uint>("hash");
    QTest::newRow("int") << QVariant(5) << 5u;
    QTest::newRow("unsigned") << QVariant(5u) << 5u;
    QTest::newRow("bool") << QVariant(true) << 1u;
    QTest::newRow("uuid") << QVariant::fromValue(QUuid::createUuid()) << 0u;
    QTest::newRow("invalid") << QVariant() << 0u;
    QTest::newRow("string") << QVariant("abc") << ::qHash(QString("abc"), 0);
    QTest::newRow("long long") << QVariant(Q_INT64_C(0x100000005)) << ::qHash(Q_INT64_C(0x100000005), 0);
}

void TestDozStringUtility::variantHash()
{
    QFETCH(QVariant, value);
    QFETCH(uint, hash);
    QCOMPARE(qHash(value), hash);
    QSet<QVariant> set{value, value};
    QCOMPARE(set.size(), 1);
}

NOLU_TEST_MAIN(TestDozStringUtility)
#include "tst_dozstringutility.moc"
