#include "showobjectsdlg.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QVBoxLayout>

ShowObjectsDlg::ShowObjectsDlg(QWidget *parent, ShowObjectsInfo *info, const QString &title)
    : QDialog(parent), m_info(info ? *info : ShowObjectsInfo())
{
    setWindowTitle(title);
    auto *layout = new QVBoxLayout(this);
    const QList<QPair<QString, bool ShowObjectsInfo::*>> kinds = {
        {tr("Annotations"), &ShowObjectsInfo::bAnnotations},
        {tr("Districts"), &ShowObjectsInfo::bDistricts},
        {tr("Shapes"), &ShowObjectsInfo::bShapes},
        {tr("Buildings"), &ShowObjectsInfo::bBuildings},
        {tr("Roads"), &ShowObjectsInfo::bRoad},
        {tr("Objections"), &ShowObjectsInfo::bObjections},
        {tr("Links"), &ShowObjectsInfo::bLinks},
        {tr("Content windows"), &ShowObjectsInfo::bContentWindows},
        {tr("Lots"), &ShowObjectsInfo::bLots},
        {tr("Measurements"), &ShowObjectsInfo::bMeasurements},
        {tr("Measurement labels"), &ShowObjectsInfo::bMeasurementLabels},
    };
    for (const auto &kind : kinds) {
        auto *box = new QCheckBox(kind.first, this);
        box->setChecked(m_info.*(kind.second));
        layout->addWidget(box);
        m_boxes.append(qMakePair(box, kind.second));
    }
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

ShowObjectsInfo ShowObjectsDlg::GetShowObjectsInfo() const
{
    ShowObjectsInfo info = m_info;
    for (const auto &box : m_boxes)
        info.*(box.second) = box.first->isChecked();
    return info;
}
