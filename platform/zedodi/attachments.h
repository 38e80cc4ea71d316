#pragma once

#include <QString>
#include <QStringList>

namespace Zedodi {

// The attachments of a PDF file, read from a document of their own. Attachment names come from the
// file and are untrusted: they are listed as given, but written only under a bare, checked name.
class Attachments
{
public:
    // False when the file cannot be read as a PDF.
    static bool List(const QString &document, QStringList *names);
    // Writes the attachment called name into folder under that name, through a temporary file there;
    // never replaces an existing file. On failure *error says why and nothing is left behind.
    static bool Save(const QString &document, const QString &folder, const QString &name, QString *error);
    // The name as a file name inside a folder, or empty when it is none (a path, ".", "..", empty).
    static QString SafeFileName(const QString &name);
};

} // namespace Zedodi
