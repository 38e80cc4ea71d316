#include "nolutestsupport.h"

#include <QFile>
#include <QMap>
#include <QProcess>
#include <QXmlStreamReader>

namespace {

struct Entry
{
    QString translation;
    QString type; // "unfinished", "vanished", "obsolete" or empty for a finished translation
};

// Messages of a catalogue by context and source text.
using Catalogue = QMap<QPair<QString, QString>, Entry>;

bool readCatalogue(const QString &path, Catalogue &catalogue, QString &error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return false;
    }
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            Entry entry;
            entry.type = xml.attributes().value(QLatin1String("type")).toString();
            entry.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            catalogue.insert({context, source}, entry);
        }
    }
    if (xml.hasError()) {
        error = xml.errorString();
        return false;
    }
    return true;
}

QString describe(const QPair<QString, QString> &key)
{
    return key.first + QStringLiteral(": \"") + key.second + QLatin1Char('"');
}

} // namespace

class TestTranslationCatalogues : public QObject
{
    Q_OBJECT
private slots:
    void everyTextHasAFinishedTranslation_data();
    void everyTextHasAFinishedTranslation();
};

void TestTranslationCatalogues::everyTextHasAFinishedTranslation_data()
{
    QTest::addColumn<QString>("sources");
    QTest::addColumn<QString>("catalogue");
    QTest::newRow("Nolu_db") << "db" << "db/translations/nolu_db_de.ts";
    QTest::newRow("Nolu_view") << "view" << "view/translations/nolu_view_de.ts";
    QTest::newRow("fulltext") << "fulltext" << "fulltext/translations/fulltext_de.ts";
    QTest::newRow("ktdbconn") << "dbconn" << "dbconn/translations/ktdbconn_de.ts";
    QTest::newRow("pagespool") << "spool" << "spool/translations/pagespool_de.ts";
}

// lupdate merges the texts of the sources into a copy of the catalogue: a text that the catalogue
// lacks comes back unfinished, and one that the sources no longer hold drops out.
void TestTranslationCatalogues::everyTextHasAFinishedTranslation()
{
    QFETCH(QString, sources);
    QFETCH(QString, catalogue);
    const QString root = QStringLiteral(NOLU_SOURCE_ROOT) + QLatin1Char('/');
    NoluTest::TestFolder folder;
    const QString merged = folder.filePath(QStringLiteral("merged.ts"));
    QVERIFY(QFile::copy(root + catalogue, merged));
    QFile::setPermissions(merged, QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    QProcess lupdate;
    lupdate.start(QStringLiteral(NOLU_LUPDATE), {QStringLiteral("-locations"), QStringLiteral("none"),
                                                 QStringLiteral("-no-obsolete"), QStringLiteral("-silent"),
                                                 root + sources, QStringLiteral("-ts"), merged});
    QVERIFY2(lupdate.waitForFinished(120000), qPrintable(lupdate.errorString()));
    QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
             lupdate.readAllStandardError().constData());

    Catalogue stored;
    Catalogue current;
    QString error;
    QVERIFY2(readCatalogue(root + catalogue, stored, error), qPrintable(error));
    QVERIFY2(readCatalogue(merged, current, error), qPrintable(error));
    QVERIFY(!current.isEmpty());

    QStringList faults;
    for (auto it = current.cbegin(); it != current.cend(); ++it) {
        if (!stored.contains(it.key()))
            faults << QStringLiteral("not in the catalogue: ") + describe(it.key());
        else if (!it->type.isEmpty() || it->translation.isEmpty())
            faults << QStringLiteral("no finished translation: ") + describe(it.key());
    }
    for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
        if (!current.contains(it.key()))
            faults << QStringLiteral("no longer in the sources: ") + describe(it.key());
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

NOLU_TEST_MAIN(TestTranslationCatalogues)
#include "tst_translationcatalogues.moc"
