#include "pandock.h"

#include "panwidget.h"

#include <QGridLayout>
#include <QSpacerItem>
#include <QToolButton>

namespace {

const char kShowPrefix[] = "PanDock";

} // namespace

PanDock::PanDock(QMainWindow *mainWindow) : CompanionDock(tr("Pan view"), mainWindow, QStringLiteral("PanDockGeom"), 2)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("PanDock"));
    resize(400, 300);
    setWindowTitle(tr("Pan view"));

    m_pLayout->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 0);
    auto *settings = new QToolButton(widget());
    settings->setIcon(QIcon(QStringLiteral(":/nolu_view/images/glass_settings.png")));
    m_pLayout->addWidget(settings, 1, 1);
    connect(settings, &QToolButton::clicked, this, &PanDock::OnSettings);

    RestoreLayout(mainWindow);
    LoadShowSettings(QLatin1String(kShowPrefix));
}

void PanDock::SetPanWidget(PanWidget *pan)
{
    if (pan)
        pan->SetShowObjectsInfo(m_showInfo);
    PlaceCompanion(pan);
}

void PanDock::OnSettings()
{
    auto *pan = qobject_cast<PanWidget *>(Companion());
    if (EditShowSettings(QLatin1String(kShowPrefix), tr("Pan view settings")) && pan)
        pan->SetShowObjectsInfo(m_showInfo);
}
