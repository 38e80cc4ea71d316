// Playing a dense A3 page (20,000 records, 10,000 characters) into an image at 150 dpi, against the
// same drawing made with direct painter calls.
#include "emfplayer.h"
#include "emfwriter.h"
#include "gdiemf.h"
#include "spldoc.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {
const QSize kDevice(1754, 2480); // A3 at 150 dpi
const QSize kMm(297, 420);
const int kLines = 500;          // 500 text records of 20 characters
const int kShapes = 20000 - 3 - kLines - 2 * kLines;

QString lineText(int i)
{
    return QStringLiteral("Line %1 of the page.").arg(i, 4, 10, QLatin1Char('0')).left(20);
}

QByteArray densePage()
{
    EmfWriter w(kDevice, kMm);
    w.createFont(1, -18, QStringLiteral("DejaVu Sans"));
    w.selectObject(1);
    w.setTextAlign(24);
    for (int i = 0; i < kLines; ++i) {
        w.extTextOutW(QPoint(60 + (i % 4) * 420, 80 + (i / 4) * 19), lineText(i));
        w.moveTo(QPoint(60 + (i % 4) * 420, 84 + (i / 4) * 19));
        w.lineTo(QPoint(440 + (i % 4) * 420, 84 + (i / 4) * 19));
    }
    for (int i = 0; i < kShapes; ++i)
        w.rectangle(QRect(40 + (i * 37) % 1600, 40 + (i * 53) % 2300, 20 + i % 30, 10 + i % 20));
    return w.finish();
}

struct Fixture
{
    SplDoc doc;
    QImage image{kDevice, QImage::Format_ARGB32_Premultiplied};
    GMatrix matrix;

    Fixture()
    {
        const QByteArray emf = densePage();
        GdiEmf &page = doc.AppendPage();
        page.SetFromBits(emf.constData(), emf.size(), true, &doc);
        doc.LayoutPages();
        doc.PrepareFonts(true);
        matrix.Scale(double(kDevice.width()) / (kMm.width() * 100.0));
    }

    void paint()
    {
        image.fill(Qt::white);
        QPainter painter(&image);
        doc.GetPage(0)->Player()->PlayPage(&painter, nullptr, matrix, &doc, nullptr, 0, false);
    }
};

void BM_PlayFirstPaint(benchmark::State &state)
{
    Fixture f;
    for (auto _ : state) {
        f.doc.GetPage(0)->NewRunList();
        f.paint();
    }
    state.counters["runs"] = f.doc.GetPage(0)->RunCount();
}

void BM_PlayRepaint(benchmark::State &state)
{
    Fixture f;
    f.paint();
    for (auto _ : state)
        f.paint();
}

void BM_PrepareFonts(benchmark::State &state)
{
    const QByteArray emf = densePage();
    for (auto _ : state) {
        SplDoc doc;
        GdiEmf &page = doc.AppendPage();
        page.SetFromBits(emf.constData(), emf.size(), true, &doc);
        doc.PrepareFonts(true);
    }
}

// The peer: the same shapes and text drawn straight onto the painter.
void BM_DirectPainter(benchmark::State &state)
{
    QImage image(kDevice, QImage::Format_ARGB32_Premultiplied);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(18);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setFont(font);
        for (int i = 0; i < kLines; ++i) {
            p.drawText(QPointF(60 + (i % 4) * 420, 80 + (i / 4) * 19), lineText(i));
            p.drawLine(QPointF(60 + (i % 4) * 420, 84 + (i / 4) * 19), QPointF(440 + (i % 4) * 420, 84 + (i / 4) * 19));
        }
        p.setBrush(Qt::white);
        for (int i = 0; i < kShapes; ++i)
            p.drawRect(QRectF(40 + (i * 37) % 1600, 40 + (i * 53) % 2300, 20 + i % 30, 10 + i % 20));
    }
}
} // namespace

BENCHMARK(BM_PlayFirstPaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlayRepaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrepareFonts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DirectPainter)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
