#pragma once

#include "nolu_base_global.h"

#include <QKeySequence>
#include <QVector>

// Key sequences in the order added (duplicates kept, empty sequences never stored).
class NOLU_BASE_EXPORT KeySequenceList
{
public:
    KeySequenceList() = default;
    KeySequenceList(const KeySequenceList &other) = default;
    KeySequenceList(KeySequenceList &&other) noexcept = default;
    KeySequenceList &operator=(const KeySequenceList &other) = default;
    KeySequenceList &operator=(KeySequenceList &&other) noexcept = default;
    ~KeySequenceList() = default;

    void AddSequence(const QKeySequence &sequence);
    bool HasSequence(const QKeySequence &sequence) const;
    void ClearAll();
    int Count() const { return m_sequences.size(); }
    QKeySequence At(int index) const { return m_sequences.at(index); }

private:
    QVector<QKeySequence> m_sequences;
};

// Appends the sequences no action may take: the platform's standard bindings, navigation keys and
// the viewer's fixed keys.
void AddDefaultReservedSequences(KeySequenceList &list);
