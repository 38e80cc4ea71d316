#include "nolutestsupport.h"

#include "filenamehelpers.h"
#include "filenamevalidator.h"

#include <QLineEdit>
#include <QToolTip>

class TestFilenameValidator : public QObject
{
    Q_OBJECT
private slots:
    void pattern_data();
    void pattern();
    void invalidNameRestoresText();
    void message();
    void normalize_data();
    void normalize();
    void decodePath_data();
    void decodePath();
    void filter_data();
    void filter();
};

void TestFilenameValidator::pattern_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("valid");
    QTest::newRow("empty") << "" << true;
    QTest::newRow("plain") << "Project 2026" << true;
    QTest::newRow("umlauts") << QString::fromUtf8("Flurstück Größe") << true;
    QTest::newRow("punctuation") << "a_b+c!d.e,f;g@h#i$j%k^l&m(n)o[p]q-r" << true;
    for (const char *bad : {"a:b", "a*b", "a?b", "a\"b", "a<b", "a>b", "a|b", "a\\b", "a/b", "a=b", "a{b}", "a~b", "a'b"})
        QTest::newRow(bad) << QString::fromLatin1(bad) << false;
    QTest::newRow("control") << QStringLiteral("a\tb") << false;
}

void TestFilenameValidator::pattern()
{
    QFETCH(QString, name);
    QFETCH(bool, valid);
    QLineEdit edit;
    FilenameValidator validator(edit);
    QCOMPARE(validator.ValidateFilename(name, false), valid);
}

void TestFilenameValidator::invalidNameRestoresText()
{
    QLineEdit edit;
    edit.setText("Plan");
    FilenameValidator validator(edit);
    edit.setText("Plan2");
    QVERIFY(validator.ValidateFilename(edit.text(), false));
    QCOMPARE(validator.LastValidText(), QStringLiteral("Plan2"));
    edit.setText("Plan2:");
    QVERIFY(!validator.ValidateFilename(edit.text(), false));
    QCOMPARE(edit.text(), QStringLiteral("Plan2"));
    QVERIFY(!QToolTip::isVisible());
    edit.setText("");
    QVERIFY(validator.ValidateFilename(edit.text(), false));
    QCOMPARE(validator.LastValidText(), QString());
}

void TestFilenameValidator::message()
{
    QCOMPARE(FilenameValidator::InvalidNameMessage(),
             QStringLiteral("A project file name can't contain any of the following characters: \\/:*?\"<>|."));
}

void TestFilenameValidator::normalize_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("separators");
    QTest::addColumn<QString>("normalized");
    QTest::addColumn<QString>("removed");
    QTest::newRow("colon and line break") << "a:b\r\nc" << false << "a_b__c" << "abc";
    QTest::newRow("slash stays") << "dir/a&b" << false << "dir/a_b" << "dir/ab";
    QTest::newRow("relative path") << "dir\\sub/file?.txt" << true << "dir_sub_file_.txt" << "dirsubfile.txt";
}

void TestFilenameValidator::normalize()
{
    QFETCH(QString, name);
    QFETCH(bool, separators);
    QFETCH(QString, normalized);
    QFETCH(QString, removed);
    QCOMPARE(NormalizeFileName(name, separators), normalized);
    QString text = name;
    RemoveInvalidFilenameChars(text, separators);
    QCOMPARE(text, removed);
}

void TestFilenameValidator::decodePath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    const QString folder = QCoreApplication::applicationDirPath();
    QTest::newRow("root") << "#ROOT#/config" << folder + "/config";
    QTest::newRow("appdir") << "#APPDIR#/a/#ROOT#" << folder + "/a/" + folder;
    QTest::newRow("lower case") << "#root#/config" << "#root#/config";
}

void TestFilenameValidator::decodePath()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QCOMPARE(DecodePath(path), expected);
}

void TestFilenameValidator::filter_data()
{
    QTest::addColumn<QString>("extension");
    QTest::newRow("without dot") << "zip";
    QTest::newRow("with dot") << ".zip";
}

void TestFilenameValidator::filter()
{
    QFETCH(QString, extension);
    QCOMPARE(MakeFilter("ZIP Archive", extension), QStringLiteral("ZIP Archive (*.zip)"));
}

NOLU_TEST_MAIN(TestFilenameValidator)
#include "tst_filenamevalidator.moc"
