#pragma once

#include "nolu_view_global.h"
#include "showobjectsinfo.h"

#include <QDialog>
#include <QList>

class QCheckBox;

// The modal dialog with one check box per object kind that a companion view draws.
class NOLU_VIEW_EXPORT ShowObjectsDlg : public QDialog
{
    Q_OBJECT
public:
    ShowObjectsDlg(QWidget *parent, ShowObjectsInfo *info, const QString &title);

    // The settings of the check boxes.
    ShowObjectsInfo GetShowObjectsInfo() const;

private:
    ShowObjectsInfo m_info;
    QList<QPair<QCheckBox *, bool ShowObjectsInfo::*>> m_boxes;
};
