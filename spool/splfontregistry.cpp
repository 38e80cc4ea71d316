#include "splfontregistry.h"

#include <QMutexLocker>
#include <QRawFont>

SplFontRegistry &SplFontRegistry::Instance()
{
    static SplFontRegistry registry;
    return registry;
}

bool SplFontRegistry::Add(const QString &face, const QByteArray &fontFile)
{
    if (face.isEmpty() || !QRawFont(fontFile, 12).isValid())
        return false;
    QMutexLocker lock(&m_mutex);
    m_fonts[face] = fontFile;
    return true;
}

void SplFontRegistry::Remove(const QString &face)
{
    QMutexLocker lock(&m_mutex);
    m_fonts.erase(face);
}

QByteArray SplFontRegistry::Find(const QString &face) const
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_fonts.find(face);
    return it == m_fonts.end() ? QByteArray() : it->second;
}
