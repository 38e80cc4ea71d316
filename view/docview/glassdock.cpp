#include "glassdock.h"

#include "cdocktitlebar.h"
#include "glasswidget.h"
#include "showobjectsdlg.h"
#include "userdatamanager.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMainWindow>
#include <QSettings>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>

namespace {

const char kZoomKey[] = "GlassDockZoom";
const char kShowPrefix[] = "GlassDock";

QSettings &settingsFile()
{
    return UserDataManagerI::Instance().GetSettingsConfigFile(DataScopeId::User);
}

} // namespace

void MoveDockToFirstPlace(QWidget *dock)
{
    const QWidgetList tops = QApplication::topLevelWidgets();
    for (QWidget *top : tops) {
        if (top->inherits("QMainWindow")) {
            dock->move(top->geometry().bottomLeft() + QPoint(100, -200));
            return;
        }
    }
}

bool RestoreDockLayout(DockWidgetEx *dock, QMainWindow *mainWindow, const QString &key)
{
    QSettings &layout = UserDataManagerI::Instance().GetLayoutConfigFile(DataScopeId::User);
    const bool restored = dock->restoreGeometry(layout.value(key).toByteArray());
    const int area = layout.value(key + QStringLiteral("_area"), int(Qt::BottomDockWidgetArea)).toInt();
    if (mainWindow)
        mainWindow->addDockWidget(Qt::DockWidgetArea(area), dock);
    dock->setFloating(layout.value(key + QStringLiteral("_floated"), true).toBool());
    return restored;
}

GlassDock::GlassDock(QMainWindow *mainWindow)
    : DockWidgetEx(tr("Magnifying glass"), mainWindow, QStringLiteral("GlassDockGeom"), true)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("GlassDock"));
    resize(400, 300);
    setWindowTitle(tr("Magnifying glass"));
    QMetaObject::connectSlotsByName(this);
    setTitleBarWidget(new CDockTitleBar(this, tr("Magnifying glass"), QString(), true));
    setAllowedAreas(Qt::AllDockWidgetAreas);

    auto *content = new QWidget(this);
    m_pLayout = new QGridLayout(content);
    m_pLayout->setSpacing(6);
    m_pLayout->setContentsMargins(6, 6, 6, 6);
    m_pPlaceholder = new QWidget(content);
    m_pLayout->addWidget(m_pPlaceholder, 0, 0, 1, 4);
    m_pLayout->addWidget(new QLabel(tr("Magnification"), content), 1, 0);
    m_pSlider = new QSlider(Qt::Horizontal, content);
    m_pSlider->setRange(100, 3000);
    m_pSlider->setSingleStep(100);
    m_pSlider->setPageStep(100);
    m_pSlider->setValue(200);
    m_pLayout->addWidget(m_pSlider, 1, 1);
    m_pSpinBox = new QSpinBox(content);
    m_pSpinBox->setRange(100, 3000);
    m_pSpinBox->setSingleStep(100);
    m_pSpinBox->setSuffix(QStringLiteral("%"));
    m_pLayout->addWidget(m_pSpinBox, 1, 2);
    auto *settings = new QToolButton(content);
    settings->setIcon(QIcon(QStringLiteral(":/nolu_view/images/glass_settings.png")));
    m_pLayout->addWidget(settings, 1, 3);
    connect(settings, &QToolButton::clicked, this, &GlassDock::OnSettings);
    setWidget(content);

    if (RestoreDockLayout(this, mainWindow, GeometryKey()))
        m_bFirstShow = false;

    m_pSpinBox->setValue(settingsFile().value(QLatin1String(kZoomKey), 200).toInt());
    m_pSlider->setValue(m_pSpinBox->value());
    m_showInfo.Load(QLatin1String(kShowPrefix), &settingsFile());

    connect(m_pSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this, &GlassDock::OnZoomFactor);
    connect(m_pSlider, &QSlider::valueChanged, this, &GlassDock::OnZoomSlider);
}

GlassDock::~GlassDock()
{
    if (m_pGlass)
        m_pLayout->removeWidget(m_pGlass);
}

void GlassDock::SetGlassWidget(GlassWidget *glass)
{
    if (!glass) {
        m_pGlass = glass;
        return;
    }
    m_pLayout->removeWidget(m_pPlaceholder);
    m_pPlaceholder->hide();
    if (m_pGlass) {
        m_pLayout->removeWidget(m_pGlass);
        m_pGlass->hide();
    }
    m_pGlass = glass;
    glass->SetShowObjectsInfo(m_showInfo, m_pSpinBox->value());
    m_pLayout->addWidget(glass, 0, 0, 1, 4);
    glass->show();
}

void GlassDock::OnSettings()
{
    ShowObjectsDlg dialog(this, &m_showInfo, tr("Magnifying glass settings"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_showInfo = dialog.GetShowObjectsInfo();
    m_showInfo.Save(QLatin1String(kShowPrefix), &settingsFile());
    if (m_pGlass)
        m_pGlass->SetShowObjectsInfo(m_showInfo, m_pSpinBox->value());
}

void GlassDock::OnZoomFactor(int iValue)
{
    if (!m_bEnabled)
        return;
    settingsFile().setValue(QLatin1String(kZoomKey), iValue);
    m_bEnabled = false;
    m_pSlider->setValue(iValue);
    m_bEnabled = true;
    if (m_pGlass)
        m_pGlass->SetShowObjectsInfo(m_showInfo, iValue);
}

void GlassDock::OnZoomSlider(int iValue)
{
    if (m_bEnabled)
        m_pSpinBox->setValue(iValue);
}

void GlassDock::showEvent(QShowEvent *event)
{
    if (m_bFirstShow) {
        m_bFirstShow = false;
        MoveDockToFirstPlace(this);
    }
    DockWidgetEx::showEvent(event);
}
