#pragma once

#include "nolu_base_global.h"

#include <QFileDevice>

class QProgressDialog;
class QString;

namespace Ruv {

// Copies the files of a folder (sub-folders first when recursive) into the target folder, which is
// created. Copy errors skip the file; a cancelled dialog ends the copy.
NOLU_BASE_EXPORT void CopyPath(const QString &source, const QString &target, bool recursive, bool smartCopy);
NOLU_BASE_EXPORT void CopyPathWithProgress(const QString &source, const QString &target, bool recursive,
                                           bool smartCopy, QProgressDialog &dialog);
NOLU_BASE_EXPORT unsigned NumberOfFilesInPath(const QString &path, bool recursive);
NOLU_BASE_EXPORT void NumberOfFilesInPath(const QString &path, unsigned &count, bool recursive);
// Removes the files of a folder, not its sub-folders; true when every removal succeeded.
NOLU_BASE_EXPORT bool DeleteFilesInDir(const QString &path);
// Copies through a temporary file beside the target, which then replaces the target, so a failed
// copy never leaves the target deleted. With skipUnchanged an identical-looking target is kept.
NOLU_BASE_EXPORT QFileDevice::FileError SmartFileCopy(const QString &source, const QString &target,
                                                      bool skipUnchanged);

} // namespace Ruv
