#pragma once

#include <QString>

// A keyword of the project; local keywords belong to this computer only.
struct KeywordInfo
{
    KeywordInfo() = default;
    KeywordInfo(const QString &keywordText, bool isLocal)
        : text(keywordText)
        , local(isLocal)
    {
    }

    QString text;
    bool local = false;
};
