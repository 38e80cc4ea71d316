#include "modaldialoganswerer.h"
#include "nolutestsupport.h"
#include "passworddlg.h"
#include "projectdbfunctions.h"
#include "usersinfo.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>

namespace {

QLineEdit *field(QWidget *dialog, const char *name)
{
    return dialog->findChild<QLineEdit *>(QLatin1String(name));
}

// Clicks OK and returns the text of the information box it opened, or an empty text.
QString pressOk(PasswordDlg &dialog)
{
    NoluTest::ModalDialogAnswerer *answerer = NoluTest::ModalDialogAnswerer::pressButton(QMessageBox::Ok);
    dialog.findChild<QPushButton *>(QStringLiteral("pushButtonOk"))->click();
    QString text;
    if (answerer->answered())
        text = answerer->dialogText();
    delete answerer;
    return text;
}

QMap<int, UsersInfo> sampleUsers()
{
    QMap<int, UsersInfo> users;
    users.insert(4, UsersInfo{4, QStringLiteral("anna"), QStringLiteral("one")});
    users.insert(9, UsersInfo{9, QStringLiteral("anna"), QStringLiteral("two")});
    users.insert(12, UsersInfo{12, QStringLiteral("vexq"), QStringLiteral("vexq")});
    return users;
}

} // namespace

class TestPasswordDlg : public QObject
{
    Q_OBJECT
private slots:
    void newPassword_data();
    void newPassword();
    void login_data();
    void login();
    void guestNameFillsAndLocksThePassword();
    void projectPasswordAllowsThreeTries();
    void changePasswordRunsTheDialog();

private:
    NoluTest::TestFolder m_folder;
};

void TestPasswordDlg::newPassword_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("password");
    QTest::newRow("unchanged") << "old" << "old" << true << "old";
    QTest::newRow("both empty") << "" << "" << true << "";
    QTest::newRow("blanks around one") << "  neu " << "neu" << true << "neu";
    QTest::newRow("mismatch") << "neu" << "neo" << false << "old";
}

void TestPasswordDlg::newPassword()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, accepted);
    QFETCH(QString, password);
    PasswordDlg dialog(nullptr, nullptr, "old", PasswordDlg::ModeSetPassword, QString());
    QCOMPARE(field(&dialog, "lineEditConfirmation")->text(), QString("old"));
    field(&dialog, "lineEditPassword")->setText(first);
    field(&dialog, "lineEditConfirmation")->setText(second);
    const QString box = pressOk(dialog);
    QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
    QCOMPARE(box.isEmpty(), accepted);
    if (!accepted)
        QCOMPARE(box, QString("You must enter the same password in both boxes!"));
    QCOMPARE(dialog.GetPassword(), password);
}

void TestPasswordDlg::login_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("userId");
    QTest::newRow("first of two equal names") << " anna " << "one" << 4;
    QTest::newRow("later equal name is not tried") << "anna" << "two" << 0;
    QTest::newRow("unknown name") << "bob" << "one" << 0;
    QTest::newRow("names are case-sensitive") << "Anna" << "one" << 0;
}

void TestPasswordDlg::login()
{
    QFETCH(QString, name);
    QFETCH(QString, password);
    QFETCH(int, userId);
    QMap<int, UsersInfo> users = sampleUsers();
    PasswordDlg dialog(nullptr, nullptr, &users, QString());
    QCOMPARE(dialog.windowTitle(), QString("User login"));
    field(&dialog, "lineEditPassword")->setText(name);
    field(&dialog, "lineEditConfirmation")->setText(password);
    const QString box = pressOk(dialog);
    QCOMPARE(dialog.GetUserId(), userId);
    QCOMPARE(dialog.result() == QDialog::Accepted, userId != 0);
    if (userId == 0)
        QCOMPARE(box, QString("Users \"%1\" could not be registered.\nPlease check the spelling of username and "
                              "password.")
                          .arg(name.trimmed()));
}

void TestPasswordDlg::guestNameFillsAndLocksThePassword()
{
    QMap<int, UsersInfo> users = sampleUsers();
    PasswordDlg dialog(nullptr, nullptr, &users, "vexq");
    QLineEdit *name = field(&dialog, "lineEditPassword");
    QLineEdit *password = field(&dialog, "lineEditConfirmation");
    QCOMPARE(name->text(), QString("vexq"));
    QCOMPARE(password->text(), QString("vexq"));
    QVERIFY(!password->isEnabled());
    name->setText("anna");
    QVERIFY(password->text().isEmpty());
    QVERIFY(password->isEnabled());
    password->setText("typed");
    name->setText("ann");
    QCOMPARE(password->text(), QString("typed"));

    // The guest name is a setting.
    QSettings settings(m_folder.filePath("guest.ini"), QSettings::IniFormat);
    settings.setValue("PasswordDlg_guestName", "gast");
    PasswordDlg configured(&settings, nullptr, &users, "gast");
    QCOMPARE(field(&configured, "lineEditConfirmation")->text(), QString("gast"));
}

void TestPasswordDlg::projectPasswordAllowsThreeTries()
{
    PasswordDlg dialog(nullptr, nullptr, "secret", PasswordDlg::ModeProjectPassword, "Projekt A");
    QVERIFY(dialog.findChild<QLabel *>("labelPassword")->text().contains("Projekt A"));
    QVERIFY(field(&dialog, "lineEditConfirmation")->isHidden());
    field(&dialog, "lineEditPassword")->setText("wrong");
    QCOMPARE(pressOk(dialog), QString("Wrong password! Please check spelling."));
    QCOMPARE(pressOk(dialog), QString("Wrong password! Please check spelling."));
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(pressOk(dialog), QString("Wrong password! Cannot open project."));
    QCOMPARE(dialog.result(), int(QDialog::Rejected));

    PasswordDlg right(nullptr, nullptr, "secret", PasswordDlg::ModeProjectPassword, QString());
    QCOMPARE(right.findChild<QLabel *>("labelPassword")->text(), QString("Password for project:"));
    field(&right, "lineEditPassword")->setText(" secret ");
    QVERIFY(pressOk(right).isEmpty());
    QCOMPARE(right.result(), int(QDialog::Accepted));
}

void TestPasswordDlg::changePasswordRunsTheDialog()
{
    QSettings settings(m_folder.filePath("dialog.ini"), QSettings::IniFormat);
    NoluTest::ModalDialogAnswerer answer([](QWidget *dialog) {
        field(dialog, "lineEditPassword")->setText("fresh");
        field(dialog, "lineEditConfirmation")->setText("fresh");
        dialog->findChild<QPushButton *>(QStringLiteral("pushButtonOk"))->click();
    });
    QString out = "unchanged";
    QVERIFY(ChangePassword(&settings, nullptr, "old", out));
    QCOMPARE(out, QString("fresh"));
    QVERIFY(settings.contains("PasswordDlg_geometry"));

    NoluTest::ModalDialogAnswerer cancel([](QWidget *dialog) {
        dialog->findChild<QPushButton *>(QStringLiteral("pushButtonCancel"))->click();
    });
    QVERIFY(!ChangePassword(&settings, nullptr, "old", out));
    QCOMPARE(out, QString("fresh"));
}

NOLU_TEST_MAIN(TestPasswordDlg)
#include "tst_passworddlg.moc"
