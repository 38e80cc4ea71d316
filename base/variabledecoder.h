#pragma once

#include "nolu_base_global.h"

#include <QString>
#include <QStringList>
#include <QVariant>

// Replaces the "$" variables it knows in user texts; the context is whatever the caller passes.
class NOLU_BASE_EXPORT VariableDecoder
{
public:
    VariableDecoder() = default;
    VariableDecoder(const VariableDecoder &) = default;
    VariableDecoder &operator=(const VariableDecoder &) = default;
    virtual ~VariableDecoder() = default;

    virtual void DecodeAndReplaceVariablesInplace(QString &text, QVariant context) = 0;
    virtual QString DecodeAndReplaceVariables(QString text, QVariant context) = 0;
    virtual QString DecodeAndGetVariables(QString text, QStringList *variables) = 0;
};
