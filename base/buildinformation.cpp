#include "buildinformation.h"

#include "nolu_buildinfo.h"

#include <QDateTime>
#include <QLocale>

QString GetScmBranchName()
{
    return QStringLiteral(NOLU_SCM_BRANCH);
}

QString GetScmRevisionHash()
{
    return QStringLiteral(NOLU_SCM_HASH);
}

QString GetScmRevisionNumber()
{
    return QStringLiteral(NOLU_SCM_REVISION);
}

QString GetScmRevisionDateTimeString()
{
    return QStringLiteral(NOLU_SCM_DATE);
}

QDateTime GetScmRevisionDateTime()
{
    return QDateTime::fromSecsSinceEpoch(NOLU_SCM_EPOCH);
}

QString GetBuildTimeString()
{
    const QDateTime built = QDateTime::fromSecsSinceEpoch(NOLU_BUILD_EPOCH);
    const QLocale c = QLocale::c();
    return c.toString(built, QStringLiteral("ddd MMM ")) + QString::number(built.date().day()).rightJustified(2)
        + c.toString(built, QStringLiteral(" hh:mm:ss yyyy"));
}
