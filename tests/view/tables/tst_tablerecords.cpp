#include "columnimportinfo.h"
#include "linkedidinfov1.h"
#include "linkedidinfov3.h"
#include "progtableinfo.h"
#include "projectstate.h"

#include "nolutestsupport.h"

#include <QDataStream>

namespace {

template <typename T>
QByteArray bytesOf(const T &value)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << value;
    return bytes;
}

ProgTableInfo sampleTable()
{
    ProgTableInfo table;
    ProgTableState state;
    ColumnImportInfo column;
    column.col_type = eColumnType(80);
    column.col_name = QStringLiteral("c1");
    column.sheet = QStringLiteral("Sheet_|_2");
    column.col_order = 3;
    column.col_order_base = 1000;
    state.columns[column.sheet][column.col_name] = column;
    state.values[column.sheet][column.col_name] = QStringList{"a", "b"};
    state.links[column.sheet][column.col_name] = QStringList{"", "link"};
    state.arg_col_tooltips.insert(QStringLiteral("c1"), QStringLiteral("tip"));
    state.address_nomatch.insert(column.sheet, {1, 4});
    state.address_diffs.insert(column.sheet, {2});
    LinkedIDInfoV3 link;
    link.bLinked = true;
    link.eType = ltNeighbor;
    state.linked_ids[0][2][5] = link;
    table.states.insert(2, state);
    table.states.insert(1, ProgTableState());
    table.lstStates = {1, 2};
    table.note_settings.objectorComment = true;
    table.mark_symbols.paths[2] = QStringLiteral(":/mark3.png");
    table.sorted_column = QStringLiteral("c1");
    table.frozen_column = QStringLiteral("c0");
    table.compress_mode = true;
    table.Version = 7;
    return table;
}

} // namespace

class TestTableRecords : public QObject
{
    Q_OBJECT

private slots:
    void predicates_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("truths");
        QTest::newRow("plain") << 6 << "visible";
        QTest::newRow("argument number") << 1 << "auto visible";
        QTest::newRow("latitude") << 3 << "";
        QTest::newRow("always hidden") << 55 << "hidden";
        QTest::newRow("objector post code") << 11 << "visible plz participant";
        QTest::newRow("agency post code") << 36 << "visible plz participant toeb";
        QTest::newRow("agency number") << 30 << "visible toeb";
        QTest::newRow("letter date") << 19 << "visible dateref";
        QTest::newRow("objection mark") << 45 << "visible mark";
        QTest::newRow("agency comment") << 50 << "visible comment";
        QTest::newRow("working area") << 53 << "auto visible";
        QTest::newRow("undefined") << 80 << "visible";
    }

    void predicates()
    {
        QFETCH(int, type);
        QFETCH(QString, truths);
        const QStringList expected = truths.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        ColumnImportInfo column;
        column.col_type = eColumnType(type);
        const QMap<QString, QPair<bool, bool>> answers{
            {"auto", {column.IsAuto(), ColumnImportInfo::IsAuto(type)}},
            {"comment", {column.IsComment(), ColumnImportInfo::IsComment(type)}},
            {"mark", {column.IsMark(), ColumnImportInfo::IsMark(type)}},
            {"dateref", {column.IsDateRef(), ColumnImportInfo::IsDateRef(type)}},
            {"hidden", {column.IsHidden(), ColumnImportInfo::IsHidden(type)}},
            {"visible", {column.VisibleByDefault(), ColumnImportInfo::VisibleByDefault(type)}},
            {"plz", {ColumnImportInfo::IsPLZ(type), ColumnImportInfo::IsPLZ(type)}},
            {"participant", {column.IsLinkedParticipant(), column.IsLinkedParticipant()}},
            {"toeb", {column.IsToeb(), column.IsToeb()}}};
        for (auto it = answers.cbegin(); it != answers.cend(); ++it) {
            QVERIFY2(it.value().first == expected.contains(it.key()), qPrintable(it.key()));
            QVERIFY2(it.value().second == expected.contains(it.key()), qPrintable(it.key()));
        }
    }

    void columnDefaultsAndEquality()
    {
        ColumnImportInfo column;
        QCOMPARE(column.col_type, ctPlain);
        QCOMPARE(column.col_width, -1);
        QCOMPARE(column.import_start_row, 1);
        ColumnImportInfo other = column;
        other.col_name = QStringLiteral("x");
        other.sheet = QStringLiteral("y");
        other.col_order_orig = 3;
        other.col_order_base = 4;
        QVERIFY(other == column);
        other.col_width = 10;
        QVERIFY(other != column);
    }

    void sheetIds_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("name");
        QTest::newRow("with id") << "Objections_|_3" << "3" << 3 << "Objections";
        QTest::newRow("without") << "Objections" << "" << 0 << "Objections";
        QTest::newRow("two separators") << "A_|_b_|_2" << "b_|_2" << 0 << "A";
    }

    void sheetIds()
    {
        QFETCH(QString, sheet);
        ColumnImportInfo column;
        column.sheet = sheet;
        QTEST(ColumnImportInfo::SheetID(sheet), "id");
        QTEST(column.GetSheetID(), "id");
        QTEST(ColumnImportInfo::SheetIDAsInt(sheet), "number");
        QTEST(column.SheetWithoutID(), "name");
    }

    void noteSettings()
    {
        NoteColumnsSettings settings;
        settings.agencyComment = true;
        QCOMPARE(settings.GetValues(), 32u);
        settings.FillValues(255);
        QCOMPARE(settings.GetValues(), 63u);
        settings.FillValues(64);
        QCOMPARE(settings.GetValues(), 0u);
        settings.objectionMark = settings.objectorComment = true;
        QCOMPARE(bytesOf(settings), QByteArray::fromHex("01 00 00 01 00 00"));
    }

    void projectStateTitle()
    {
        ProjectState state;
        state.description = QStringLiteral("Hearing");
        QCOMPARE(state.GetTitle(), QStringLiteral("Hearing"));
        state.state_date = QStringLiteral("01.02.2024");
        QCOMPARE(state.GetTitle(), QStringLiteral("Hearing from 01.02.2024"));
        state.state_uid = QUuid::createUuid();
        ProjectState read;
        QDataStream in(bytesOf(state));
        in >> read;
        QVERIFY(read == state);
    }

    void linkedIds()
    {
        QCOMPARE(bytesOf(LinkedIDInfoV3()), QByteArray::fromHex("00 01 01 01 01 01 00 00 00000000"));
        QCOMPARE(bytesOf(LinkedIDInfoV1()).size(), 4);
        QVERIFY(LinkedIDInfoV2(LinkedIDInfoV1()) == LinkedIDInfoV2());
        LinkedIDInfoV2 old;
        old.bManual = true;
        old.bSameCity = false;
        const LinkedIDInfoV3 converted(old);
        QVERIFY(converted.bManual);
        QCOMPARE(converted.eType, ltIdenticalObjector);
        QVERIFY(!converted.HasStrongMatch());
        QVERIFY(LinkedIDInfoV3().HasStrongMatch());

        LinkedIDInfoV3 read;
        read.eType = ltFamilyMember;
        QDataStream in(QByteArray::fromHex("01 01 01 01 01 01 00 00"));
        in >> read;
        QVERIFY(read.bLinked);
        QCOMPARE(read.eType, ltIdenticalObjector);
        QCOMPARE(in.status(), QDataStream::ReadPastEnd);
    }

    void tableRoundTrip()
    {
        const ProgTableInfo table = sampleTable();
        const QByteArray bytes = bytesOf(table);
        // The states map starts with its largest key.
        QCOMPARE(bytes.left(8), QByteArray::fromHex("00000002 00000002"));
        ProgTableInfo read;
        QDataStream in(bytes);
        in >> read;
        QCOMPARE(in.status(), QDataStream::Ok);
        QVERIFY(in.atEnd());
        QCOMPARE(bytesOf(read), bytes);
        QCOMPARE(read.states.keys(), (QList<int>{1, 2}));
        const ProgTableState &state = read.states.value(2);
        const ColumnImportInfo column = state.columns.value("Sheet_|_2").value("c1");
        QCOMPARE(int(column.col_type), 80);
        QCOMPARE(column.col_order_base, 1000);
        QCOMPARE(column.sheet, QStringLiteral("Sheet_|_2"));
        QCOMPARE(state.links.value("Sheet_|_2").value("c1"), (QStringList{"", "link"}));
        QCOMPARE(state.address_nomatch.value("Sheet_|_2"), (QList<int>{1, 4}));
        QVERIFY(state.linked_ids.value(0).value(2).value(5) == table.states.value(2).linked_ids[0][2][5]);
        QCOMPARE(read.lstStates, table.lstStates);
        QVERIFY(read.note_settings.objectorComment);
        QVERIFY(read.mark_symbols == table.mark_symbols);
        QCOMPARE(read.Version, 7);
        QVERIFY(read.compress_mode && !read.single_objection);
    }

    void damagedTable()
    {
        const QByteArray bytes = bytesOf(sampleTable());
        for (int length : {3, 20, 60, int(bytes.size()) - 20, int(bytes.size()) - 1}) {
            ProgTableInfo read = sampleTable();
            QDataStream in(bytes.left(length));
            in >> read;
            QVERIFY(in.status() != QDataStream::Ok);
            // Fields from the failure on end empty, false or zero.
            QVERIFY(read.frozen_column.isEmpty() || length > bytes.size() - 10);
            QCOMPARE(read.Version, 0);
        }

        QByteArray hugeCount = bytes;
        hugeCount.replace(0, 4, QByteArray::fromHex("7FFFFFFF"));
        ProgTableInfo read;
        QDataStream in(hugeCount);
        in >> read;
        QVERIFY(in.status() != QDataStream::Ok);
        QVERIFY(read.states.isEmpty());

        ProgTableState state = sampleTable().states.value(2);
        QByteArray stateBytes = bytesOf(state);
        const int valuesAt = bytesOf(state.columns).size();
        // A nested value list claiming 2^31 entries.
        const QByteArray list = bytesOf(QStringList{"a", "b"});
        const int listAt = stateBytes.indexOf(list, valuesAt);
        QVERIFY(listAt > 0);
        stateBytes.replace(listAt, 4, QByteArray::fromHex("80000000"));
        ProgTableState damaged;
        QDataStream stateIn(stateBytes);
        stateIn >> damaged;
        QVERIFY(stateIn.status() != QDataStream::Ok);
        QVERIFY(damaged.values.isEmpty());
        QVERIFY(damaged.linked_ids.isEmpty());
    }
};

NOLU_TEST_MAIN(TestTableRecords)
#include "tst_tablerecords.moc"
