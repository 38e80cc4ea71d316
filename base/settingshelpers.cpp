#include "settingshelpers.h"

#include <QObject>
#include <QSettings>
#include <QUuid>

namespace Ruv {

namespace {
void CopyKey(QSettings &source, QSettings &target, const QString &key, bool overwrite)
{
    if (overwrite || !target.contains(key))
        target.setValue(key, source.value(key));
}

bool Passes(const QString &name, const QStringList &include, const QStringList &exclude)
{
    return (include.isEmpty() || include.contains(name)) && !exclude.contains(name);
}
} // namespace

QString MakeSettingsTag(const QString &prefix, const QString &name)
{
    return prefix + QLatin1Char('_') + name;
}

QString MakeSettingsTag(const QString &prefix, const QUuid &id, const QString &name)
{
    if (id.isNull())
        return MakeSettingsTag(prefix, name);
    return prefix + QLatin1Char('_') + id.toString(QUuid::WithoutBraces).toUpper() + QLatin1Char('_') + name;
}

QString MakeSettingsTag(const QString &prefix, const QUuid &id, const QObject *object)
{
    return MakeSettingsTag(prefix, id, object ? object->objectName() : QString());
}

QString MakeSettingsTag(const QString &prefix, const QObject *object)
{
    return MakeSettingsTag(prefix, object ? object->objectName() : QString());
}

void CopySettingsGroup(QSettings &source, const QString &group, QSettings &target, bool overwrite)
{
    source.beginGroup(group);
    target.beginGroup(group);
    const QStringList groups = source.childGroups();
    for (const QString &child : groups)
        CopySettingsGroup(source, child, target, overwrite);
    const QStringList keys = source.childKeys();
    for (const QString &key : keys)
        CopyKey(source, target, key, overwrite);
    target.endGroup();
    source.endGroup();
}

void CopySettingsGroup(QSettings &source, const QString &group, QSettings &target, bool overwrite,
                       const QStringList &include, const QStringList &exclude)
{
    source.beginGroup(group);
    target.beginGroup(group);
    const QStringList groups = source.childGroups();
    for (const QString &child : groups) {
        if (Passes(child, include, exclude))
            CopySettingsGroup(source, child, target, overwrite);
    }
    const QStringList keys = source.childKeys();
    for (const QString &key : keys) {
        if (Passes(key, include, exclude))
            CopyKey(source, target, key, overwrite);
    }
    target.endGroup();
    source.endGroup();
}

} // namespace Ruv
