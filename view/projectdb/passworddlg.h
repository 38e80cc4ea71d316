#pragma once

#include "nolu_view_global.h"

#include <QDialog>
#include <QMap>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QSettings;
struct UsersInfo;

// Asks for a new project password (mode 0), a user's login (mode 1) or the password that opens a
// protected project (mode 2). It never touches the database: the caller hands in what to compare.
class NOLU_VIEW_EXPORT PasswordDlg : public QDialog
{
    Q_OBJECT
public:
    enum Mode { ModeSetPassword = 0, ModeLogin = 1, ModeProjectPassword = 2 };

    PasswordDlg(QSettings *settings, QWidget *parent, const QString &password, int mode, const QString &projectName);
    PasswordDlg(QSettings *settings, QWidget *parent, QMap<int, UsersInfo> *users, const QString &userName);
    ~PasswordDlg() override;

    QString GetPassword() const { return password; }
    int GetUserId() const { return userId; }
    // The guest account's name, which is also its password; a setting, "vexq" unless set.
    QString GuestName() const;

private slots:
    void OnOk();
    void OnNameEdited(const QString &strText);

private:
    void buildForm();
    void setUp();
    void inform(const QString &title, const QString &text);

    QSettings *settings = nullptr;
    QString previousUserName;
    QString password;
    QString projectName;
    QString userName;
    int mode = ModeSetPassword;
    QMap<int, UsersInfo> *users = nullptr;
    int failedAttempts = 0;
    int userId = 0;

    QLabel *labelPassword = nullptr;
    QLineEdit *lineEditPassword = nullptr;
    QLabel *labelConfirmation = nullptr;
    QLineEdit *lineEditConfirmation = nullptr;
    QPushButton *pushButtonOk = nullptr;
    QPushButton *pushButtonCancel = nullptr;
};
