#include "gdialogbase.h"

#include "userdatamanager.h"

#include <QSettings>

GDialogBase::GDialogBase(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , geometryKey(QString::fromLatin1(GDialogBase::staticMetaObject.className()))
    , layoutSettings(&UserDataManager().GetLayoutConfigFile(DataScopeId::User))
{
}

void GDialogBase::reject()
{
    onReject();
}

void GDialogBase::RestoreGeometry()
{
    const QByteArray geometry = LayoutFile().value(geometryKey).toByteArray();
    if (!geometry.isEmpty())
        restoreGeometry(geometry);
}

void GDialogBase::StoreGeometry()
{
    LayoutFile().setValue(geometryKey, saveGeometry());
}

QSettings &GDialogBase::LayoutFile()
{
    // The user's files are reopened when the user data folder changes; follow them.
    if (!layoutSettings)
        layoutSettings = &UserDataManager().GetLayoutConfigFile(DataScopeId::User);
    return *layoutSettings;
}
