#pragma once

#include "pagespool_global.h"

#include <QByteArray>
#include <QMutex>
#include <QString>

#include <map>

// The fonts that documents installed for their painting, by generated face name. Painting finds
// a document's own font copy here before it asks the system for a face.
class PAGESPOOL_EXPORT SplFontRegistry
{
public:
    static SplFontRegistry &Instance();

    // False when the bytes are no usable font.
    bool Add(const QString &face, const QByteArray &fontFile);
    void Remove(const QString &face);
    QByteArray Find(const QString &face) const;

    SplFontRegistry(const SplFontRegistry &) = delete;
    SplFontRegistry &operator=(const SplFontRegistry &) = delete;

private:
    SplFontRegistry() = default;

    mutable QMutex m_mutex; // guards m_fonts: documents install and paint on threads of their own
    std::map<QString, QByteArray> m_fonts;
};
