#include "helpdlg.h"

#include "docviewbase.h"
#include "docviewfunctions.h"
#include "scrollarea.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QMainWindow>
#include <QSettings>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

namespace {

const char kGeometryKey[] = "HelpDlg_geometry";

} // namespace

HelpDlg::HelpDlg(const QString &file, QWidget *parent) : QDialog(parent), m_strFile(file)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("HelpDlgClass"));
    resize(940, 675);
    m_pLayout = new QGridLayout(this);
    m_pLayout->setSpacing(6);
    m_pLayout->setContentsMargins(11, 11, 11, 11);
    m_pLayout->setObjectName(QStringLiteral("gridLayout"));
    setWindowTitle(QCoreApplication::translate("HelpDlgClass", "Help"));
    QMetaObject::connectSlotsByName(this);

    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    setAttribute(Qt::WA_Moved, false);
    if (QSettings *settings = ViewSettings())
        restoreGeometry(settings->value(QLatin1String(kGeometryKey)).toByteArray());

    m_pToolBar = new QToolBar(tr("Standard"), this);
    m_pToolBar->setMovable(false);
    m_pToolBar->setIconSize(QSize(16, 16));
    m_pLayout->addWidget(m_pToolBar, 0, 0, 1, 2);

    m_pFrame = new QFrame(this);
    m_pFrame->setFrameShape(QFrame::NoFrame);
    m_pFrame->setFrameShadow(QFrame::Raised);
    m_pLayout->addWidget(m_pFrame, 1, 0, 1, 2);

    auto *statusBar = new QStatusBar(this);
    statusBar->setSizeGripEnabled(false);
    m_pLayout->addWidget(statusBar, 2, 0, 1, 2);

    auto *frameLayout = new QGridLayout(m_pFrame);
    frameLayout->setSpacing(0);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    auto *host = new QMainWindow(m_pFrame);
    host->setWindowFlags(Qt::WindowFlags());
    frameLayout->addWidget(host, 0, 1);
    auto *area = new ScrollArea(host);
    host->setCentralWidget(area);
    m_pView = new DocViewBase(statusBar, area, true, true, true);
    area->setWidget(m_pView);

    m_pView->CreateControls(host, m_pToolBar, true, true);
    QTimer::singleShot(0, this, &HelpDlg::LoadInitFile);
}

HelpDlg::~HelpDlg()
{
    if (QSettings *settings = ViewSettings())
        settings->setValue(QLatin1String(kGeometryKey), saveGeometry());
}

void HelpDlg::LoadInitFile()
{
    m_pView->LoadInitFile(QString(m_strFile));
}

void HelpDlg::closeEvent(QCloseEvent *event)
{
    m_pView->Closing();
    emit HelpClosed();
    event->accept();
}

void HelpDlg::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    if (m_pView && !size().isNull())
        m_pView->ViewportResized(false, false);
}
