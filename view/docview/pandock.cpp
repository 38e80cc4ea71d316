#include "pandock.h"

#include "cdocktitlebar.h"
#include "glassdock.h"
#include "panwidget.h"
#include "showobjectsdlg.h"
#include "userdatamanager.h"

#include <QGridLayout>
#include <QMainWindow>
#include <QSettings>
#include <QSpacerItem>
#include <QToolButton>

namespace {

const char kShowPrefix[] = "PanDock";

} // namespace

PanDock::PanDock(QMainWindow *mainWindow)
    : DockWidgetEx(tr("Pan view"), mainWindow, QStringLiteral("PanDockGeom"), true)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("PanDock"));
    resize(400, 300);
    setWindowTitle(tr("Pan view"));
    setTitleBarWidget(new CDockTitleBar(this, tr("Pan view"), QString(), true));
    setAllowedAreas(Qt::AllDockWidgetAreas);

    auto *content = new QWidget(this);
    m_pLayout = new QGridLayout(content);
    m_pLayout->setSpacing(6);
    m_pLayout->setContentsMargins(6, 6, 6, 6);
    m_pPlaceholder = new QWidget(content);
    m_pLayout->addWidget(m_pPlaceholder, 0, 0, 1, 2);
    m_pLayout->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 0);
    auto *settings = new QToolButton(content);
    settings->setIcon(QIcon(QStringLiteral(":/nolu_view/images/glass_settings.png")));
    m_pLayout->addWidget(settings, 1, 1);
    connect(settings, &QToolButton::clicked, this, &PanDock::OnSettings);
    setWidget(content);

    if (RestoreDockLayout(this, mainWindow, GeometryKey()))
        m_bFirstShow = false;
    m_showInfo.Load(QLatin1String(kShowPrefix),
                    &UserDataManagerI::Instance().GetSettingsConfigFile(DataScopeId::User));
}

PanDock::~PanDock()
{
    if (m_pPan)
        m_pLayout->removeWidget(m_pPan);
}

void PanDock::SetPanWidget(PanWidget *pan)
{
    m_pLayout->removeWidget(m_pPlaceholder);
    m_pPlaceholder->hide();
    if (m_pPan) {
        m_pLayout->removeWidget(m_pPan);
        m_pPan->hide();
    }
    m_pPan = pan;
    if (!pan)
        return;
    pan->SetShowObjectsInfo(m_showInfo);
    m_pLayout->addWidget(pan, 0, 0, 1, 2);
    pan->show();
}

void PanDock::OnSettings()
{
    ShowObjectsDlg dialog(this, &m_showInfo, tr("Pan view settings"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_showInfo = dialog.GetShowObjectsInfo();
    m_showInfo.Save(QLatin1String(kShowPrefix), &UserDataManagerI::Instance().GetSettingsConfigFile(DataScopeId::User));
    if (m_pPan)
        m_pPan->SetShowObjectsInfo(m_showInfo);
}

void PanDock::showEvent(QShowEvent *event)
{
    if (m_bFirstShow) {
        m_bFirstShow = false;
        MoveDockToFirstPlace(this);
    }
    DockWidgetEx::showEvent(event);
}
