// Export and re-import of a 50,000 x 20 sheet with formats, through the exporter and the
// reader the importers use. Each direction reports its peak resident memory and the
// resident memory it started from (freed heap is handed back and the kernel's high-water
// mark is reset before every run).
#include "dozimportexcelfilereader.h"
#include "libxlexcelexporthelper.h"

#include "benchmemory.h"

#include <benchmark/benchmark.h>

#include <QColor>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QVariant>


namespace {

constexpr int Rows = 50000;
constexpr int Columns = 20;

using BenchMemory::PeakMemoryMiB;
using BenchMemory::ResetPeakMemory;

// Ten kinds of columns, each twice: texts, repeated categories, whole and decimal numbers,
// dates, date-times, times, booleans, coloured cells and aligned numbers.
void WriteSheet(LibXLExcelExportHelper &exporter)
{
    static const QColor fills[] = {QColor(255, 200, 200), QColor(200, 255, 200), QColor(40, 40, 160),
                                   QColor(250, 250, 120)};
    static const QString categories[] = {QStringLiteral("Noise"), QStringLiteral("Nature protection"),
                                         QStringLiteral("Traffic"), QStringLiteral("Water"),
                                         QStringLiteral("Property")};
    exporter.AddSheet(QStringLiteral("Objections"));
    const int aligned = exporter.AddFormat(Qt::AlignRight | Qt::AlignVCenter,
                                           exporter.AddNumberFormat(L"#,##0.00"), false);
    const QDate start(2020, 1, 1);
    for (int c = 0; c < Columns; ++c)
        exporter.SetCellValueBold(0, c, QStringLiteral("Column %1").arg(c));
    for (int r = 1; r <= Rows; ++r) {
        for (int c = 0; c < Columns; ++c) {
            switch (c % 10) {
            case 0:
                exporter.SetCellValue(r, c, QStringLiteral("Objection %1 of citizen %2").arg(r).arg(c), -1);
                break;
            case 1:
                exporter.SetCellValue(r, c, categories[(r + c) % 5], -1);
                break;
            case 2:
                exporter.SetCellValue(r, c, r * 7 + c, -1);
                break;
            case 3:
                exporter.SetCellValue(r, c, r / 3.0, -1);
                break;
            case 4:
                exporter.SetCellValue(r, c, start.addDays(r % 1500), -1);
                break;
            case 5:
                exporter.SetCellValueDT(r, c, QDateTime(start.addDays(r % 900), QTime(r % 24, r % 60, c)));
                break;
            case 6:
                exporter.SetCellValue(r, c, QTime(r % 24, (r * 7) % 60, r % 60), -1);
                break;
            case 7:
                exporter.SetCellValueFromVariant(r, c, QVariant(r % 3 == 0), -1);
                break;
            case 8:
                exporter.SetCellValueColored(r, c, QStringLiteral("State %1").arg(r % 4), fills[r % 4]);
                break;
            default:
                exporter.SetCellValue(r, c, r * 1.25, aligned);
                break;
            }
        }
    }
    exporter.SetColumnWidths(0, Columns - 1, 18);
    exporter.Freeze(1, 1);
    exporter.SetFilterRange(0, Rows, 0, Columns - 1);
}

QString WorkbookPath(const QTemporaryDir &dir)
{
    return dir.filePath(QStringLiteral("bench.xlsx"));
}

void BM_ExportWorkbook(benchmark::State &state)
{
    QTemporaryDir dir;
    double peak = 0;
    double base = 0;
    qint64 bytes = 0;
    for (auto _ : state) {
        base = ResetPeakMemory();
        LibXLExcelExportHelper exporter;
        exporter.Initialize();
        WriteSheet(exporter);
        if (!exporter.SaveToFile(WorkbookPath(dir)))
            state.SkipWithError(exporter.GetError().toUtf8().constData());
        exporter.Shutdown();
        peak = std::max(peak, PeakMemoryMiB());
        bytes = QFileInfo(WorkbookPath(dir)).size();
    }
    state.counters["start_MiB"] = base;
    state.counters["peak_MiB"] = peak;
    state.counters["file_MiB"] = double(bytes) / (1024.0 * 1024.0);
    state.counters["cells"] = double(Rows) * Columns;
}

void BM_ImportWorkbook(benchmark::State &state)
{
    QTemporaryDir dir;
    {
        LibXLExcelExportHelper exporter;
        exporter.Initialize();
        WriteSheet(exporter);
        if (!exporter.SaveToFile(WorkbookPath(dir))) {
            state.SkipWithError("cannot write the workbook");
            return;
        }
    }
    double peak = 0;
    double base = 0;
    for (auto _ : state) {
        base = ResetPeakMemory();
        DozImportExcelFileReader reader;
        reader.Initialize();
        reader.SetSourceFilePath(WorkbookPath(dir));
        if (!reader.LoadFromFile()) {
            state.SkipWithError(reader.LastError().toUtf8().constData());
            break;
        }
        int valid = 0;
        const int rows = reader.RowCount(0);
        for (int r = 0; r < rows; ++r) {
            const QList<QVariant> values = reader.CellValues(0, r);
            for (const QVariant &value : values)
                valid += value.isValid() ? 1 : 0;
            valid += reader.CellBackgroundColor(0, r, 8).isValid() ? 1 : 0;
        }
        benchmark::DoNotOptimize(valid);
        peak = std::max(peak, PeakMemoryMiB());
    }
    state.counters["start_MiB"] = base;
    state.counters["peak_MiB"] = peak;
    state.counters["cells"] = double(Rows) * Columns;
}

} // namespace

BENCHMARK(BM_ExportWorkbook)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ImportWorkbook)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
