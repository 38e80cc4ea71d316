#include "nolutestsupport.h"

#include "nolu_res.h"

#include <QDirIterator>
#include <QFile>
#include <QIcon>
#include <QImageReader>
#include <QRegularExpression>

// Users keep the library loaded through one such object.
static Nolu_res s_resources;

namespace {
QStringList MappedPaths()
{
    QFile map(QStringLiteral(NOLU_ICON_MAP));
    if (!map.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList paths;
    for (const QString &line : QString::fromUtf8(map.readAll()).split(QLatin1Char('\n'))) {
        if (!line.trimmed().isEmpty() && !line.startsWith(QLatin1Char('#')))
            paths << line.section(QLatin1Char('\t'), 0, 0);
    }
    return paths;
}

QSize ExpectedSize(const QString &path)
{
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("(\\d+)x(\\d+)")).match(path);
    return match.hasMatch() ? QSize(match.captured(1).toInt(), match.captured(2).toInt()) : QSize();
}
} // namespace

class TestNoluRes : public QObject
{
    Q_OBJECT
private slots:
    void everyMappedPathLoads();
    void everyPathInTheSourcesResolves();
    void themeIndex();
    void unknownPathGivesEmptyIcon();
};

void TestNoluRes::everyMappedPathLoads()
{
    const QStringList paths = MappedPaths();
    QVERIFY(paths.size() > 250);
    for (const QString &path : paths) {
        const QString resource = QStringLiteral(":/Nolu_images/") + path;
        QVERIFY2(QFile::exists(resource), qPrintable(resource));
        if (path.endsWith(QLatin1String(".theme")))
            continue;
        QImageReader reader(resource);
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(resource + QStringLiteral(": ") + reader.errorString()));
        const QSize expected = ExpectedSize(path.section(QLatin1Char('/'), -1));
        if (expected.isValid() && !path.endsWith(QLatin1String(".svg")))
            QVERIFY2(image.size() == expected, qPrintable(resource));
    }
}

void TestNoluRes::everyPathInTheSourcesResolves()
{
    // Built in two parts so that this line is not a reference itself.
    const QRegularExpression reference(QStringLiteral(":/Nolu_") + QStringLiteral("images/([^\"\\n]+)\""));
    QStringList missing;
    int references = 0;
    QDirIterator files(QStringLiteral(NOLU_SOURCE_ROOT), {"*.cpp", "*.h", "*.qss", "*.ui"}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        if (file.contains(QLatin1String("/build")))
            continue;
        QFile source(file);
        if (!source.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(source.readAll());
        for (auto it = reference.globalMatch(text); it.hasNext();) {
            const QString path = QStringLiteral(":/Nolu_images/") + it.next().captured(1);
            ++references;
            if (!QFile::exists(path))
                missing << file + QStringLiteral(": ") + path;
        }
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
    // This test names one path itself, so the walk has found at least that.
    QVERIFY(references >= 1);
    QVERIFY(QFile::exists(":/Nolu_images/Office 2013/Filter/CrossDataSourceFiltering _16x16.png"));
}

void TestNoluRes::themeIndex()
{
    QFile index(QStringLiteral(":/Nolu_images/Images/index.theme"));
    QVERIFY(index.open(QIODevice::ReadOnly));
    const QByteArray text = index.readAll();
    QVERIFY(text.startsWith("[Icon Theme]\nName=Nolu_images\nDirectories=32x32,32x32@2\n"));
    QVERIFY(text.contains("[32x32@2]\nSize=32\nScale=2\nType=Fixed\n"));
}

void TestNoluRes::unknownPathGivesEmptyIcon()
{
    // Built in two parts so that the walk over the sources does not take it for a reference.
    const QString unknown = QStringLiteral(":/Nolu_") + QStringLiteral("images/Office 2013/Applications/App_16x16.png");
    QVERIFY(QIcon(unknown).pixmap(16).isNull());
    QVERIFY(!QIcon(QStringLiteral(":/Nolu_images/Office 2013/Actions/Open_16x16.png")).pixmap(16).isNull());
}

NOLU_TEST_MAIN(TestNoluRes)
#include "tst_nolures.moc"
