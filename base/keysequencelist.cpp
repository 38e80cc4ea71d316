#include "keysequencelist.h"

void KeySequenceList::AddSequence(const QKeySequence &sequence)
{
    if (!sequence.isEmpty())
        m_sequences.append(sequence);
}

bool KeySequenceList::HasSequence(const QKeySequence &sequence) const
{
    return m_sequences.contains(sequence);
}

void KeySequenceList::ClearAll()
{
    m_sequences.clear();
}

void AddDefaultReservedSequences(KeySequenceList &list)
{
    static const QKeySequence::StandardKey standardKeys[] = {
        QKeySequence::New,    QKeySequence::Open,         QKeySequence::Save,    QKeySequence::SaveAs,
        QKeySequence::Close,  QKeySequence::Quit,         QKeySequence::Find,    QKeySequence::FindNext,
        QKeySequence::HelpContents, QKeySequence::Cut,    QKeySequence::Copy,    QKeySequence::Paste,
        QKeySequence::Delete, QKeySequence::Undo,         QKeySequence::Redo,    QKeySequence::Replace,
        QKeySequence::Bold,   QKeySequence::Italic,       QKeySequence::Refresh};
    for (QKeySequence::StandardKey key : standardKeys)
        list.AddSequence(QKeySequence(key));

    static const int singleKeys[] = {Qt::Key_Escape, Qt::Key_Up,   Qt::Key_Down,   Qt::Key_Left,
                                     Qt::Key_Right,  Qt::Key_Less, Qt::Key_Greater};
    for (int key : singleKeys)
        list.AddSequence(QKeySequence(key));

    static const char *const fixedKeys[] = {"Ctrl+W",  "Shift+S", "Shift+F", "Shift+A", "Shift+1", "Shift+2",
                                            "Ctrl+1",  "Ctrl+2",  "Ctrl+3",  "Ctrl+4",  "Ctrl+5"};
    for (const char *text : fixedKeys)
        list.AddSequence(QKeySequence::fromString(QLatin1String(text), QKeySequence::NativeText));
}
