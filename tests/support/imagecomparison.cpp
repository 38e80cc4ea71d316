#include "imagecomparison.h"

#include <QDir>
#include <QtGlobal>

#include <cstdlib>

namespace NoluTest {

ImageComparison compareImages(const QImage &actual, const QImage &expected, int channelTolerance,
                              double maxDifferentFraction, const QString &failureName)
{
    ImageComparison result;
    const QString actualPath = QDir::current().filePath(failureName + QStringLiteral("_actual.png"));
    const QString diffPath = QDir::current().filePath(failureName + QStringLiteral("_diff.png"));
    if (actual.size() != expected.size()) {
        actual.save(actualPath);
        result.message = QStringLiteral("size %1x%2 differs from expected %3x%4 (saved %5)")
                             .arg(actual.width()).arg(actual.height())
                             .arg(expected.width()).arg(expected.height()).arg(actualPath);
        return result;
    }
    const QImage a = actual.convertToFormat(QImage::Format_ARGB32);
    const QImage e = expected.convertToFormat(QImage::Format_ARGB32);
    QImage diff(a.size(), QImage::Format_ARGB32);
    diff.fill(Qt::white);
    qint64 differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        const QRgb *la = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const QRgb *le = reinterpret_cast<const QRgb *>(e.constScanLine(y));
        QRgb *ld = reinterpret_cast<QRgb *>(diff.scanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const int d = qMax(qMax(std::abs(qRed(la[x]) - qRed(le[x])), std::abs(qGreen(la[x]) - qGreen(le[x]))),
                               qMax(std::abs(qBlue(la[x]) - qBlue(le[x])), std::abs(qAlpha(la[x]) - qAlpha(le[x]))));
            if (d > channelTolerance) {
                ++differing;
                ld[x] = qRgb(255, 0, 0);
            }
        }
    }
    const qint64 total = qint64(a.width()) * a.height();
    const double fraction = total ? double(differing) / double(total) : 0.0;
    result.ok = fraction <= maxDifferentFraction;
    if (!result.ok) {
        actual.save(actualPath);
        diff.save(diffPath);
        result.message = QStringLiteral("%1 of %2 pixels differ (allowed fraction %3); saved %4 and %5")
                             .arg(differing).arg(total).arg(maxDifferentFraction).arg(actualPath, diffPath);
    }
    return result;
}

} // namespace NoluTest
