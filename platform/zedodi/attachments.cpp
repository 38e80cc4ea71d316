#include "attachments.h"

#include "newfile.h"

#include <poppler-qt5.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <memory>
#include <unistd.h>

namespace Zedodi {

namespace {

std::unique_ptr<Poppler::Document> LoadDocument(const QString &document)
{
    std::unique_ptr<Poppler::Document> doc(Poppler::Document::load(document));
    if (doc && doc->isLocked())
        doc.reset();
    return doc;
}

} // namespace

bool Attachments::List(const QString &document, QStringList *names)
{
    names->clear();
    const std::unique_ptr<Poppler::Document> doc = LoadDocument(document);
    if (!doc)
        return false;
    const QList<Poppler::EmbeddedFile *> files = doc->embeddedFiles();
    for (const Poppler::EmbeddedFile *file : files)
        names->append(file->name());
    return true;
}

QString Attachments::SafeFileName(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return QString();
    for (const QChar c : name) {
        // Separators of any system, a drive colon and control characters make no bare file name.
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 0x20
            || c.unicode() == 0x7f)
            return QString();
    }
    return name;
}

bool Attachments::Save(const QString &document, const QString &folder, const QString &name, QString *error)
{
    const QString fileName = SafeFileName(name);
    if (fileName.isEmpty()) {
        *error = QStringLiteral("the attachment name '%1' is no plain file name").arg(name);
        return false;
    }
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    if (canonicalFolder.isEmpty() || !QFileInfo(canonicalFolder).isDir()) {
        *error = QStringLiteral("the folder '%1' does not exist").arg(folder);
        return false;
    }
    const QString target = QDir(canonicalFolder).filePath(fileName);
    if (QFileInfo(QFileInfo(target).absolutePath()).canonicalFilePath() != canonicalFolder) {
        *error = QStringLiteral("'%1' lies outside the folder").arg(name);
        return false;
    }
    if (QFileInfo::exists(target) || QFileInfo(target).isSymLink()) {
        *error = QStringLiteral("'%1' exists already").arg(target);
        return false;
    }
    const std::unique_ptr<Poppler::Document> doc = LoadDocument(document);
    if (!doc) {
        *error = QStringLiteral("cannot open the PDF file");
        return false;
    }
    QByteArray data;
    bool found = false;
    const QList<Poppler::EmbeddedFile *> files = doc->embeddedFiles();
    for (Poppler::EmbeddedFile *file : files) {
        if (file->name() == name) {
            found = true;
            data = file->data();
            break;
        }
    }
    if (!found) {
        *error = QStringLiteral("the document holds no attachment '%1'").arg(name);
        return false;
    }
    QTemporaryFile temporary(QDir(canonicalFolder).filePath(QStringLiteral(".attachment-XXXXXX")));
    if (!temporary.open() || temporary.write(data) != data.size() || !temporary.flush()
        || ::fsync(temporary.handle()) != 0) {
        *error = QStringLiteral("cannot write into '%1'").arg(folder);
        return false;
    }
    return PublishNewFile(temporary.fileName(), target, error);
}

} // namespace Zedodi
