#include "versionvariables.h"

#include "buildinformation.h"
#include "fileversion.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QString>

#include <dlfcn.h>

namespace {
const char *const RenderingKitLibrary = "libzedodi.so";

// Folders where the system's libraries lie: beside the program and beside this library.
QStringList LibraryFolders()
{
    QStringList folders;
    if (QCoreApplication::instance())
        folders << QCoreApplication::applicationDirPath();
    Dl_info info;
    if (dladdr(reinterpret_cast<void *>(&ReplaceVADDllVersionVariables), &info) && info.dli_fname)
        folders << QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
    return folders;
}
} // namespace

void ReplaceScmVersionVariables(QString &text)
{
    text.replace(QStringLiteral("$SCM_BRANCH_NAME"), GetScmBranchName());
    text.replace(QStringLiteral("$SCM_REV_HASH"), GetScmRevisionHash());
    text.replace(QStringLiteral("$SCM_REV_NUMBER"), QStringLiteral("C%1").arg(GetScmRevisionNumber()));
    text.replace(QStringLiteral("$SCM_REV_DATE"), GetScmRevisionDateTimeString());
    text.replace(QStringLiteral("$SCM_BUILD_TIME"), GetBuildTimeString());
    text.replace(QStringLiteral("$SCM_URL"), QString());
}

void ReplaceExeVersionVariables(QString &text, const QString &executablePath)
{
    Ruv::FileVersionData data;
    Ruv::GetFileVersion(executablePath, data);
    text.replace(QStringLiteral("$COMPANY"), data.companyName);
    text.replace(QStringLiteral("$PRODUCT_NAME"), data.productName);
    text.replace(QStringLiteral("$PRODUCT_VERSION_STRING"), data.productVersion);
    text.replace(QStringLiteral("$COPYRIGHT"), data.legalCopyright);
    text.replace(QStringLiteral("$TRADEMARKS"), data.legalTrademarks);
    text.replace(QStringLiteral("$INTERNAL_NAME"), data.internalName);
    text.replace(QStringLiteral("$ORIGINAL_NAME"), data.originalFilename);
    text.replace(QStringLiteral("$VERSION_STRING"), data.fileVersion);
    text.replace(QStringLiteral("$COMMENTS"), data.comments);
    text.replace(QStringLiteral("$SPECIAL_INFO"), QString());
}

void ReplaceVADDllVersionVariables(QString &text)
{
    Ruv::FileVersionData data;
    for (const QString &folder : LibraryFolders()) {
        const QString path = folder + QLatin1Char('/') + QLatin1String(RenderingKitLibrary);
        if (QFileInfo::exists(path)) {
            Ruv::GetFileVersion(path, data);
            break;
        }
    }
    text.replace(QStringLiteral("$VAD_VERSION_STRING"), data.fileVersion);
}

QString MakeTitleBarVersionString(bool withHash)
{
    QString text = QStringLiteral(" [C") + GetScmRevisionNumber() + QStringLiteral("] ");
    if (withHash)
        text += QStringLiteral(" Hash: ") + GetScmRevisionHash();
    return text;
}

QString MakeTitleBarString(const QString &title, bool withHash)
{
    const QString architecture = sizeof(void *) == 8 ? QStringLiteral(" - x64") : QStringLiteral(" - x86");
    return title + architecture + MakeTitleBarVersionString(withHash);
}
