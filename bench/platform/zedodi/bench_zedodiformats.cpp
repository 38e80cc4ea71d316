// The kit's PostScript, plot and TIFF back ends: time to the first page of a 30-page PostScript file
// (its conversion included) and to its page 30; parse time and first full viewport of a 50 MB HP-GL/2
// plan; first full viewport of an A0 G4 scan at 400 dpi fitted to the window and at one scan pixel a
// device pixel. Each with the peak resident memory of the run.
#include "benchmemory.h"
#include "benchpaintwaiter.h"
#include "zedodi.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <tiffio.h>

#include <functional>

namespace {

const int kWindow = 1;
const int kViewWidth = 1600;
const int kViewHeight = 1000;

QTemporaryDir &Folder()
{
    static QTemporaryDir dir;
    return dir;
}

const VAD_WCHAR *Wide(const QString &text)
{
    return reinterpret_cast<const VAD_WCHAR *>(text.utf16());
}

QString PostScriptPath()
{
    static const QString path = [] {
        const QString file = Folder().filePath(QStringLiteral("thirty.ps"));
        QFile out(file);
        out.open(QIODevice::WriteOnly);
        out.write("%!PS-Adobe-3.0\n%%Pages: 30\n%%DocumentMedia: A4 595 842 0 () ()\n%%EndComments\n"
                  "%%BeginSetup\n<< /PageSize [595 842] >> setpagedevice\n%%EndSetup\n");
        QRandomGenerator random(7);
        for (int page = 1; page <= 30; ++page) {
            out.write(QStringLiteral("%%Page: %1 %1\n/Helvetica findfont 10 scalefont setfont\n").arg(page).toLatin1());
            for (int line = 0; line < 60; ++line)
                out.write(QStringLiteral("40 %1 moveto (Page %2 line %3 of the bench document) show\n")
                              .arg(800 - line * 12)
                              .arg(page)
                              .arg(line)
                              .toLatin1());
            for (int stroke = 0; stroke < 400; ++stroke)
                out.write(QStringLiteral("%1 %2 moveto %3 %4 lineto stroke\n")
                              .arg(random.bounded(595))
                              .arg(random.bounded(842))
                              .arg(random.bounded(595))
                              .arg(random.bounded(842))
                              .toLatin1());
            out.write("showpage\n");
        }
        out.write("%%EOF\n");
        return file;
    }();
    return path;
}

// A plan of polylines and labels on an A0 sheet, about 50 MB.
QString PlotPath()
{
    static const QString path = [] {
        const QString file = Folder().filePath(QStringLiteral("plan.plt"));
        QFile out(file);
        out.open(QIODevice::WriteOnly);
        out.write("IN;PS47560,33640;SP1;PW0.25;");
        QRandomGenerator random(11);
        QByteArray chunk;
        while (out.size() + chunk.size() < 50 * 1024 * 1024) {
            // Walls and fittings: polylines of short steps, as a plan has them.
            int x = random.bounded(47560), y = random.bounded(33640);
            chunk += "SP" + QByteArray::number(1 + random.bounded(7)) + ";PU" + QByteArray::number(x) + "," +
                     QByteArray::number(y) + ";PD";
            for (int i = 0; i < 30; ++i) {
                x = qBound(0, x + random.bounded(-400, 401), 47560);
                y = qBound(0, y + random.bounded(-400, 401), 33640);
                chunk += QByteArray::number(x) + "," + QByteArray::number(y);
                chunk += i < 29 ? "," : ";";
            }
            if (random.bounded(10) == 0)
                chunk += "LBRoom " + QByteArray::number(random.bounded(1000)) + "\x03";
            if (chunk.size() > (1 << 20)) {
                out.write(chunk);
                chunk.clear();
            }
        }
        out.write(chunk);
        return file;
    }();
    return path;
}

// An A0 sheet at 400 dpi, bilevel, G4 in one strip, as large-format scanners write it.
QString ScanPath()
{
    static const QString path = [] {
        const QString file = Folder().filePath(QStringLiteral("a0.tif"));
        TIFF *tiff = TIFFOpen(QFile::encodeName(file).constData(), "w");
        const uint32_t width = 13244, height = 18720;
        TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, width);
        TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, height);
        TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, uint16_t(1));
        TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, uint16_t(1));
        TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, uint16_t(PHOTOMETRIC_MINISWHITE));
        TIFFSetField(tiff, TIFFTAG_COMPRESSION, uint16_t(COMPRESSION_CCITTFAX4));
        TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, height);
        TIFFSetField(tiff, TIFFTAG_XRESOLUTION, 400.0f);
        TIFFSetField(tiff, TIFFTAG_YRESOLUTION, 400.0f);
        TIFFSetField(tiff, TIFFTAG_RESOLUTIONUNIT, uint16_t(RESUNIT_INCH));
        QByteArray row((width + 7) / 8, 0);
        for (uint32_t y = 0; y < height; ++y) {
            row.fill(0);
            // A grid of lines every 5 mm and a band of text-like marks.
            const bool gridRow = y % 79 < 3;
            for (uint32_t x = 0; x < width; x += 8) {
                uchar byte = gridRow ? 0xff : 0;
                if (x % 79 < 8)
                    byte |= 0xe0;
                if ((y / 20) % 7 == 3 && (x / 16 + y) % 5 == 0)
                    byte |= 0x3c;
                row[int(x / 8)] = char(byte);
            }
            TIFFWriteScanline(tiff, row.data(), y, 0);
        }
        TIFFClose(tiff);
        return file;
    }();
    return path;
}

// Opens the document in a window of the viewport's size; dpi 0 fits the page into the window.
struct Viewer
{
    VAD_HANDLE inst = 0;
    PaintWaiter waiter;
    int opened = -1;
    double openSeconds = 0.0;

    Viewer(const QString &path, VAD_DOCTYPE type)
    {
        vgInitCacheW(&inst, type, Wide(Folder().path()));
        vgAddWindow(inst, kWindow, kViewWidth, kViewHeight, 0);
        vgSetPaintHandler(inst, kWindow, &waiter, PaintWaiter::Handler);
        vgSetStateHandler(inst, 0, &waiter, PaintWaiter::StateHandler);
        QElapsedTimer timer;
        timer.start();
        opened = vgSetDocumentW(inst, Wide(path));
        openSeconds = timer.nsecsElapsed() / 1e9;
    }
    ~Viewer() { vgCleanup(inst); }

    void Show(int page, double dpi)
    {
        vgProcessPage(inst, page, 1);
        if (dpi > 0) {
            vgSetResolution(inst, kWindow, dpi, dpi);
            vgSetScale(inst, kWindow, 1, 1);
        } else {
            vgScalePageToWindowSize(inst, kWindow, kViewWidth, kViewHeight, page);
        }
        vgSetViewport(inst, kWindow, 0, 0, 0, kViewWidth - 1, kViewHeight - 1, 0);
        const int next = waiter.done + 1;
        vgPaint(inst, kWindow, 0, 0, kViewWidth - 1, kViewHeight - 1, 1, 6, 1);
        waiter.WaitFor(next);
    }
};

// Opens the document anew each iteration and shows the page; the time runs from the opening to the
// first full viewport (and, with waitForPage, to the page's processing).
void Measure(benchmark::State &state, const QString &path, VAD_DOCTYPE type, int page, double dpi, bool waitForPage)
{
    double seconds = 0, open = 0, peak = 0;
    int failed = 0;
    for (auto _ : state) {
        const double start = BenchMemory::ResetPeakMemory();
        QElapsedTimer timer;
        timer.start();
        Viewer viewer(path, type);
        failed += viewer.opened != 0;
        open += viewer.openSeconds;
        viewer.Show(page, dpi);
        if (waitForPage)
            viewer.waiter.WaitForPages(1);
        seconds += timer.nsecsElapsed() / 1e9;
        peak = qMax(peak, BenchMemory::PeakMemoryMiB() - start);
    }
    state.counters["s"] = seconds / double(state.iterations());
    state.counters["open_s"] = open / double(state.iterations());
    state.counters["peak_MiB"] = peak;
    state.counters["failed"] = failed;
}

void BM_PostScriptPage(benchmark::State &state)
{
    Measure(state, PostScriptPath(), VAD_DOC_PS, int(state.range(0)), 0, true);
}
BENCHMARK(BM_PostScriptPage)->Arg(1)->Arg(30)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(3);

// open_s is the parse time.
void BM_PlotParseAndFirstViewport(benchmark::State &state)
{
    Measure(state, PlotPath(), VAD_DOC_PLOTTER, 1, 0, false);
    state.counters["file_MB"] = QFileInfo(PlotPath()).size() / 1e6;
}
BENCHMARK(BM_PlotParseAndFirstViewport)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(3);

// Argument: 0 fits the sheet into the window, 400 shows one scan pixel per device pixel.
void BM_ScanFirstViewport(benchmark::State &state)
{
    Measure(state, ScanPath(), VAD_DOC_TIF, 1, double(state.range(0)), false);
}
BENCHMARK(BM_ScanFirstViewport)->Arg(0)->Arg(400)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
