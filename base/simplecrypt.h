#pragma once

#include "nolu_base_global.h"

#include <QByteArray>
#include <QRandomGenerator>
#include <QString>
#include <QVector>

// Light scrambling of short secrets with a 64-bit key, an integrity check and optional compression;
// obfuscation, not encryption. The stored form: version 3, flags, then a random byte, the check and
// the payload, chained with the key so that equal texts never look alike.
class NOLU_BASE_EXPORT SimpleCrypt
{
public:
    enum CompressionMode { CompressionAuto = 0, CompressionAlways = 1, CompressionNever = 2 };
    enum IntegrityProtectionMode { ProtectionNone = 0, ProtectionChecksum = 1, ProtectionHash = 2 };
    enum Error { ErrorNoError = 0, ErrorNoKeySet = 1, ErrorUnknownVersion = 2, ErrorIntegrityFailed = 3 };

    SimpleCrypt();
    explicit SimpleCrypt(quint64 key);

    void setKey(quint64 key);
    bool hasKey() const { return !m_keyParts.isEmpty(); }
    void setCompressionMode(CompressionMode mode) { m_compressionMode = mode; }
    CompressionMode compressionMode() const { return m_compressionMode; }
    void setIntegrityProtectionMode(IntegrityProtectionMode mode) { m_protectionMode = mode; }
    IntegrityProtectionMode integrityProtectionMode() const { return m_protectionMode; }
    Error lastError() const { return m_lastError; }

    QByteArray encryptToByteArray(QByteArray plain);
    QByteArray encryptToByteArray(const QString &plain);
    QString encryptToString(QByteArray plain);
    QString encryptToString(const QString &plain);
    QByteArray decryptToByteArray(QByteArray cypher);
    QByteArray decryptToByteArray(const QString &cypher);
    QString decryptToString(QByteArray cypher);
    QString decryptToString(const QString &cypher);

private:
    void splitKey();

    quint64 m_key = 0;
    QVector<char> m_keyParts;
    CompressionMode m_compressionMode = CompressionAuto;
    IntegrityProtectionMode m_protectionMode = ProtectionChecksum;
    Error m_lastError = ErrorNoError;
    QRandomGenerator m_random;
};

// The salted hash of a password: SHA3-256 of its UTF-8 bytes and the salt's, as 64 lower-case hex digits.
NOLU_BASE_EXPORT QByteArray PasswordToHash(const QString &password, const QString &salt);
// Compares two password hashes in time that does not depend on where they differ.
NOLU_BASE_EXPORT bool PasswordHashesEqual(const QByteArray &a, const QByteArray &b);
