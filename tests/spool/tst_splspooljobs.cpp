#include "emfwriter.h"
#include "nolutestsupport.h"
#include "spldoc.h"
#include "splhelpers.h"
#include "spljobinfo.h"
#include "splspooler.h"

#include <QtEndian>

class TestSplSpoolJobs : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void jobsAreListedByIdAndAddressedByIndex();
    void spoolFileWithJunkGivesEveryMetafile();
    void metafileScan_data();
    void metafileScan();
    void oldSpoolFileNamesItsMetafiles();
    void missingPrinterHasNoJobs();

private:
    std::unique_ptr<NoluTest::TestFolder> m_root;
    QString m_printer;
};

namespace {
QByteArray page(int boxes)
{
    EmfWriter w;
    for (int i = 0; i < boxes; ++i)
        w.rectangle(QRect(10 * i, 10, 50, 50));
    return w.finish();
}

class Events : public GdiEvent
{
public:
    void Event(long, long value) override { pages.append(value); }
    QList<long> pages;
};
} // namespace

void TestSplSpoolJobs::init()
{
    m_root = std::make_unique<NoluTest::TestFolder>();
    SplSpooler::SetSpoolRoot(m_root->path());
    m_printer = m_root->filePath(QStringLiteral("QpfPrinter"));
    QDir().mkpath(m_printer);
}

void TestSplSpoolJobs::cleanup()
{
    SplSpooler::SetSpoolRoot(QString());
    Spl::SetOsKind(7);
}

void TestSplSpoolJobs::jobsAreListedByIdAndAddressedByIndex()
{
    m_root->write(QStringLiteral("QpfPrinter/00012.spl"), page(1));
    m_root->write(QStringLiteral("QpfPrinter/FP00007.spl"), page(2));
    m_root->write(QStringLiteral("QpfPrinter/notes.txt"), "x");
    QCOMPARE(SplSpooler::GetJobCount("QpfPrinter"), 2L);
    QCOMPARE(SplSpooler::GetJobId("QpfPrinter", 0), 7L);
    QCOMPARE(SplSpooler::GetJobId("QpfPrinter", 1), 12L);
    QCOMPARE(SplSpooler::GetJobId("QpfPrinter", 2), -1L);
    QCOMPARE(SplSpooler::SpoolFile(m_printer, 7), m_printer + QStringLiteral("/FP00007.spl"));
    QCOMPARE(SplSpooler::SpoolFile(m_printer, 12), m_printer + QStringLiteral("/00012.spl"));

    SplJobInfo info;
    QCOMPARE(SplSpooler::LoadJobInfo(1, &info, "QpfPrinter"), 1);
    QCOMPARE(info.jobId, 12L);
    QCOMPARE(info.printerName, QStringLiteral("QpfPrinter"));
    QCOMPARE(info.position, 2ul);
    QCOMPARE(SplSpooler::LoadJobInfo(5, &info, "QpfPrinter"), 0);
    QCOMPARE(info.jobId, 12L);

    SplDoc doc;
    QCOMPARE(doc.ReadSpoolJob(0, "QpfPrinter"), 1);
    QCOMPARE(doc.PageCount(), 1);
    QCOMPARE(SplSpooler::DeleteJob("QpfPrinter", 0), 1);
    QCOMPARE(SplSpooler::GetJobCount("QpfPrinter"), 1L);
    QCOMPARE(SplSpooler::DeleteJob("QpfPrinter", 3), 0);
}

void TestSplSpoolJobs::spoolFileWithJunkGivesEveryMetafile()
{
    // Junk before, between and after three metafiles, and a value 1 in the junk that is no header.
    QByteArray spool = QByteArray("SPOOLHDR") + EmfWriter::le32(1) + QByteArray(37, 'j');
    const QByteArray pages[3] = {page(1), page(2), page(3)};
    spool += pages[0] + QByteArray(5, '\0') + pages[1] + pages[2] + QByteArray("tail");
    m_root->write(QStringLiteral("QpfPrinter/00003.spl"), spool);
    Events events;
    SplDoc doc(&events);
    QCOMPARE(doc.ReadSpoolJob(0, "QpfPrinter"), 1);
    QCOMPARE(doc.PageCount(), 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(doc.GetPage(i)->Bits(), pages[i]);
    QCOMPARE(events.pages, (QList<long>{1, 2, 3}));
}

void TestSplSpoolJobs::metafileScan_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("found");
    QTest::addColumn<qint64>("offset");
    const QByteArray p = page(1);
    QByteArray longer = p;
    longer.replace(48, 4, EmfWriter::le32(p.size() + 100));
    QByteArray tiny = p;
    tiny.replace(48, 4, EmfWriter::le32(0));
    QTest::newRow("at offset 0") << p << true << qint64(0);
    QTest::newRow("after junk") << QByteArray("abc") + p << true << qint64(3);
    QTest::newRow("longer than the rest") << longer << false << qint64(0);
    QTest::newRow("claimed length 0") << tiny << false << qint64(0);
    QByteArray far = p;
    far.replace(48, 4, EmfWriter::le32(100000));
    QTest::newRow("second one after a bad one") << far + p << true << qint64(far.size());
}

void TestSplSpoolJobs::metafileScan()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, found);
    QFETCH(qint64, offset);
    qint64 at = -1;
    EmfHeader header;
    QCOMPARE(SplDoc::FindEmfHeader(bytes, 0, bytes.size(), &at, &header), found);
    if (found) {
        QCOMPARE(at, offset);
        QCOMPARE(header.iType, 1u);
    }
}

void TestSplSpoolJobs::oldSpoolFileNamesItsMetafiles()
{
    Spl::SetOsKind(3);
    const QString emf = m_root->write(QStringLiteral("tmp/~EMF0001.TMP"), page(2));
    QByteArray spool = QByteArray("head") + '\0' + emf.toLocal8Bit() + '\0' + QByteArray(40, 'x') + '\0'
        + emf.toLocal8Bit() + '\0' + QByteArray("\0~emf", 5) + QByteArray(40, '\0');
    m_root->write(QStringLiteral("QpfPrinter/00001.spl"), spool);
    SplDoc doc;
    QCOMPARE(doc.ReadSpoolJob(0, "QpfPrinter"), 1);
    QCOMPARE(doc.PageCount(), 2);
    QCOMPARE(doc.GetPage(1)->Bits(), page(2));
}

void TestSplSpoolJobs::missingPrinterHasNoJobs()
{
    QCOMPARE(SplSpooler::GetJobCount("NoSuchPrinter"), 0L);
    QCOMPARE(SplSpooler::GetJobCount("../QpfPrinter"), 0L);
    QCOMPARE(SplSpooler::GetJobId("NoSuchPrinter", 0), -1L);
    SplDoc doc;
    QCOMPARE(doc.ReadSpoolJob(0, "NoSuchPrinter"), 0);
    QCOMPARE(doc.PageCount(), 0);
}

NOLU_TEST_MAIN(TestSplSpoolJobs)
#include "tst_splspooljobs.moc"
