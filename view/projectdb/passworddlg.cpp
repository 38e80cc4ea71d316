#include "passworddlg.h"

#include "usersinfo.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSpacerItem>

namespace {

const char GeometryKey[] = "PasswordDlg_geometry";
const char GuestNameKey[] = "PasswordDlg_guestName";
const int MaxAttempts = 3;

} // namespace

PasswordDlg::PasswordDlg(QSettings *settingsStore, QWidget *parent, const QString &current, int dialogMode,
                         const QString &name)
    : QDialog(parent)
    , settings(settingsStore)
    , password(current)
    , projectName(name)
    , mode(dialogMode)
{
    buildForm();
    setUp();
}

PasswordDlg::PasswordDlg(QSettings *settingsStore, QWidget *parent, QMap<int, UsersInfo> *userMap,
                         const QString &presetName)
    : QDialog(parent)
    , settings(settingsStore)
    , userName(presetName)
    , mode(ModeLogin)
    , users(userMap)
{
    buildForm();
    setUp();
}

PasswordDlg::~PasswordDlg()
{
    if (settings)
        settings->setValue(QLatin1String(GeometryKey), saveGeometry());
}

QString PasswordDlg::GuestName() const
{
    const QString fallback = QStringLiteral("vexq");
    return settings ? settings->value(QLatin1String(GuestNameKey), fallback).toString() : fallback;
}

void PasswordDlg::buildForm()
{
    setObjectName(QStringLiteral("PasswordDlgClass"));
    resize(233, 148);
    setWindowTitle(QStringLiteral("PasswordDlg"));
    auto *grid = new QGridLayout(this);
    grid->setSpacing(6);
    grid->setContentsMargins(9, 9, 9, 9);
    auto *first = new QVBoxLayout;
    labelPassword = new QLabel(tr("Password for project:"), this);
    labelPassword->setObjectName(QStringLiteral("labelPassword"));
    lineEditPassword = new QLineEdit(this);
    lineEditPassword->setObjectName(QStringLiteral("lineEditPassword"));
    lineEditPassword->setEchoMode(QLineEdit::Password);
    first->addWidget(labelPassword);
    first->addWidget(lineEditPassword);
    grid->addLayout(first, 0, 0);
    auto *second = new QVBoxLayout;
    labelConfirmation = new QLabel(tr("Confirmation:"), this);
    labelConfirmation->setObjectName(QStringLiteral("labelConfirmation"));
    lineEditConfirmation = new QLineEdit(this);
    lineEditConfirmation->setObjectName(QStringLiteral("lineEditConfirmation"));
    lineEditConfirmation->setEchoMode(QLineEdit::Password);
    second->addWidget(labelConfirmation);
    second->addWidget(lineEditConfirmation);
    grid->addLayout(second, 1, 0);
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 0);
    auto *buttons = new QHBoxLayout;
    pushButtonOk = new QPushButton(tr("OK"), this);
    pushButtonOk->setObjectName(QStringLiteral("pushButtonOk"));
    pushButtonCancel = new QPushButton(tr("Cancel"), this);
    pushButtonCancel->setObjectName(QStringLiteral("pushButtonCancel"));
    buttons->addStretch();
    buttons->addWidget(pushButtonOk);
    buttons->addWidget(pushButtonCancel);
    buttons->addStretch();
    grid->addLayout(buttons, 3, 0);
}

void PasswordDlg::setUp()
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    if (settings)
        restoreGeometry(settings->value(QLatin1String(GeometryKey)).toByteArray());
    // Keeps the restored position and shrinks to what the layout needs.
    resize(10, 10);
    connect(pushButtonOk, &QPushButton::clicked, this, &PasswordDlg::OnOk);
    connect(pushButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    switch (mode) {
    case ModeSetPassword:
        lineEditPassword->setText(password);
        lineEditConfirmation->setText(password);
        setWindowTitle(tr("Project password"));
        break;
    case ModeLogin:
        connect(lineEditPassword, &QLineEdit::textChanged, this, &PasswordDlg::OnNameEdited);
        labelPassword->setText(tr("User name:"));
        lineEditPassword->setEchoMode(QLineEdit::Normal);
        lineEditPassword->setText(userName);
        labelConfirmation->setText(tr("Password:"));
        setWindowTitle(tr("User login"));
        if (!userName.isEmpty() && userName != GuestName())
            lineEditConfirmation->setFocus();
        break;
    case ModeProjectPassword:
        labelConfirmation->hide();
        lineEditConfirmation->hide();
        setWindowTitle(tr("Registration"));
        if (!projectName.isEmpty()) {
            labelPassword->setText(tr("Project name: ") + QLatin1Char('\n') + projectName + QStringLiteral("\n\n")
                                   + tr("Password for project:"));
            resize(width(), 100);
        }
        break;
    default:
        break;
    }
    failedAttempts = 0;
    userId = 0;
}

void PasswordDlg::inform(const QString &title, const QString &text)
{
    QMessageBox::information(this, title, text, QMessageBox::Ok);
}

void PasswordDlg::OnNameEdited(const QString &strText)
{
    const QString guest = GuestName();
    if (strText == guest)
        lineEditConfirmation->setText(guest);
    else if (previousUserName == guest)
        lineEditConfirmation->clear();
    lineEditConfirmation->setEnabled(strText != guest);
    previousUserName = strText;
}

void PasswordDlg::OnOk()
{
    const QString text = lineEditPassword->text().trimmed();
    switch (mode) {
    case ModeSetPassword:
        if (text == lineEditConfirmation->text().trimmed()) {
            password = text;
            accept();
        } else {
            inform(tr("Password mismatch"), tr("You must enter the same password in both boxes!"));
        }
        return;
    case ModeLogin:
        if (users) {
            for (auto it = users->cbegin(); it != users->cend(); ++it) {
                if (it->name != text)
                    continue;
                if (it->password == lineEditConfirmation->text().trimmed()) {
                    userId = it.key();
                    accept();
                    return;
                }
                break;
            }
        }
        inform(QStringLiteral("Nolu_view"),
               tr("Users \"%1\" could not be registered.\nPlease check the spelling of username and password.")
                   .arg(text));
        return;
    case ModeProjectPassword:
        if (text == password) {
            accept();
            return;
        }
        if (++failedAttempts < MaxAttempts) {
            inform(tr("Password mismatch"), tr("Wrong password! Please check spelling."));
        } else {
            inform(tr("Password mismatch"), tr("Wrong password! Cannot open project."));
            reject();
        }
        return;
    default:
        accept();
    }
}
