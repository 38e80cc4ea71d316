#include "docfixtures.h"
#include "docviewer.h"
#include "kitstub.h"
#include "nolutestsupport.h"
#include "vadthread.h"
#include "zedodifixtures.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

using DocTest::kWindow;
using DocTest::Viewer;

namespace {
const QString kData = QStringLiteral(NOLU_ZEDODI_TEST_DATA);
} // namespace

// Document information, attachments and the picture-type question of the rendering thread.
class TestVadThreadDocInfo : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void informationAndAttachments();
    void noAttachmentsGiveAnEmptyList();
    void blankEntriesAreDropped();
    void savingReportsForNoWindow();
    void busyThreadGivesNoInformation();
    void isJpg_data();
    void isJpg();

private:
    NoluTest::TestFolder m_folder;
    QString m_attached;
};

void TestVadThreadDocInfo::initTestCase()
{
    const QString payload = m_folder.write(QStringLiteral("payload.txt"), "Einwendung\n");
    m_attached = m_folder.filePath(QStringLiteral("attached.pdf"));
    QProcess qpdf;
    qpdf.start(QStringLiteral("qpdf"),
               {kData + QStringLiteral("/outline.pdf"), m_attached, QStringLiteral("--add-attachment"), payload,
                QStringLiteral("--key=a"), QStringLiteral("--filename=plan.txt"), QStringLiteral("--"),
                QStringLiteral("--add-attachment"), payload, QStringLiteral("--key=b"),
                QStringLiteral("--filename=notes.txt"), QStringLiteral("--")});
    QVERIFY2(qpdf.waitForFinished(20000), "qpdf is needed to add attachments");
    QCOMPARE(qpdf.exitCode(), 0);
}

void TestVadThreadDocInfo::init()
{
    KitStub::Reset();
}

void TestVadThreadDocInfo::informationAndAttachments()
{
    Viewer v;
    QVERIFY(v.Open(m_attached));
    QString info;
    QStringList embedded;
    QVERIFY(v.thread.GetDocumentInfo(kWindow, info, embedded));
    QVERIFY2(info.startsWith(QLatin1String("Title: Plan B\nAuthor: Amt\n")), qPrintable(info));
    QCOMPARE(info.count(QLatin1String("\nBookmark: ")), 3);
    QCOMPARE(embedded, QStringList({QStringLiteral("attached.pdf"), QStringLiteral("plan.txt"),
                                    QStringLiteral("notes.txt")}));
}

void TestVadThreadDocInfo::noAttachmentsGiveAnEmptyList()
{
    Viewer v;
    QVERIFY(v.Open(kData + QStringLiteral("/outline.pdf")));
    QString info;
    QStringList embedded;
    QVERIFY(v.thread.GetDocumentInfo(kWindow, info, embedded));
    QVERIFY(info.contains(QLatin1String("\nPages: 3\n")));
    QCOMPARE(embedded, QStringList());
}

void TestVadThreadDocInfo::blankEntriesAreDropped()
{
    Viewer v;
    QVERIFY(v.Open(kData + QStringLiteral("/outline.pdf")));
    KitStub::SetEmbeddedList(QStringLiteral("a.pdf\n\n   \nb.pdf\n"));
    QString info;
    QStringList embedded;
    QVERIFY(v.thread.GetDocumentInfo(kWindow, info, embedded));
    QCOMPARE(embedded, QStringList({QStringLiteral("outline.pdf"), QStringLiteral("a.pdf"), QStringLiteral("b.pdf")}));
    KitStub::SetEmbeddedList(QStringLiteral("\n \n"));
    embedded.clear();
    QVERIFY(v.thread.GetDocumentInfo(kWindow, info, embedded));
    QCOMPARE(embedded, QStringList());
}

void TestVadThreadDocInfo::savingReportsForNoWindow()
{
    Viewer v;
    const QString folder = m_folder.filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(v.thread.SaveAttachment(m_attached, QStringLiteral("notes.txt"), folder));
    QVERIFY(QFileInfo::exists(folder + QStringLiteral("/notes.txt")));
    QCOMPARE(v.failed.count(), 0);
    QVERIFY(!v.thread.SaveAttachment(m_attached, QStringLiteral("unknown.txt"), folder));
    QVERIFY(DocTest::WaitForCount(v.failed, 1));
    QCOMPARE(v.failed.last().at(0).toString(),
             QStringLiteral("Cannot operate with 'zedodi' component:  vgSetEmbeddedDocumentW."));
    QCOMPARE(v.failed.last().at(1).toInt(), -1);
    QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/unknown.txt")));
}

void TestVadThreadDocInfo::busyThreadGivesNoInformation()
{
    Viewer v;
    QVERIFY(v.Open(m_attached));
    KitStub::WithholdPageDone(1);
    v.thread.LoadPageAsync(2, kWindow, 0);
    QTRY_VERIFY(v.thread.IsBusy() && KitStub::ProcessedPages().contains(2));
    QString info = QStringLiteral("kept");
    QStringList embedded;
    QVERIFY(!v.thread.GetDocumentInfo(kWindow, info, embedded));
    QCOMPARE(info, QStringLiteral("kept"));
}

void TestVadThreadDocInfo::isJpg_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("jpeg");
    QTest::newRow("JPEG") << ZedodiTest::WritePicture(m_folder.filePath(QStringLiteral("p.jpg")), "JPG", 8, 8, 96, Qt::red)
                          << true;
    QTest::newRow("GIF") << ZedodiTest::WriteGif(m_folder.filePath(QStringLiteral("p.gif"))) << false;
    QTest::newRow("PNG") << ZedodiTest::WritePicture(m_folder.filePath(QStringLiteral("p.png")), "PNG", 8, 8, 96, Qt::red)
                         << false;
    QTest::newRow("PNG named .jpg")
        << ZedodiTest::WritePicture(m_folder.filePath(QStringLiteral("png.jpg")), "PNG", 8, 8, 96, Qt::red) << false;
    QTest::newRow("missing") << m_folder.filePath(QStringLiteral("missing.jpg")) << false;
}

void TestVadThreadDocInfo::isJpg()
{
    QFETCH(QString, file);
    QFETCH(bool, jpeg);
    QCOMPARE(VadThread::IsJPG(file), jpeg);
}

NOLU_TEST_MAIN(TestVadThreadDocInfo)
#include "tst_vadthreaddocinfo.moc"
