#pragma once

#include "nolu_view_global.h"

#include <QDialog>

class QComboBox;

// Lets the user pick the application's style; each choice applies at once and is stored.
class NOLU_VIEW_EXPORT StyleDlg : public QDialog
{
    Q_OBJECT
public:
    explicit StyleDlg(QWidget *parent = nullptr);
    ~StyleDlg() override;

    QComboBox *StyleBox() const { return m_comboBoxStyle; }

private slots:
    void OnStyleChanged(int index);

private:
    QComboBox *m_comboBoxStyle;
};
