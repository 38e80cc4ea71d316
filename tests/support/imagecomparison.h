#pragma once

#include <QImage>
#include <QString>

namespace NoluTest {

struct ImageComparison
{
    bool ok = false;
    QString message;
};

// Compares two images pixel by pixel. A pixel differs when any channel differs by more than
// channelTolerance; the images match when at most maxDifferentFraction of the pixels differ.
// On a mismatch the actual and a difference image are saved as <failureName>_actual.png and
// <failureName>_diff.png in the working folder.
ImageComparison compareImages(const QImage &actual, const QImage &expected, int channelTolerance,
                              double maxDifferentFraction, const QString &failureName);

} // namespace NoluTest

#define NOLU_COMPARE_IMAGES(actual, expected, tolerance, fraction, name)                               \
    do {                                                                                               \
        const NoluTest::ImageComparison nolu_cmp_ =                                                    \
            NoluTest::compareImages((actual), (expected), (tolerance), (fraction), (name));            \
        QVERIFY2(nolu_cmp_.ok, qPrintable(nolu_cmp_.message));                                         \
    } while (false)
