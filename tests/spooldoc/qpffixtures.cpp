#include "qpffixtures.h"

#include "emfwriter.h"
#include "gdiemf.h"
#include "spldoc.h"

namespace QpfTest {

QString WriteQpf(const QString &path, const QList<Page> &pages)
{
    SplDoc doc;
    for (const Page &page : pages) {
        const QSize pixels(qRound(page.millimetres.width() / 25.4 * 100), qRound(page.millimetres.height() / 25.4 * 100));
        EmfWriter w(pixels, page.millimetres);
        w.createFont(1, -40, QStringLiteral("DejaVu Sans"));
        w.selectObject(1);
        w.setTextAlign(24);
        for (const Run &run : page.runs)
            w.extTextOutW(run.at, run.text);
        const QByteArray emf = w.finish();
        doc.AppendPage().SetFromBits(emf.constData(), emf.size(), true, &doc);
    }
    doc.LayoutPages();
    doc.PrepareFonts(true);
    return doc.SerializeFile(path, SplDoc::WriteFile) == 1 ? path : QString();
}

int DarkPixels(const QImage &image)
{
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 128;
    return dark;
}

} // namespace QpfTest
