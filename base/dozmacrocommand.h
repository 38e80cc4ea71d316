#pragma once

#include "dozcommand.h"

#include <memory>
#include <vector>

// Runs its commands in the order they were added; it cannot be undone.
class NOLU_BASE_EXPORT DozMacroCommand : public DozCommand
{
public:
    explicit DozMacroCommand(QWidget *parent);
    ~DozMacroCommand() override;

    void AddCommand(std::unique_ptr<DozCommand> command);

    bool CanUndo() override;
    // Every command runs, also after one has failed; true only when all succeeded.
    bool Execute() override;
    bool Undo() override;

private:
    std::vector<std::unique_ptr<DozCommand>> m_commands;
};
