#pragma once

#include "nolu_base_global.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

class VariableDecoder;

// Runs texts through a set of decoders; the manager owns the decoders it holds.
class NOLU_BASE_EXPORT VariableDecoderManager
{
public:
    VariableDecoderManager();
    virtual ~VariableDecoderManager();
    VariableDecoderManager(const VariableDecoderManager &) = delete;
    VariableDecoderManager &operator=(const VariableDecoderManager &) = delete;

    void RegisterDecoder(VariableDecoder *decoder);
    // Gives the decoder back to the caller without deleting it.
    void UnregisterDecoder(VariableDecoder *decoder);
    void DecodeAndReplaceVariablesInplace(QString &text, QVariant context);
    // Any "$" left after every decoder has run is removed.
    QString DecodeAndReplaceVariables(QString text, QVariant context);
    virtual QString DecodeAndGetVariables(QString text, QStringList *variables);

private:
    QSet<VariableDecoder *> m_decoders;
};

// The main manager: the one announced by the host, else one the library keeps itself.
NOLU_BASE_EXPORT VariableDecoderManager &MVDM();
NOLU_BASE_EXPORT void SetMainVariableDecoderManager(VariableDecoderManager *manager);
