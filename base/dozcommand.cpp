#include "dozcommand.h"

DozCommand::DozCommand(QWidget *parent)
    : m_parent(parent)
{
}

void DozCommand::SetParent(QWidget *parent)
{
    m_parent = parent;
}

bool DozCommand::CanUndo()
{
    return false;
}

bool DozCommand::Undo()
{
    return false;
}
