#include "zedodifixtures.h"

#include "nolutestsupport.h"

using namespace ZedodiTest;

namespace {

struct BoundsLine
{
    QChar ch;
    QRectF box;   // left, bottom, right, top as x1 y1 x2 y2
};

QByteArray NarrowText(VAD_HANDLE inst, const QRectF &area, double fraction = 0.5)
{
    int len = 0;
    if (vgGetTextUnicode(inst, 1, &len, nullptr, 0, fraction, area.left(), area.top(), area.right(), area.bottom(), 1) != 0)
        return "failed";
    if (len == 0)
        return QByteArray();
    std::vector<VAD_WCHAR> buffer(static_cast<size_t>(len));
    if (vgGetTextUnicode(inst, 1, &len, buffer.data(), 0, fraction, area.left(), area.top(), area.right(), area.bottom(),
                         1) != 0)
        return "failed";
    return QByteArray(reinterpret_cast<const char *>(buffer.data()));
}

QString WideText(VAD_HANDLE inst, const QRectF &area, double fraction = 0.5)
{
    int len = 0;
    if (vgGetTextUnicode(inst, 1, &len, nullptr, 0, fraction, area.left(), area.top(), area.right(), area.bottom(), 0) != 0)
        return QStringLiteral("failed");
    std::vector<VAD_WCHAR> buffer(static_cast<size_t>(len));
    if (vgGetTextUnicode(inst, 1, &len, buffer.data(), 0, fraction, area.left(), area.top(), area.right(),
                         area.bottom(), 0) != 0)
        return QStringLiteral("failed");
    return QString::fromUtf16(reinterpret_cast<const char16_t *>(buffer.data()), len);
}

QVector<BoundsLine> Parse(const QByteArray &text)
{
    QVector<BoundsLine> lines;
    for (const QByteArray &line : text.split('\n')) {
        if (line.isEmpty())
            continue;
        const QList<QByteArray> f = line.split(' ');
        if (f.size() != 6)
            return QVector<BoundsLine>();
        bool ok = false;
        const QChar ch(ushort(f.at(0).toUShort(&ok, 16)));
        if (!ok || f.at(0).size() != 4)
            return QVector<BoundsLine>();
        lines.append({ch, QRectF(QPointF(f.at(1).toDouble(), f.at(2).toDouble()),
                                 QPointF(f.at(3).toDouble(), f.at(4).toDouble()))});
    }
    return lines;
}

} // namespace

// The page text as bounds text and as plain text, area selection and the two-call protocol.
class TestZedodiText : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void boundsTextOfKnownLine();
    void areaSelectsCharacters_data();
    void areaSelectsCharacters();
    void twoCallsNeverWritePastCapacity_data();
    void twoCallsNeverWritePastCapacity();
    void pictureHasNoText();

private:
    NoluTest::TestFolder m_folder;
    VAD_HANDLE m_inst = 0;
    QVector<BoundsLine> m_line;
    QRectF m_page;
};

void TestZedodiText::initTestCase()
{
    const QString pdf = WritePdf(m_folder.filePath("text.pdf"), false);
    QCOMPARE(vgInit(&m_inst, VAD_DOC_PDF), 0);
    QCOMPARE(vgSetDocumentW(m_inst, Wide(pdf).c_str()), 0);
    VAD_MEDIA media{};
    QCOMPARE(vgGetMedia(m_inst, 0, 1, &media, 0, 0), 0);
    m_page = QRectF(0, 0, media.width, media.height);
    m_line = Parse(NarrowText(m_inst, m_page));
}

void TestZedodiText::cleanupTestCase()
{
    QCOMPARE(vgCleanup(m_inst), 0);
}

void TestZedodiText::boundsTextOfKnownLine()
{
    const QString expected = QString::fromLatin1(kTextLine);
    QString chars;
    for (const BoundsLine &line : m_line)
        chars += line.ch;
    QCOMPARE(chars, QString(expected).remove(' '));

    // The line's baseline lies kTextBaselineMm below the top edge; boxes are in mm with y up.
    const double baseline = m_page.height() - kTextBaselineMm.y();
    const BoundsLine &h = m_line.first();
    QVERIFY2(qAbs(h.box.left() - kTextBaselineMm.x()) < 1.5, qPrintable(QString::number(h.box.left())));
    double previousRight = 0.0;
    for (const BoundsLine &line : m_line) {
        QVERIFY(line.box.left() < line.box.right());
        QVERIFY2(line.box.top() <= baseline + 0.2 && line.box.top() > baseline - 3.0,
                 qPrintable(QStringLiteral("%1: bottom %2, baseline %3").arg(line.ch).arg(line.box.top()).arg(baseline)));
        QVERIFY(line.box.bottom() > baseline + 4.0 && line.box.bottom() < baseline + 10.0);
        QVERIFY(line.box.left() >= previousRight - 0.05);
        previousRight = line.box.right();
    }
    // Eleven characters of an 8 mm font make a line some 50 to 80 mm long.
    QVERIFY(m_line.last().box.right() - h.box.left() > 50.0 && m_line.last().box.right() - h.box.left() < 80.0);

    QCOMPARE(WideText(m_inst, m_page), expected);
}

void TestZedodiText::areaSelectsCharacters_data()
{
    QTest::addColumn<int>("firstChar");
    QTest::addColumn<int>("lastChar");
    QTest::addColumn<double>("leftShare");
    QTest::addColumn<double>("rightShare");
    QTest::addColumn<QString>("expected");

    // The area runs from a share of the first character's box to a share of the last one's.
    QTest::newRow("first word") << 0 << 4 << 0.0 << 1.0 << "HELLO";
    QTest::newRow("second word") << 5 << 9 << 0.0 << 1.0 << "WORLD";
    QTest::newRow("across the space") << 3 << 6 << 0.0 << 1.0 << "LO WO";
    QTest::newRow("more than half of the edges") << 3 << 6 << 0.4 << 0.6 << "LO WO";
    QTest::newRow("less than half of the edges") << 3 << 6 << 0.6 << 0.4 << "O W";
}

void TestZedodiText::areaSelectsCharacters()
{
    QFETCH(int, firstChar);
    QFETCH(int, lastChar);
    QFETCH(double, leftShare);
    QFETCH(double, rightShare);
    QFETCH(QString, expected);
    QVERIFY(m_line.size() == 10);
    const QRectF first = m_line.at(firstChar).box;
    const QRectF last = m_line.at(lastChar).box;
    // y runs upwards: top() is the bottom edge.
    const QRectF area(QPointF(first.left() + leftShare * first.width(), first.top() - 1.0),
                      QPointF(last.left() + rightShare * last.width(), first.bottom() + 1.0));
    QCOMPARE(WideText(m_inst, area), expected);
    QString chars;
    for (const BoundsLine &line : Parse(NarrowText(m_inst, area)))
        chars += line.ch;
    QCOMPARE(chars, QString(expected).remove(' '));
    // Corners given the other way round select the same.
    QCOMPARE(WideText(m_inst, QRectF(area.bottomRight(), area.topLeft())), expected);
}

void TestZedodiText::twoCallsNeverWritePastCapacity_data()
{
    QTest::addColumn<int>("narrow");
    QTest::newRow("narrow") << 1;
    QTest::newRow("wide") << 0;
}

void TestZedodiText::twoCallsNeverWritePastCapacity()
{
    QFETCH(int, narrow);
    const QRectF a = m_page;
    int len = 0;
    QCOMPARE(vgGetTextUnicode(m_inst, 1, &len, nullptr, 0, 0.5, a.left(), a.top(), a.right(), a.bottom(), narrow), 0);
    QVERIFY(len > 0);
    const VAD_WCHAR guard = 0xbeef;
    std::vector<VAD_WCHAR> buffer(size_t(len) + 8, guard);
    int capacity = len - 1;
    QCOMPARE(vgGetTextUnicode(m_inst, 1, &capacity, buffer.data(), 0, 0.5, a.left(), a.top(), a.right(), a.bottom(),
                              narrow),
             -1);
    for (size_t i = size_t(len - 1); i < buffer.size(); ++i)
        QCOMPARE(buffer[i], guard);

    capacity = len;
    QCOMPARE(vgGetTextUnicode(m_inst, 1, &capacity, buffer.data(), 0, 0.5, a.left(), a.top(), a.right(), a.bottom(),
                              narrow),
             0);
    for (size_t i = size_t(len); i < buffer.size(); ++i)
        QCOMPARE(buffer[i], guard);
    if (narrow) {
        // The UTF-8 text and its terminating zero fit into the len units the first call asked for.
        const QByteArray bytes(reinterpret_cast<const char *>(buffer.data()));
        QVERIFY(bytes.size() + 1 <= len * 2);
        QCOMPARE(Parse(bytes).size(), 10);
    } else {
        QCOMPARE(QString::fromUtf16(reinterpret_cast<const char16_t *>(buffer.data()), len), QString::fromLatin1(kTextLine));
    }
}

void TestZedodiText::pictureHasNoText()
{
    const QString png = WritePicture(m_folder.filePath("p.png"), "PNG", 20, 20, 96, Qt::white);
    VAD_HANDLE inst = 0;
    QCOMPARE(vgInit(&inst, VAD_DOC_PNG), 0);
    QCOMPARE(vgSetDocumentW(inst, Wide(png).c_str()), 0);
    int len = 99;
    QCOMPARE(vgGetTextUnicode(inst, 1, &len, nullptr, 0, 0.5, 0, 0, 100, 100, 1), 0);
    QCOMPARE(len, 0);
    QCOMPARE(vgGetTextUnicode(inst, 2, &len, nullptr, 0, 0.5, 0, 0, 100, 100, 1), -1);
    QCOMPARE(vgCleanup(inst), 0);
}

NOLU_TEST_MAIN(TestZedodiText)
#include "tst_zedoditext.moc"
