#pragma once

#include "nolu_view_global.h"

#include <QDialog>

class DocViewBase;
class LineEditCustom;
class QGroupBox;
class QPushButton;
class QRadioButton;

// Asks for the text to find in a document and the direction of the search.
class NOLU_VIEW_EXPORT TextSearchDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TextSearchDlg(DocViewBase *view);
    ~TextSearchDlg() override;

    // Selects the whole text, so that typing replaces the previous search text.
    void SelectAll();
    // The trimmed text and whether the search goes forwards.
    void GetFindParams(QString &text, bool &forward) const;
    LineEditCustom *TextField() const { return m_lineEdit; }

public slots:
    void OnOk();

protected:
    void changeEvent(QEvent *event) override;

private:
    void RetranslateUi();

    QGroupBox *m_groupBox;
    LineEditCustom *m_lineEdit;
    QRadioButton *m_forward;
    QRadioButton *m_backward;
    QPushButton *m_ok;
    QPushButton *m_cancel;
};
