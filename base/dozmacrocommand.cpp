#include "dozmacrocommand.h"

DozMacroCommand::DozMacroCommand(QWidget *parent)
    : DozCommand(parent)
{
}

DozMacroCommand::~DozMacroCommand()
{
    // Commands go in the order they were added, which a vector's own destruction does not promise.
    for (auto &command : m_commands)
        command.reset();
}

void DozMacroCommand::AddCommand(std::unique_ptr<DozCommand> command)
{
    if (command)
        m_commands.push_back(std::move(command));
}

bool DozMacroCommand::CanUndo()
{
    return false;
}

bool DozMacroCommand::Execute()
{
    bool allSucceeded = true;
    for (const auto &command : m_commands) {
        if (!command->Execute())
            allSucceeded = false;
    }
    return allSucceeded;
}

bool DozMacroCommand::Undo()
{
    return false;
}
