#include "glassdock.h"

#include "glasswidget.h"
#include "userdatamanager.h"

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

GlassDock::GlassDock(QMainWindow *mainWindow)
    : CompanionDock(tr("Magnifying glass"), mainWindow, QStringLiteral("GlassDockGeom"), 4)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("GlassDock"));
    resize(400, 300);
    setWindowTitle(tr("Magnifying glass"));
    QMetaObject::connectSlotsByName(this);

    QWidget *content = widget();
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

    RestoreLayout(mainWindow);
    m_pSpinBox->setValue(settingsFile().value(QLatin1String(kZoomKey), 200).toInt());
    m_pSlider->setValue(m_pSpinBox->value());
    LoadShowSettings(QLatin1String(kShowPrefix));

    // Only now, so that setting the stored magnification above does not run the slots.
    connect(m_pSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this, &GlassDock::OnZoomFactor);
    connect(m_pSlider, &QSlider::valueChanged, this, &GlassDock::OnZoomSlider);
}

GlassWidget *GlassDock::Glass() const
{
    return qobject_cast<GlassWidget *>(Companion());
}

void GlassDock::SetGlassWidget(GlassWidget *glass)
{
    if (glass)
        glass->SetShowObjectsInfo(m_showInfo, m_pSpinBox->value());
    PlaceCompanion(glass);
}

void GlassDock::OnSettings()
{
    if (EditShowSettings(QLatin1String(kShowPrefix), tr("Magnifying glass settings")) && Glass())
        Glass()->SetShowObjectsInfo(m_showInfo, m_pSpinBox->value());
}

void GlassDock::OnZoomFactor(int iValue)
{
    if (!m_bEnabled)
        return;
    settingsFile().setValue(QLatin1String(kZoomKey), iValue);
    m_bEnabled = false;
    m_pSlider->setValue(iValue);
    m_bEnabled = true;
    if (Glass())
        Glass()->SetShowObjectsInfo(m_showInfo, iValue);
}

void GlassDock::OnZoomSlider(int iValue)
{
    if (m_bEnabled)
        m_pSpinBox->setValue(iValue);
}
