#include "hostilereaders.h"

// Readers under test.
#include "emfplayer.h"
#include "ftpostings.h"
#include "fttextreader.h"
#include "gdiemf.h"
#include "jsonutility.h"
#include "spldoc.h"
#include "splhelpers.h"
#include "ttffont.h"
#include "xlsxbook.h"
#include "zedodi.h"

// View records.
#include "annobject.h"
#include "appearanceinfo.h"
#include "buildingobject.h"
#include "buildingowner.h"
#include "columnimportinfo.h"
#include "district.h"
#include "districtareas.h"
#include "districtpiece.h"
#include "editflags.h"
#include "founddistrictpiece.h"
#include "freezearea.h"
#include "geodata.h"
#include "geoimportitem.h"
#include "geoinfo.h"
#include "geopoint.h"
#include "geopointex.h"
#include "geosystemsettings.h"
#include "historyinfo.h"
#include "itemfontinfo.h"
#include "linkedidinfov1.h"
#include "linkedidinfov2.h"
#include "linkedidinfov3.h"
#include "linktemplate.h"
#include "marksymbols.h"
#include "measureproperties.h"
#include "nodefileinfo.h"
#include "nodeframeinfo.h"
#include "nodeinfo.h"
#include "notecolumnssettings.h"
#include "pincolumns.h"
#include "pinobject.h"
#include "pinobjection.h"
#include "pointf.h"
#include "progtableinfo.h"
#include "progtablestate.h"
#include "projectbuildings.h"
#include "projectstate.h"
#include "recordfields.h"
#include "rectf.h"
#include "roadobject.h"
#include "roadobjects.h"
#include "roadobjectsegment.h"
#include "shape.h"
#include "shapeimportaction.h"
#include "shapetopic.h"
#include "tableimport.h"
#include "targetinfo.h"
#include "zoneinfo.h"
#include "zoneposition.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace HostileReaders {

namespace {

using Reader = std::function<QString(const QByteArray &)>;

// Readers that open files get them in a folder of this process's own.
QString scratchPath(const QString &name)
{
    static QTemporaryDir folder;
    return folder.filePath(name);
}

QString writeFile(const QString &name, const QByteArray &bytes)
{
    const QString path = scratchPath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

// --- spool pages and print jobs

void playPages(SplDoc &doc)
{
    doc.LayoutPages();
    QImage image(207, 292, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    GMatrix m;
    m.Scale(207.0 / 21000.0);
    for (int i = 0; i < doc.PageCount(); ++i) {
        GdiEmf *page = doc.GetPage(i);
        page->Player()->WalkPage(EmfPlaySymbolFix);
        page->Player()->WalkPage(EmfPlayCollect);
        page->Player()->PlayPage(&painter, nullptr, m, &doc, nullptr, 0, false);
    }
}

QString readSpoolPage(const QByteArray &bytes)
{
    SplDoc doc;
    GdiEmf &page = doc.AppendPage();
    if (!page.SetFromBits(bytes.constData(), bytes.size(), true, &doc))
        return QStringLiteral("not a metafile");
    playPages(doc);
    return QString();
}

QString readSpoolJob(const QByteArray &bytes)
{
    SplDoc doc;
    if (doc.ReadEmfRange(bytes, 0, bytes.size()) <= 0)
        return QStringLiteral("no metafile in the job");
    playPages(doc);
    return QString();
}

QString readTrueType(const QByteArray &bytes)
{
    QByteArray data = bytes;
    TtfFont font;
    QString face;
    font.LoadDataGetName(data, &face);
    font.MarkChars(QStringLiteral("A\u00C4x"));
    QByteArray out;
    if (!font.BuildFontFile(&out, QStringLiteral("Qpf_1_2_3"), true))
        return QStringLiteral("no font built");
    TtfFont again;
    again.LoadData(out);
    return QString();
}

// --- full text

QString readPostings(const QByteArray &bytes)
{
    const std::string encoded(bytes.constData(), size_t(bytes.size()));
    bool intact = false;
    for (const FtSpotCoding coding : {FtSpotCoding::SpotDeltas, FtSpotCoding::PageSteps})
        intact |= FtPostings::ForEachGroup(
            encoded, coding, [coding](uint32_t, uint64_t count, const unsigned char *p, const unsigned char *end) {
                std::vector<FtSpot> spots;
                if (!FtPostings::DecodeGroup(p, end, count, coding, [&spots](FtSpot spot) { spots.push_back(spot); }))
                    return false;
                std::vector<int> pages;
                FtPostings::AppendPagesInOrder(spots.data(), spots.data() + spots.size(), pages);
                return true;
            });
    return intact ? QString() : QStringLiteral("damaged posting list");
}

QString readIndexText(const QByteArray &bytes)
{
    // The source kinds the index reads: plain text, web pages and old documents.
    int words = 0;
    const auto sink = [&words](int, int, const QString &) { ++words; };
    for (const char *name : {"text.txt", "page.htm", "letter.doc"}) {
        const QString path = writeFile(QString::fromLatin1(name), bytes);
        if (path.isEmpty() || !FtTextReader::ReadFile(path, sink))
            return QStringLiteral("not read");
    }
    return QString();
}

// --- view records

// The first byte chose the record in the harness the files came from; every record reads the
// rest, and what it read is written again, as saving a project does.
template <typename T>
bool roundTrip(const QByteArray &payload)
{
    T record = RecordFields::blank<T>();
    QDataStream in(payload);
    in >> record;
    QByteArray written;
    QDataStream out(&written, QIODevice::WriteOnly);
    out << record;
    return in.status() == QDataStream::Ok;
}

QString readViewRecords(const QByteArray &bytes)
{
    const QByteArray payload = bytes.mid(1);
    int refused = 0;
        refused += !roundTrip<AnnObject>(payload);
        refused += !roundTrip<AppearanceInfo>(payload);
        refused += !roundTrip<FreezeArea>(payload);
        refused += !roundTrip<EditFlags>(payload);
        refused += !roundTrip<TargetInfo>(payload);
        refused += !roundTrip<ZoneInfo>(payload);
        refused += !roundTrip<PinObjection>(payload);
        refused += !roundTrip<LinkTemplate>(payload);
        refused += !roundTrip<MeasureProperties>(payload);
        refused += !roundTrip<PinObject>(payload);
        refused += !roundTrip<ProgTableState>(payload);
        refused += !roundTrip<LinkedIDInfoV1>(payload);
        refused += !roundTrip<LinkedIDInfoV2>(payload);
        refused += !roundTrip<LinkedIDInfoV3>(payload);
        refused += !roundTrip<ColumnImportInfo>(payload);
        refused += !roundTrip<NoteColumnsSettings>(payload);
        refused += !roundTrip<ProjectState>(payload);
        refused += !roundTrip<ProgTableInfo>(payload);
        refused += !roundTrip<MarkSymbols>(payload);
        refused += !roundTrip<NodeInfo>(payload);
        refused += !roundTrip<ItemFontInfo>(payload);
        refused += !roundTrip<HistoryInfo>(payload);
        refused += !roundTrip<GeoData>(payload);
        refused += !roundTrip<ZonePosition>(payload);
        refused += !roundTrip<NodeFrameInfo>(payload);
        refused += !roundTrip<TableImport>(payload);
        refused += !roundTrip<TableImports>(payload);
        refused += !roundTrip<NodeFileInfo>(payload);
        refused += !roundTrip<GeoImportAttribs>(payload);
        refused += !roundTrip<Shape>(payload);
        refused += !roundTrip<BuildingObject>(payload);
        refused += !roundTrip<FoundDistrictPiece>(payload);
        refused += !roundTrip<District>(payload);
        refused += !roundTrip<DistrictPiece>(payload);
        refused += !roundTrip<RoadObjectSegment>(payload);
        refused += !roundTrip<ShapeImportAction>(payload);
        refused += !roundTrip<RoadObject>(payload);
        refused += !roundTrip<BuildingOwner>(payload);
        refused += !roundTrip<RoadObjects>(payload);
        refused += !roundTrip<ProjectBuildings>(payload);
        refused += !roundTrip<ShapeTopic>(payload);
        refused += !roundTrip<DistrictAreas>(payload);
        refused += !roundTrip<GeoPoint>(payload);
        refused += !roundTrip<PointF>(payload);
        refused += !roundTrip<GeoInfo>(payload);
        refused += !roundTrip<RectF>(payload);
        refused += !roundTrip<GeoSystemSettings>(payload);
        refused += !roundTrip<GeoPointEx>(payload);
    PinColumns columns;
    QDataStream in(payload);
    columns.LoadExternInfo(in);
    QByteArray written;
    QDataStream out(&written, QIODevice::WriteOnly);
    columns.SaveExternInfo(out);
    refused += in.status() != QDataStream::Ok;
    return refused ? QStringLiteral("%1 records refused").arg(refused) : QString();
}

// --- JSON

// The first byte names the kind of file as JsonFormat numbers them; the rest is the file.
QString readJson(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return QStringLiteral("empty");
    const JsonFormat format = JsonFormat(bytes.at(0));
    QByteArray file = bytes.mid(1);
    QBuffer in(&file);
    in.open(QIODevice::ReadOnly);
    QJsonDocument document;
    if (!ReadJsonFromDevice(in, format, document))
        return QStringLiteral("refused");
    // Written again in every kind, as the program converts files.
    for (JsonFormat kind : {JsonFormat::Json, JsonFormat::Compressed, JsonFormat::Bson}) {
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        WriteJsonToDevice(out, kind, document);
    }
    return QString();
}

// --- workbooks

QString readWorkbook(const QByteArray &bytes, const QString &name)
{
    const QString path = writeFile(name, bytes);
    xlsx::Book book;
    if (!book.load(path))
        return book.errorMessage();
    // Writing it again visits every cell that was read.
    if (!book.save(scratchPath(QStringLiteral("again.xlsx"))))
        return book.errorMessage();
    return QString();
}

// --- the rendering kit

void collectKitError(VAD_HANDLE, int, void *user, int, int, int, int, const char *text)
{
    static_cast<QStringList *>(user)->append(QString::fromLatin1(text));
}

// Draws a corner of the first page of an open document, so that its pixels are decoded too.
void drawCorner(VAD_HANDLE inst)
{
    const QString out = scratchPath(QStringLiteral("corner.png"));
    QFile::remove(out);
    const std::u16string wide = out.toStdU16String();
    const std::basic_string<VAD_WCHAR> outPath(wide.begin(), wide.end());
    if (vgCreateWriterW(inst, 1, outPath.c_str(), VAD_DOC_PNG) == 0)
        vgWritePageRaster(inst, 1, 1, 0, 0, 0, 0, 0, 50, 0, 0, 50, 50, 0, 1, 0);
}

QString readKitDocument(const QByteArray &bytes, const QString &name, VAD_DOCTYPE type)
{
    const QString path = writeFile(name, bytes);
    VAD_HANDLE inst = 0;
    if (vgInit(&inst, type) != 0)
        return QStringLiteral("no kit");
    QStringList reported;
    vgSetErrorHandler(inst, 0, &reported, collectKitError);
    std::u16string wide = path.toStdU16String();
    std::basic_string<VAD_WCHAR> widePath(wide.begin(), wide.end());
    QString error;
    if (vgSetDocumentW(inst, widePath.c_str()) != 0) {
        error = QStringLiteral("refused");
    } else {
        int count = 0;
        vgGetPageCount(inst, &count);
        for (int page = 1; page <= qMin(count, 2); ++page) {
            int length = 0;
            vgGetPageInfoW(inst, page, &length, nullptr);
            std::vector<VAD_WCHAR> info(size_t(length) + 1);
            vgGetPageInfoW(inst, page, &length, info.data());
        }
        // Pictures are decoded only when drawn.
        if (type == VAD_DOC_TIF)
            drawCorner(inst);
    }
    vgCleanup(inst);
    reported.prepend(error);
    reported.removeAll(QString());
    return reported.join(QStringLiteral("; "));
}

// A plot through the kit: opened, its text read, and a corner of its first page drawn.
QString readPlot(const QByteArray &bytes)
{
    // Marked as a plot, so that every input reaches the interpreter rather than the sniffer's refusal.
    const QString path = writeFile(QStringLiteral("plot.plt"), QByteArray("IN;") + bytes);
    VAD_HANDLE inst = 0;
    if (vgInit(&inst, VAD_DOC_PLOTTER) != 0)
        return QStringLiteral("no kit");
    QStringList reported;
    vgSetErrorHandler(inst, 0, &reported, collectKitError);
    const std::u16string wide = path.toStdU16String();
    const std::basic_string<VAD_WCHAR> widePath(wide.begin(), wide.end());
    QString error;
    if (vgSetDocumentW(inst, widePath.c_str()) != 0) {
        error = QStringLiteral("refused");
    } else {
        int length = 0;
        vgGetTextUnicode(inst, 1, &length, nullptr, 0, 0.5, 0, 0, 1e6, 1e6, 1);
        drawCorner(inst);
    }
    vgCleanup(inst);
    reported.prepend(error);
    reported.removeAll(QString());
    return reported.join(QStringLiteral("; "));
}

const std::map<QString, Reader> &readers()
{
    static const std::map<QString, Reader> all = {
        {QStringLiteral("spool_emf"), readSpoolPage},
        {QStringLiteral("spool_spooljob"), readSpoolJob},
        {QStringLiteral("spool_ttf"), readTrueType},
        {QStringLiteral("fulltext_postings"), readPostings},
        {QStringLiteral("fulltext_text"), readIndexText},
        {QStringLiteral("view_records"), readViewRecords},
        {QStringLiteral("base_json"), readJson},
        {QStringLiteral("xlsx_package"),
         [](const QByteArray &b) { return readWorkbook(b, QStringLiteral("book.xlsx")); }},
        {QStringLiteral("xlsx_cells"), [](const QByteArray &b) { return readWorkbook(b, QStringLiteral("book.xlsx")); }},
        {QStringLiteral("xlsx_legacy"), [](const QByteArray &b) { return readWorkbook(b, QStringLiteral("book.xls")); }},
        {QStringLiteral("zedodi_tiff"),
         [](const QByteArray &b) { return readKitDocument(b, QStringLiteral("picture.tif"), VAD_DOC_TIF); }},
        {QStringLiteral("zedodi_plot"), readPlot},
        {QStringLiteral("zedodi_kit"),
         [](const QByteArray &b) { return readKitDocument(b, QStringLiteral("document.pdf"), VAD_DOC_PDF); }},
    };
    return all;
}

} // namespace

QStringList Names()
{
    QStringList names;
    for (const auto &entry : readers())
        names << entry.first;
    return names;
}

QString ReaderOf(const QString &fileName)
{
    QString best;
    for (const auto &entry : readers()) {
        if (fileName.startsWith(entry.first + QLatin1Char('-')) && entry.first.size() > best.size())
            best = entry.first;
    }
    return best;
}

Outcome Feed(const QString &reader, const QByteArray &bytes)
{
    Outcome outcome;
    const auto it = readers().find(reader);
    if (it == readers().end())
        return outcome;
    outcome.known = true;
    outcome.error = it->second(bytes);
    return outcome;
}

} // namespace HostileReaders
