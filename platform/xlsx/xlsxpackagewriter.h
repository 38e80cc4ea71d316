#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

class QuaZip;
class QXmlStreamWriter;

namespace xlsx {

class Book;
class Sheet;

// Writes a book as an Office Open XML package. Styles are made from the
// formats and fonts as they are at the time of writing.
class PackageWriter
{
public:
    explicit PackageWriter(const Book &book);

    bool write(const QString &path);
    QString errorMessage() const { return m_error; }

private:
    bool writePart(QuaZip &zip, const QString &name, void (PackageWriter::*body)(QXmlStreamWriter &));
    void writeContentTypes(QXmlStreamWriter &xml);
    void writeRootRels(QXmlStreamWriter &xml);
    void writeWorkbook(QXmlStreamWriter &xml);
    void writeWorkbookRels(QXmlStreamWriter &xml);
    void writeStyles(QXmlStreamWriter &xml);
    void writeSharedStrings(QXmlStreamWriter &xml);
    void writeCurrentSheet(QXmlStreamWriter &xml);
    void writeCells(QXmlStreamWriter &xml, const Sheet &sheet);
    const QString &columnName(int col);

    const Book &m_book;
    const Sheet *m_sheet = nullptr;
    int m_sheetIndex = 0;
    QStringList m_columnNames;
    QString m_error;
};

} // namespace xlsx
