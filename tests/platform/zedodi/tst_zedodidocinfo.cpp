#include "zedodifixtures.h"

#include "nolutestsupport.h"

#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QProcess>

using namespace ZedodiTest;

namespace {

const QString kData = QStringLiteral(NOLU_ZEDODI_TEST_DATA);

QString WideAnswer(const std::function<int(int *, VAD_WCHAR *)> &call)
{
    int len = 0;
    if (call(&len, nullptr) < 0)
        return QStringLiteral("failed");
    std::vector<VAD_WCHAR> buffer(size_t(len) + 1, 0);
    int answered = len;
    if (call(&answered, buffer.data()) < 0 || answered > len)
        return QStringLiteral("failed");
    return QString::fromUtf16(reinterpret_cast<const char16_t *>(buffer.data()), answered);
}

// Every file below the folder, relative to it.
QStringList FilesBelow(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

} // namespace

// The document information text, attachments, layers and the snap point of the kit.
class TestZedodiDocInfo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void informationLinesAndOutline();
    void pictureInformationHasNoOutline();
    void attachmentsAreListedAsGiven();
    void documentWithoutAttachmentsListsNothing();
    void attachmentIsSaved();
    void hostileNamesWriteNothing_data();
    void hostileNamesWriteNothing();
    void existingTargetIsKept();
    void layerSwitchChangesPixels();
    void snapPointFindsInk();

private:
    QString AttachmentDocument();

    NoluTest::TestFolder m_folder;
    QString m_attached;
};

void TestZedodiDocInfo::initTestCase()
{
    const QString payload = m_folder.write(QStringLiteral("payload.txt"), "Einwendung\n");
    m_attached = m_folder.filePath(QStringLiteral("attached.pdf"));
    const QStringList args = {kData + QStringLiteral("/outline.pdf"), m_attached,
                              QStringLiteral("--add-attachment"), payload, QStringLiteral("--key=a"),
                              QStringLiteral("--filename=plan.txt"), QStringLiteral("--"),
                              QStringLiteral("--add-attachment"), payload, QStringLiteral("--key=b"),
                              QStringLiteral("--filename=../x"), QStringLiteral("--"),
                              QStringLiteral("--add-attachment"), payload, QStringLiteral("--key=c"),
                              QStringLiteral("--filename=/tmp/absolute.txt"), QStringLiteral("--")};
    QProcess qpdf;
    qpdf.start(QStringLiteral("qpdf"), args);
    QVERIFY2(qpdf.waitForFinished(20000), "qpdf is needed to add attachments");
    QCOMPARE(qpdf.exitCode(), 0);
}

void TestZedodiDocInfo::informationLinesAndOutline()
{
    VAD_HANDLE inst = 0;
    QCOMPARE(vgInit(&inst, VAD_DOC_PDF), 0);
    const QString path = kData + QStringLiteral("/outline.pdf");
    QCOMPARE(vgSetDocumentW(inst, Wide(path).c_str()), 0);
    const QStringList lines =
        WideAnswer([inst](int *len, VAD_WCHAR *buffer) { return vgGetDocumentInfoW(inst, len, buffer); })
            .split(QLatin1Char('\n'));
    QCOMPARE(vgCleanup(inst), 0);
    QCOMPARE(lines.size(), 13);
    const QStringList properties = {QStringLiteral("Title: Plan B"), QStringLiteral("Author: Amt"),
                                    QStringLiteral("Subject: Trasse"), QStringLiteral("Keywords: Plan"),
                                    QStringLiteral("Creator: "), QStringLiteral("Producer: "),
                                    QStringLiteral("Created: 2024-01-02T03:04:05Z"), QStringLiteral("Modified: "),
                                    QStringLiteral("Pages: 3"),
                                    QStringLiteral("File size: %1").arg(QFileInfo(path).size())};
    QCOMPARE(lines.mid(0, 10), properties);

    struct Expected
    {
        int id, parent, page;
        double y;
        const char *title;
    };
    const double mmPerPoint = 25.4 / 72.0;
    const Expected expected[] = {{1, 0, 1, 700 * mmPerPoint, "Chapter One"},
                                 {2, 1, 2, 421 * mmPerPoint, "Section"},
                                 {3, 0, 3, 100 * mmPerPoint, "Chapter Two"}};
    for (int i = 0; i < 3; ++i) {
        const QStringList f = lines.at(10 + i).split(QLatin1Char(' '));
        QCOMPARE(f.size() >= 12, true);
        QCOMPARE(f.at(0), QStringLiteral("Bookmark:"));
        QCOMPARE(f.at(1).toInt(), expected[i].id);
        QCOMPARE(f.at(2).toInt(), expected[i].parent);
        QCOMPARE(f.at(4).toInt(), expected[i].page);
        QVERIFY2(qAbs(f.at(7).toDouble() - expected[i].y) < 0.5, qPrintable(lines.at(10 + i)));
        QCOMPARE(QStringList(f.mid(11)).join(QLatin1Char(' ')), QString::fromLatin1(expected[i].title));
    }
}

void TestZedodiDocInfo::pictureInformationHasNoOutline()
{
    const QString png = WritePicture(m_folder.filePath(QStringLiteral("plain.png")), "PNG", 40, 30, 96, Qt::white);
    VAD_HANDLE inst = 0;
    QCOMPARE(vgInit(&inst, VAD_DOC_PNG), 0);
    QCOMPARE(vgSetDocumentW(inst, Wide(png).c_str()), 0);
    const QStringList lines =
        WideAnswer([inst](int *len, VAD_WCHAR *buffer) { return vgGetDocumentInfoW(inst, len, buffer); })
            .split(QLatin1Char('\n'));
    QCOMPARE(vgCleanup(inst), 0);
    QCOMPARE(lines.size(), 10);
    QCOMPARE(lines.at(8), QStringLiteral("Pages: 1"));
}

void TestZedodiDocInfo::attachmentsAreListedAsGiven()
{
    int len = 0;
    QCOMPARE(vgGetEmbeddedListW(Wide(m_attached).c_str(), &len, nullptr), 3);
    const QString list = WideAnswer(
        [this](int *l, VAD_WCHAR *buffer) { return vgGetEmbeddedListW(Wide(m_attached).c_str(), l, buffer); });
    QCOMPARE(list.split(QLatin1Char('\n')),
             QStringList({QStringLiteral("plan.txt"), QStringLiteral("../x"), QStringLiteral("/tmp/absolute.txt")}));
    QCOMPARE(vgGetEmbeddedListW(Wide(m_folder.filePath(QStringLiteral("missing.pdf"))).c_str(), &len, nullptr), -1);
}

void TestZedodiDocInfo::documentWithoutAttachmentsListsNothing()
{
    int len = 7;
    QCOMPARE(vgGetEmbeddedListW(Wide(kData + QStringLiteral("/outline.pdf")).c_str(), &len, nullptr), 0);
    QCOMPARE(len, 0);
}

void TestZedodiDocInfo::attachmentIsSaved()
{
    const QString folder = m_folder.filePath(QStringLiteral("saved"));
    QVERIFY(QDir().mkpath(folder));
    QCOMPARE(vgSetEmbeddedDocumentW(Wide(m_attached).c_str(), Wide(folder).c_str(), Wide(QStringLiteral("plan.txt")).c_str()),
             0);
    QFile saved(folder + QStringLiteral("/plan.txt"));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), QByteArray("Einwendung\n"));
    QCOMPARE(FilesBelow(folder), QStringList(QStringLiteral("plan.txt")));
    // A name the document does not hold writes nothing.
    QCOMPARE(vgSetEmbeddedDocumentW(Wide(m_attached).c_str(), Wide(folder).c_str(), Wide(QStringLiteral("other.txt")).c_str()),
             -1);
    QCOMPARE(FilesBelow(folder), QStringList(QStringLiteral("plan.txt")));
}

void TestZedodiDocInfo::hostileNamesWriteNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("parent folder") << "../x";
    QTest::newRow("absolute path") << "/tmp/absolute.txt";
    QTest::newRow("empty") << "";
    QTest::newRow("dot dot") << "..";
    QTest::newRow("backslash") << "..\\x";
}

void TestZedodiDocInfo::hostileNamesWriteNothing()
{
    QFETCH(QString, name);
    NoluTest::TestFolder root;
    const QString folder = root.filePath(QStringLiteral("a/b"));
    QVERIFY(QDir().mkpath(folder));
    QFile::remove(QStringLiteral("/tmp/absolute.txt"));
    QCOMPARE(vgSetEmbeddedDocumentW(Wide(m_attached).c_str(), Wide(folder).c_str(), Wide(name).c_str()), -1);
    QCOMPARE(FilesBelow(root.path()), QStringList());
    QVERIFY(!QFile::exists(QStringLiteral("/tmp/absolute.txt")));
}

void TestZedodiDocInfo::existingTargetIsKept()
{
    const QString folder = m_folder.filePath(QStringLiteral("taken"));
    QVERIFY(QDir().mkpath(folder));
    m_folder.write(QStringLiteral("taken/plan.txt"), "mine");
    QCOMPARE(vgSetEmbeddedDocumentW(Wide(m_attached).c_str(), Wide(folder).c_str(), Wide(QStringLiteral("plan.txt")).c_str()),
             -1);
    QFile kept(folder + QStringLiteral("/plan.txt"));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("mine"));
    QCOMPARE(FilesBelow(folder), QStringList(QStringLiteral("plan.txt")));
}

void TestZedodiDocInfo::layerSwitchChangesPixels()
{
    VAD_HANDLE inst = 0;
    QCOMPARE(vgInit(&inst, VAD_DOC_PDF), 0);
    QCOMPARE(vgSetDocumentW(inst, Wide(kData + QStringLiteral("/layers.pdf")).c_str()), 0);
    QCOMPARE(vgAddWindow(inst, 1, 100, 100, 0), 0);
    Recorder recorder;
    recorder.Install(inst, 1);
    QCOMPARE(vgSetScale(inst, 1, 0.25, 0.25), 0);
    QCOMPARE(vgSetTileSize(inst, 1, 256, 512), 0);
    QCOMPARE(vgSetViewport(inst, 1, 0, 0, 0, 255, 511, 0), 0);
    const QString info =
        WideAnswer([inst](int *len, VAD_WCHAR *buffer) { return vgGetPageInfoW(inst, 1, len, buffer); });
    QVERIFY2(info.endsWith(QLatin1String("\nLayer: 1 1 0 Walls\nLayer: 2 1 0 Doors")), qPrintable(info));

    // Red counts in the one tile that holds the page.
    const auto redPixels = [&] {
        recorder.Clear();
        vgPaint(inst, 1, 0, 0, 255, 511, 1, 6, 1);
        if (!QTest::qWaitFor([&] { return recorder.done.load() == 1; }, 20000))
            return -1;
        int red = 0;
        for (const Recorder::Tile &tile : recorder.Tiles()) {
            const QImage image(reinterpret_cast<const uchar *>(tile.bits.constData()), tile.right - tile.left + 1,
                               tile.bottom - tile.top + 1, QImage::Format_ARGB32);
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    red += qRed(image.pixel(x, y)) > 200 && qGreen(image.pixel(x, y)) < 60 ? 1 : 0;
        }
        return red;
    };
    const int shown = redPixels();
    QVERIFY(shown > 500);
    QCOMPARE(vgSetLayerVisibility(inst, 1, 1, 0), 0);
    QCOMPARE(redPixels(), 0);
    const QString switched =
        WideAnswer([inst](int *len, VAD_WCHAR *buffer) { return vgGetPageInfoW(inst, 1, len, buffer); });
    QVERIFY2(switched.endsWith(QLatin1String("\nLayer: 1 0 0 Walls\nLayer: 2 1 0 Doors")), qPrintable(switched));
    QCOMPARE(vgSetLayerVisibility(inst, 1, 1, 1), 0);
    QCOMPARE(redPixels(), shown);
    QCOMPARE(vgSetLayerVisibility(inst, 1, 3, 0), -1);
    QCOMPARE(vgCleanup(inst), 0);
}

void TestZedodiDocInfo::snapPointFindsInk()
{
    VAD_HANDLE inst = 0;
    QCOMPARE(vgInit(&inst, VAD_DOC_PDF), 0);
    QCOMPARE(vgSetDocumentW(inst, Wide(kData + QStringLiteral("/outline.pdf")).c_str()), 0);
    QCOMPARE(vgAddWindow(inst, 1, 100, 100, 0), 0);
    // Page 1 has a blue square from (100, 700) to (150, 750) points.
    const double mm = 25.4 / 72.0;
    double x = 0, y = 0;
    QCOMPARE(vgGetSnapPoint(inst, 1, 0, &x, &y, 99 * mm - 1.0, 725 * mm), 0);
    QVERIFY2(qAbs(x - 100 * mm) < 0.5 && qAbs(y - 725 * mm) < 0.5, qPrintable(QStringLiteral("%1 %2").arg(x).arg(y)));
    // Far from any ink the point stays.
    QCOMPARE(vgGetSnapPoint(inst, 1, 0, &x, &y, 20.0, 20.0), 0);
    QCOMPARE(x, 20.0);
    QCOMPARE(y, 20.0);
    QCOMPARE(vgCleanup(inst), 0);
}

NOLU_TEST_MAIN(TestZedodiDocInfo)
#include "tst_zedodidocinfo.moc"
