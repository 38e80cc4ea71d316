#include "newfile.h"

#include <QFile>

#include <cerrno>
#include <unistd.h>

namespace Zedodi {

bool PublishNewFile(const QString &temporary, const QString &target, QString *error)
{
    // A hard link fails when the name exists, where a rename would replace it.
    if (::link(QFile::encodeName(temporary).constData(), QFile::encodeName(target).constData()) != 0) {
        *error = errno == EEXIST ? QStringLiteral("'%1' exists already").arg(target)
                                 : QStringLiteral("cannot write '%1'").arg(target);
        return false;
    }
    return true;
}

} // namespace Zedodi
