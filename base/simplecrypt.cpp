#include "simplecrypt.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QIODevice>
#include <QtDebug>

namespace {

enum CryptoFlag { CryptoFlagCompression = 0x01, CryptoFlagChecksum = 0x02, CryptoFlagHash = 0x04 };
const char kVersion = 3;

} // namespace

SimpleCrypt::SimpleCrypt()
    : m_random(QRandomGenerator::securelySeeded())
{
}

SimpleCrypt::SimpleCrypt(quint64 key)
    : m_key(key)
    , m_random(QRandomGenerator::securelySeeded())
{
    splitKey();
}

void SimpleCrypt::setKey(quint64 key)
{
    m_key = key;
    splitKey();
}

void SimpleCrypt::splitKey()
{
    m_keyParts.clear();
    m_keyParts.resize(8);
    for (int i = 0; i < 8; ++i)
        m_keyParts[i] = static_cast<char>((m_key >> (8 * i)) & 0xFF);
}

QByteArray SimpleCrypt::encryptToByteArray(QByteArray plain)
{
    if (m_keyParts.isEmpty()) {
        qWarning() << "No key set.";
        m_lastError = ErrorNoKeySet;
        return QByteArray();
    }
    char flags = 0;
    QByteArray payload = plain;
    if (m_compressionMode == CompressionAlways) {
        payload = qCompress(payload, 9);
        flags |= CryptoFlagCompression;
    } else if (m_compressionMode == CompressionAuto) {
        const QByteArray compressed = qCompress(payload, 9);
        if (compressed.size() < payload.size()) {
            payload = compressed;
            flags |= CryptoFlagCompression;
        }
    }

    QByteArray integrity;
    if (m_protectionMode == ProtectionChecksum) {
        flags |= CryptoFlagChecksum;
        QDataStream stream(&integrity, QIODevice::WriteOnly);
        stream << qChecksum(payload.constData(), static_cast<uint>(payload.size()));
    } else if (m_protectionMode == ProtectionHash) {
        flags |= CryptoFlagHash;
        integrity = QCryptographicHash::hash(payload, QCryptographicHash::Sha1);
    }

    const char randomByte = static_cast<char>((quint64(m_random.generate()) * 255) >> 32);
    QByteArray joined = randomByte + integrity + payload;

    char carry = 0;
    for (int i = 0; i < joined.size(); ++i) {
        joined[i] = static_cast<char>(joined.at(i) ^ m_keyParts.at(i % 8) ^ carry);
        carry = joined.at(i);
    }
    m_lastError = ErrorNoError;
    return QByteArray(1, kVersion) + QByteArray(1, flags) + joined;
}

QByteArray SimpleCrypt::encryptToByteArray(const QString &plain)
{
    return encryptToByteArray(plain.toUtf8());
}

QString SimpleCrypt::encryptToString(QByteArray plain)
{
    return QString::fromLatin1(encryptToByteArray(plain).toBase64());
}

QString SimpleCrypt::encryptToString(const QString &plain)
{
    return encryptToString(plain.toUtf8());
}

QByteArray SimpleCrypt::decryptToByteArray(QByteArray cypher)
{
    if (m_keyParts.isEmpty()) {
        qWarning() << "No key set.";
        m_lastError = ErrorNoKeySet;
        return QByteArray();
    }
    if (cypher.size() < 3)
        return QByteArray();
    if (cypher.at(0) != kVersion) {
        qWarning() << "Invalid version or not a cyphertext.";
        m_lastError = ErrorUnknownVersion;
        return QByteArray();
    }
    const char flags = cypher.at(1);
    QByteArray plain = cypher.mid(2);
    char carry = 0;
    for (int i = 0; i < plain.size(); ++i) {
        const char scrambled = plain.at(i);
        plain[i] = static_cast<char>(scrambled ^ carry ^ m_keyParts.at(i % 8));
        carry = scrambled;
    }
    plain.remove(0, 1);

    bool intact = true;
    if (flags & CryptoFlagChecksum) {
        if (plain.size() < 2) {
            intact = false;
        } else {
            quint16 stored = 0;
            QDataStream stream(plain.left(2));
            stream >> stored;
            plain.remove(0, 2);
            intact = stored == qChecksum(plain.constData(), static_cast<uint>(plain.size()));
        }
    } else if (flags & CryptoFlagHash) {
        if (plain.size() < 20) {
            intact = false;
        } else {
            const QByteArray stored = plain.left(20);
            plain.remove(0, 20);
            intact = stored == QCryptographicHash::hash(plain, QCryptographicHash::Sha1);
        }
    }
    if (!intact) {
        m_lastError = ErrorIntegrityFailed;
        return QByteArray();
    }
    if (flags & CryptoFlagCompression)
        plain = qUncompress(plain);
    m_lastError = ErrorNoError;
    return plain;
}

QByteArray SimpleCrypt::decryptToByteArray(const QString &cypher)
{
    return decryptToByteArray(QByteArray::fromBase64(cypher.toLatin1()));
}

QString SimpleCrypt::decryptToString(QByteArray cypher)
{
    return QString::fromUtf8(decryptToByteArray(cypher));
}

QString SimpleCrypt::decryptToString(const QString &cypher)
{
    return QString::fromUtf8(decryptToByteArray(cypher));
}

QByteArray PasswordToHash(const QString &password, const QString &salt)
{
    return QCryptographicHash::hash(password.toUtf8() + salt.toUtf8(), QCryptographicHash::Sha3_256).toHex();
}

bool PasswordHashesEqual(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    unsigned char difference = 0;
    for (int i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a.at(i) ^ b.at(i));
    return difference == 0;
}
