#include "fileversion.h"

#include "buildinformation.h"
#include "nolu_buildinfo.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace {
// Present in this library's binary only; a file that holds it is one of the system's own.
extern "C" __attribute__((used)) const char NoluVersionRecordMarker[] = "NOLU-VERSION-RECORD-3C1F9A";

bool IsOwnBinary(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return false;
    const QString application = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
    if (QCoreApplication::instance() && info.canonicalFilePath() == application)
        return true;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file.size();
    const uchar *bytes = file.map(0, size);
    if (!bytes)
        return false;
    const QByteArray content = QByteArray::fromRawData(reinterpret_cast<const char *>(bytes), int(size));
    const bool found = content.contains(NoluVersionRecordMarker);
    file.unmap(const_cast<uchar *>(bytes));
    return found;
}
} // namespace

namespace Ruv {

void GetFileVersion(const QString &path, FileVersionData &data)
{
    if (!IsOwnBinary(path))
        return;
    const quint32 ms = (quint32(NOLU_VERSION_MAJOR) << 16) | quint32(NOLU_VERSION_MINOR);
    const quint32 ls = (quint32(NOLU_VERSION_PATCH) << 16) | (GetScmRevisionNumber().toUInt() & 0xFFFFu);
    const QString version = QStringLiteral("%1.%2.%3.%4")
                                .arg(NOLU_VERSION_MAJOR)
                                .arg(NOLU_VERSION_MINOR)
                                .arg(NOLU_VERSION_PATCH)
                                .arg(GetScmRevisionNumber());
    data.companyName = QStringLiteral(NOLU_PRODUCT_NAME);
    data.productName = QStringLiteral(NOLU_PRODUCT_NAME);
    data.productVersion = version;
    data.productVersionMS = ms;
    data.productMajor = int(ms >> 16);
    data.productMinor = int(ms & 0xFFFFu);
    data.productVersionLS = ls;
    data.legalCopyright = QString();
    data.legalTrademarks = QString();
    data.internalName = QFileInfo(path).completeBaseName();
    data.originalFilename = QFileInfo(path).fileName();
    data.fileDescription = QStringLiteral(NOLU_PRODUCT_NAME);
    data.fileVersion = version;
    data.fileVersionMS = ms;
    data.fileMajor = int(ms >> 16);
    data.fileMinor = int(ms & 0xFFFFu);
    data.fileVersionLS = ls;
    data.comments = GetScmBranchName() + QLatin1Char(' ') + GetScmRevisionHash();
}

} // namespace Ruv
