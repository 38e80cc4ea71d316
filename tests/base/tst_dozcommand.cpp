#include "nolutestsupport.h"

#include "dozmacrocommand.h"

#include <QStringList>

namespace {
// Records its execution and deletion in a shared log, so order and count can be checked.
class RecordingCommand : public DozCommand
{
public:
    RecordingCommand(const QString &name, bool result, QStringList &log)
        : DozCommand(nullptr), m_name(name), m_result(result), m_log(log)
    {
    }
    ~RecordingCommand() override { m_log << QStringLiteral("delete ") + m_name; }
    bool Execute() override
    {
        m_log << m_name;
        return m_result;
    }

private:
    QString m_name;
    bool m_result;
    QStringList &m_log;
};
} // namespace

class TestDozCommand : public QObject
{
    Q_OBJECT
private slots:
    void macroRunsEveryCommand_data();
    void macroRunsEveryCommand();
    void macroDeletesCommandsInOrder();
    void plainCommandCannotUndo();
};

void TestDozCommand::macroRunsEveryCommand_data()
{
    QTest::addColumn<QList<bool>>("results");
    QTest::addColumn<bool>("expected");
    QTest::newRow("empty") << QList<bool>{} << true;
    QTest::newRow("all succeed") << QList<bool>{true, true, true} << true;
    QTest::newRow("second fails") << QList<bool>{true, false, true} << false;
    QTest::newRow("last fails") << QList<bool>{true, true, false} << false;
}

void TestDozCommand::macroRunsEveryCommand()
{
    QFETCH(QList<bool>, results);
    QFETCH(bool, expected);
    QStringList log;
    QStringList expectedLog;
    {
        DozMacroCommand macro(nullptr);
        for (int i = 0; i < results.size(); ++i) {
            macro.AddCommand(std::make_unique<RecordingCommand>(QString::number(i), results.at(i), log));
            expectedLog << QString::number(i);
        }
        QCOMPARE(macro.Execute(), expected);
        QCOMPARE(log, expectedLog);
        QVERIFY(!macro.CanUndo());
        QVERIFY(!macro.Undo());
    }
}

void TestDozCommand::macroDeletesCommandsInOrder()
{
    QStringList log;
    {
        auto macro = std::make_unique<DozMacroCommand>(nullptr);
        macro->AddCommand(std::make_unique<RecordingCommand>(QStringLiteral("a"), true, log));
        macro->AddCommand(std::make_unique<RecordingCommand>(QStringLiteral("b"), true, log));
        macro->AddCommand(std::make_unique<RecordingCommand>(QStringLiteral("c"), true, log));
    }
    QCOMPARE(log, QStringList({"delete a", "delete b", "delete c"}));
}

void TestDozCommand::plainCommandCannotUndo()
{
    QStringList log;
    RecordingCommand command(QStringLiteral("x"), true, log);
    QVERIFY(!command.CanUndo());
    QVERIFY(!command.Undo());
    // Execute is a slot: hosts may run a command through the meta-object system.
    bool result = false;
    QVERIFY(QMetaObject::invokeMethod(&command, "Execute", Q_RETURN_ARG(bool, result)));
    QVERIFY(result);
    QCOMPARE(log, QStringList{"x"});
}

NOLU_TEST_MAIN(TestDozCommand)
#include "tst_dozcommand.moc"
