#pragma once

#include "nolu_view_global.h"

#include <QDialog>
#include <QPointer>
#include <QString>

class QDialogButtonBox;
class QPushButton;
class QSettings;

// A dialog that keeps its geometry in the user's layout file and manages an OK button. Every
// dialog built on it shares the one geometry key of this class.
class NOLU_VIEW_EXPORT GDialogBase : public QDialog
{
    Q_OBJECT
public:
    explicit GDialogBase(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

public slots:
    // Escape and the window's close button cancel the way the Cancel button does.
    void reject() override;
    virtual void onAccept() = 0;
    // Must end with QDialog::reject().
    virtual void onReject() = 0;

protected:
    virtual void InitDialog() = 0;

    // An absent value leaves the dialog's size.
    void RestoreGeometry();
    void StoreGeometry();

    QDialogButtonBox *buttonBox = nullptr;
    QPushButton *okButton = nullptr;
    bool storeGeometryOnCancel = true;

private:
    QSettings &LayoutFile();

    QString geometryKey;
    QPointer<QSettings> layoutSettings;
};
