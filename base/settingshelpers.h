#pragma once

#include "nolu_base_global.h"

#include <QStringList>

class QObject;
class QSettings;
class QString;
class QUuid;

namespace Ruv {

// Settings tags join their parts with "_"; an identifier is written upper-case without braces and
// left out when null.
NOLU_BASE_EXPORT QString MakeSettingsTag(const QString &prefix, const QString &name);
NOLU_BASE_EXPORT QString MakeSettingsTag(const QString &prefix, const QUuid &id, const QString &name);
NOLU_BASE_EXPORT QString MakeSettingsTag(const QString &prefix, const QUuid &id, const QObject *object);
NOLU_BASE_EXPORT QString MakeSettingsTag(const QString &prefix, const QObject *object);

// Copies a group with all sub-groups; without overwrite, keys already in the target are kept.
NOLU_BASE_EXPORT void CopySettingsGroup(QSettings &source, const QString &group, QSettings &target, bool overwrite);
// The lists filter the group's direct children only (case-sensitive); an empty include list takes all.
NOLU_BASE_EXPORT void CopySettingsGroup(QSettings &source, const QString &group, QSettings &target, bool overwrite,
                                        const QStringList &include, const QStringList &exclude);

} // namespace Ruv
