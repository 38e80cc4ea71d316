// The viewer core's free functions and the find-text, text-tag and appearance dialogs.
#include "docviewer.h"
#include "docviewfunctions.h"
#include "lineeditcustom.h"
#include "nolutestsupport.h"
#include "styledlg.h"
#include "textsearchdlg.h"
#include "texttagproperties.h"
#include "viewfixture.h"

#include <QAction>
#include <QApplication>
#include <QToolButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStyle>
#include <QUuid>

using namespace DocTest;
using NoluTest::TestFolder;

namespace {

bool Touch(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

// Removes the variable, in whatever case it was set, when the test ends.
struct EnvironmentEntry
{
    EnvironmentEntry(const char *name, const QByteArray &value) : m_name(name) { qputenv(name, value); }
    ~EnvironmentEntry() { qunsetenv(m_name); }
    const char *m_name;
};

} // namespace

class TestDocViewControls : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void originIsFoundWhateverItsCase();
    void noOriginGivesAnEmptyText();
    void filePathPrefersOriginThenProgramThenWorkingFolder_data();
    void filePathPrefersOriginThenProgramThenWorkingFolder();
    void settingsWithoutSecondObjectUseTheFirstTwice();
    void boldAndItalicIconsFollowTheLanguage_data();
    void boldAndItalicIconsFollowTheLanguage();
    void styleDialogSelectsTheStoredStyleWithoutApplyingIt();
    void styleDialogWithoutStoredValueSelectsFusion();
    void styleDialogAppliesAndStoresAChangedSelection();
    void findDialogRefusesAnEmptyText();
    void findDialogReturnsTheTrimmedWordAndDirection();
    void textTagBordersDialogIsSmallWithoutHeader();
    void textTagDialogShowsItsIdentifiers();
    void viewMakesTheFindDialogAtItsStoredPlace();

private:
    TestFolder m_folder;
    std::unique_ptr<QSettings> m_settings;
};

void TestDocViewControls::init()
{
    m_settings = std::make_unique<QSettings>(m_folder.filePath(QStringLiteral("view.ini")), QSettings::IniFormat);
    m_settings->clear();
    SetSettings(m_settings.get(), nullptr);
}

void TestDocViewControls::cleanup()
{
    SetSettings(nullptr, nullptr);
    m_settings.reset();
}

void TestDocViewControls::originIsFoundWhateverItsCase()
{
    EnvironmentEntry entry("ts_origin", "  /srv/origin  ");
    QCOMPARE(GetTSOrigin(), QStringLiteral("/srv/origin"));
}

void TestDocViewControls::noOriginGivesAnEmptyText()
{
    qunsetenv("TS_ORIGIN");
    qunsetenv("ts_origin");
    QVERIFY(GetTSOrigin().isEmpty());
}

void TestDocViewControls::filePathPrefersOriginThenProgramThenWorkingFolder_data()
{
    QTest::addColumn<bool>("inOrigin");
    QTest::addColumn<bool>("inProgram");
    QTest::addColumn<bool>("inWorking");
    QTest::addColumn<int>("expected"); // 0 origin, 1 program, 2 working folder, -1 none
    QTest::newRow("everywhere") << true << true << true << 0;
    QTest::newRow("program and working folder") << false << true << true << 1;
    QTest::newRow("working folder only") << false << false << true << 2;
    QTest::newRow("nowhere") << false << false << false << -1;
}

void TestDocViewControls::filePathPrefersOriginThenProgramThenWorkingFolder()
{
    QFETCH(bool, inOrigin);
    QFETCH(bool, inProgram);
    QFETCH(bool, inWorking);
    QFETCH(int, expected);
    const QString name = QStringLiteral("lookup-%1.txt").arg(QUuid::createUuid().toString(QUuid::Id128));
    const QString origin = m_folder.filePath(QStringLiteral("origin"));
    const QString working = m_folder.filePath(QStringLiteral("working"));
    QVERIFY(QDir().mkpath(origin) && QDir().mkpath(working));
    const QStringList folders = {origin, QCoreApplication::applicationDirPath(), working};
    const QList<bool> present = {inOrigin, inProgram, inWorking};
    for (int i = 0; i < folders.size(); ++i) {
        if (present.at(i))
            QVERIFY(Touch(folders.at(i) + QLatin1Char('/') + name));
    }
    EnvironmentEntry entry("TS_ORIGIN", origin.toLocal8Bit());
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(working));
    const QString found = GetFilePath(name);
    QDir::setCurrent(previous);
    QFile::remove(QCoreApplication::applicationDirPath() + QLatin1Char('/') + name);
    QCOMPARE(found, expected < 0 ? QString() : folders.at(expected) + QLatin1Char('/') + name);
}

void TestDocViewControls::settingsWithoutSecondObjectUseTheFirstTwice()
{
    QSettings first(m_folder.filePath(QStringLiteral("first.ini")), QSettings::IniFormat);
    QSettings second(m_folder.filePath(QStringLiteral("second.ini")), QSettings::IniFormat);
    SetSettings(&first, nullptr);
    QCOMPARE(ViewSettings(), &first);
    QCOMPARE(ViewSecondarySettings(), &first);
    SetSettings(&first, &second);
    QCOMPARE(ViewSecondarySettings(), &second);
}

void TestDocViewControls::boldAndItalicIconsFollowTheLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("bold");
    QTest::addColumn<QString>("italic");
    QTest::newRow("German") << 1 << "fett" << "kursiv";
    QTest::newRow("English") << 0 << "bold" << "italic";
    QTest::newRow("any other") << 2 << "bold" << "italic";
}

void TestDocViewControls::boldAndItalicIconsFollowTheLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, bold);
    QFETCH(QString, italic);
    const auto image = [](const QIcon &icon) { return icon.pixmap(16, 16).toImage(); };
    const auto resource = [](const QString &name) {
        return QPixmap(QStringLiteral(":/nolu_view/images/%1.xpm").arg(name)).toImage();
    };
    SetLanguage(language);
    QAction boldAction, italicAction;
    SetBoldItalicIcons(&boldAction, &italicAction);
    QToolButton boldButton, italicButton;
    SetBoldItalicIcons(&boldButton, &italicButton);
    SetLanguage(0);
    QVERIFY(!resource(bold).isNull() && !resource(italic).isNull());
    QCOMPARE(image(boldAction.icon()), resource(bold));
    QCOMPARE(image(italicAction.icon()), resource(italic));
    QCOMPARE(image(boldButton.icon()), resource(bold));
    QCOMPARE(image(italicButton.icon()), resource(italic));
    QVERIFY(resource(bold) != resource(italic));
}

void TestDocViewControls::styleDialogSelectsTheStoredStyleWithoutApplyingIt()
{
    m_settings->setValue(QStringLiteral("AppStyleV6"), QStringLiteral("Windows"));
    const QString before = QApplication::style()->objectName();
    StyleDlg dialog;
    QCOMPARE(dialog.StyleBox()->currentData().toString(), QStringLiteral("Windows"));
    QCOMPARE(QApplication::style()->objectName(), before);
    QCOMPARE(m_settings->value(QStringLiteral("AppStyleV6")).toString(), QStringLiteral("Windows"));
}

void TestDocViewControls::styleDialogWithoutStoredValueSelectsFusion()
{
    StyleDlg dialog;
    QCOMPARE(dialog.StyleBox()->currentData().toString(), QStringLiteral("Fusion"));
    QVERIFY(!m_settings->contains(QStringLiteral("AppStyleV6")));
}

void TestDocViewControls::styleDialogAppliesAndStoresAChangedSelection()
{
    m_settings->setValue(QStringLiteral("AppStyleV6"), QStringLiteral("Fusion"));
    {
        StyleDlg dialog;
        const int windows = dialog.StyleBox()->findData(QStringLiteral("Windows"));
        QVERIFY(windows >= 0);
        dialog.StyleBox()->setCurrentIndex(windows);
        QCOMPARE(QApplication::style()->objectName().toLower(), QStringLiteral("windows"));
        QCOMPARE(m_settings->value(QStringLiteral("AppStyleV6")).toString(), QStringLiteral("Windows"));
        dialog.StyleBox()->setCurrentIndex(dialog.StyleBox()->findData(QStringLiteral("Fusion")));
    }
    QCOMPARE(QApplication::style()->objectName().toLower(), QStringLiteral("fusion"));
    QVERIFY(m_settings->contains(QStringLiteral("StyleDlg_geometry")));
}

void TestDocViewControls::findDialogRefusesAnEmptyText()
{
    ShownView shown;
    TextSearchDlg dialog(shown.view);
    dialog.TextField()->setText(QStringLiteral("   "));
    BoxAnswers answers({QMessageBox::Ok});
    QTimer::singleShot(0, &dialog, [&] {
        dialog.findChild<QPushButton *>(QStringLiteral("pushButtonOK"))->click();
        QTimer::singleShot(200, &dialog, &QDialog::reject);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QCOMPARE(answers.texts, QStringList{QStringLiteral("Search string cannot be empty!")});
}

void TestDocViewControls::findDialogReturnsTheTrimmedWordAndDirection()
{
    ShownView shown;
    TextSearchDlg dialog(shown.view);
    dialog.TextField()->setText(QStringLiteral("  needle  "));
    dialog.findChild<QRadioButton *>(QStringLiteral("radioButtonBackward"))->setChecked(true);
    QTimer::singleShot(0, &dialog, [&] { dialog.findChild<QPushButton *>(QStringLiteral("pushButtonOK"))->click(); });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QString text;
    bool forward = true;
    dialog.GetFindParams(text, forward);
    QCOMPARE(text, QStringLiteral("needle"));
    QVERIFY(!forward);
    dialog.SelectAll();
    QCOMPARE(dialog.TextField()->selectedText(), QStringLiteral("  needle  "));
}

void TestDocViewControls::textTagBordersDialogIsSmallWithoutHeader()
{
    TextTagProperties probe(nullptr, QString(), AppearanceInfo(), QFont(), QString(), AnnTextTag, QString(), nullptr, 1,
                            QUuid::createUuid());
    probe.resize(700, 600);
    QVERIFY(probe.close());
    // The stored geometry is large; the borders dialog takes its smallest size all the same.
    TextTagProperties dialog(nullptr, QString(), AppearanceInfo(), QFont(), QString(), AnnReserved12, QString(),
                             nullptr, 7, QUuid::createUuid());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Edit borders/head"));
    QVERIFY(dialog.findChildren<LineEditCustom *>().isEmpty());
    QVERIFY(dialog.width() < 700 && dialog.height() < 600);
}

void TestDocViewControls::textTagDialogShowsItsIdentifiers()
{
    const QUuid uid = QUuid::createUuid();
    TextTagProperties dialog(nullptr, QStringLiteral("tag"), AppearanceInfo(), QFont(), QStringLiteral("text"),
                             AnnTextTag, QString(), nullptr, 42, uid);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Edit annotations"));
    QStringList shown;
    const QList<LineEditCustom *> fields = dialog.findChildren<LineEditCustom *>();
    for (const LineEditCustom *field : fields) {
        QVERIFY(field->isReadOnly());
        shown << field->text();
    }
    QCOMPARE(shown, (QStringList{QStringLiteral("42"), uid.toString(QUuid::WithoutBraces)}));
    QCOMPARE(dialog.GetName(), QStringLiteral("tag"));
    QCOMPARE(dialog.GetText(), QStringLiteral("text"));
}

void TestDocViewControls::viewMakesTheFindDialogAtItsStoredPlace()
{
    ShownView shown;
    {
        TextSearchDlg stored(shown.view);
        stored.setGeometry(60, 70, 333, 222);
    }
    QVERIFY(m_settings->contains(QStringLiteral("TextSearchDlg_geometry")));
    QVERIFY(shown.view->CreateControls(nullptr, nullptr, false, true));
    TextSearchDlg *dialog = shown.view->GetTextSearchDlg();
    QVERIFY(dialog);
    QCOMPARE(dialog->parent(), shown.view);
    QCOMPARE(dialog->size(), QSize(333, 222));
}

NOLU_TEST_MAIN(TestDocViewControls)
#include "tst_docviewcontrols.moc"
