#pragma once

#include "nolu_view_global.h"

#include <QDialog>
#include <QString>

class DocViewBase;
class QFrame;
class QGridLayout;
class QToolBar;

// A free-standing window that shows a help document in a document view of its own.
class NOLU_VIEW_EXPORT HelpDlg : public QDialog
{
    Q_OBJECT
public:
    HelpDlg(const QString &file, QWidget *parent);
    ~HelpDlg() override;

    DocViewBase *View() const { return m_pView; }

signals:
    void HelpClosed();

public slots:
    void LoadInitFile();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QGridLayout *m_pLayout = nullptr;
    QToolBar *m_pToolBar = nullptr;
    QFrame *m_pFrame = nullptr;
    DocViewBase *m_pView = nullptr;
    QString m_strFile;
};
