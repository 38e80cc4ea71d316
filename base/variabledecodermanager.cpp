#include "variabledecodermanager.h"

#include "variabledecoder.h"

namespace {
VariableDecoderManager *s_mainManager = nullptr; // not owned: announced by the host

VariableDecoderManager &OwnManager()
{
    static VariableDecoderManager manager;
    return manager;
}
} // namespace

VariableDecoderManager::VariableDecoderManager() = default;

VariableDecoderManager::~VariableDecoderManager()
{
    qDeleteAll(m_decoders);
}

void VariableDecoderManager::RegisterDecoder(VariableDecoder *decoder)
{
    if (decoder)
        m_decoders.insert(decoder);
}

void VariableDecoderManager::UnregisterDecoder(VariableDecoder *decoder)
{
    m_decoders.remove(decoder);
}

void VariableDecoderManager::DecodeAndReplaceVariablesInplace(QString &text, QVariant context)
{
    for (VariableDecoder *decoder : qAsConst(m_decoders))
        decoder->DecodeAndReplaceVariablesInplace(text, context);
}

QString VariableDecoderManager::DecodeAndReplaceVariables(QString text, QVariant context)
{
    DecodeAndReplaceVariablesInplace(text, context);
    text.remove(QLatin1Char('$'));
    return text;
}

QString VariableDecoderManager::DecodeAndGetVariables(QString text, QStringList *variables)
{
    for (VariableDecoder *decoder : qAsConst(m_decoders))
        text = decoder->DecodeAndGetVariables(text, variables);
    return text;
}

VariableDecoderManager &MVDM()
{
    return s_mainManager ? *s_mainManager : OwnManager();
}

void SetMainVariableDecoderManager(VariableDecoderManager *manager)
{
    s_mainManager = manager;
}
