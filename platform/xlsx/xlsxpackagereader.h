#pragma once

#include "xlsxpalette.h"

#include <QHash>
#include <QString>
#include <QVector>

class QIODevice;
class QXmlStreamReader;
class QuaZip;

namespace xlsx {

class Book;
class Sheet;

// Reads an Office Open XML package into a book: sheets in order, shared
// strings (rich runs joined), number formats, fonts, fills and cell formats.
// Sheets are read as a stream, row by row.
class PackageReader
{
public:
    explicit PackageReader(Book &book);

    bool read(const QString &path);
    QString errorMessage() const { return m_error; }

private:
    struct Fill
    {
        bool solid = false;
        bool hasColor = false;
        QRgb color = 0;
    };
    using Relations = QHash<QString, QPair<QString, QString>>; // id -> (type, part)

    bool readPart(QuaZip &zip, const QString &part, bool required,
                  bool (PackageReader::*body)(QXmlStreamReader &));
    Relations readRelations(QuaZip &zip, const QString &part);
    bool readWorkbook(QXmlStreamReader &xml);
    bool readTheme(QXmlStreamReader &xml);
    bool readStyles(QXmlStreamReader &xml);
    bool readSharedStrings(QXmlStreamReader &xml);
    bool readSheet(QXmlStreamReader &xml);
    QString readRichText(QXmlStreamReader &xml);
    bool readColor(QXmlStreamReader &xml, QRgb *color) const;

    Book &m_book;
    Sheet *m_sheet = nullptr;
    Relations m_relations;
    QVector<QPair<QString, QString>> m_sheetRefs; // name, relation id
    int m_activeSheet = 0;
    bool m_date1904 = false;
    Palette m_palette;
    QString m_error;
};

} // namespace xlsx
