#include "imagecomparison.h"
#include "itemfontinfo.h"
#include "itemfontinfofilter.h"

#include "nolutestsupport.h"
#include "treefixtures.h"

#include <QImage>
#include <QPixmap>
#include <QSettings>

namespace {

using TreeFixtures::customFont;

constexpr QRgb Transparent = 0x00000000;
constexpr QRgb Red = 0xFFFF0000;
// Half-covered edge pixel of a red drawing, not premultiplied.
constexpr QRgb RedEdge = 0x80FF0000;

// One row: a drawn pixel, an edge pixel and an empty one.
QImage row(QRgb drawn, QRgb edge, QRgb empty)
{
    QImage image(3, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, drawn);
    image.setPixel(1, 0, edge);
    image.setPixel(2, 0, empty);
    return image;
}

// The stored pictures: types 1 and 4, drawn in red; type 2 has no picture.
QMap<int, QPixmap> storedIcons()
{
    const QPixmap picture = QPixmap::fromImage(row(Red, RedEdge, Transparent));
    return {{1, picture}, {3, picture}, {4, picture}};
}

ItemFontInfo fontOf(const QString &family, int icon, bool standard, const QString &templateName = QString())
{
    ItemFontInfo font;
    font.FontFamily = family;
    font.FontIcon = icon;
    font.FontStandard = standard;
    font.FontTemplate = templateName;
    return font;
}

} // namespace

class TestItemFonts : public QObject
{
    Q_OBJECT

private slots:
    void equalityLeavesOutTheExtraText()
    {
        ItemFontInfo other = customFont();
        other.ExtraText = QStringLiteral("copied");
        QVERIFY(other == customFont());
        other.FontStandard = false;
        QVERIFY(other != customFont());
    }

    void convertOldIcon_data()
    {
        QTest::addColumn<int>("old");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("colour");
        QTest::newRow("0 stays") << 0 << 0 << "#ABCDEF";
        QTest::newRow("14 stays") << 14 << 14 << "#ABCDEF";
        QTest::newRow("1") << 1 << 4 << "#FF0000";
        QTest::newRow("3") << 3 << 1 << "#FFFFFF";
        QTest::newRow("7") << 7 << 1 << "#6C6C6C";
        QTest::newRow("8") << 8 << 2 << "#FF0000";
        QTest::newRow("11") << 11 << 2 << "#929292";
        QTest::newRow("13") << 13 << 2 << "#6C6C6C";
    }

    void convertOldIcon()
    {
        QFETCH(int, old);
        QFETCH(int, icon);
        QFETCH(QString, colour);
        ItemFontInfo font;
        font.FontIcon = old;
        font.FontIconColor = QStringLiteral("#ABCDEF");
        font.ConvertOldIcon();
        QCOMPARE(font.FontIcon, icon);
        QCOMPARE(font.FontIconColor, colour);
    }

    void saveAndInitRoundTrip()
    {
        const ItemFontInfo font = customFont();
        ItemFontInfo read;
        QVERIFY(read.Init(QVariant(font.Save())));
        QVERIFY(read == font);
        QCOMPARE(read.FontStrikeOut, true);
    }

    void initWithoutBytesLeavesTheRecord()
    {
        ItemFontInfo font = customFont();
        QVERIFY(!font.Init(QVariant()));
        QVERIFY(!font.Init(QVariant::fromValue(QSize(1, 2))));
        QVERIFY(font == customFont());
    }

    void generateIcon_data()
    {
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<QImage>("expected");

        const QImage stored = row(Red, RedEdge, Transparent);
        QTest::newRow("stored red keeps the picture, edges too") << 1 << "#FF0000" << stored;
        QTest::newRow("red written in lower case recolours") << 1 << "#ff0000" << row(Red, Red, Transparent);
        QTest::newRow("other colour, edges become opaque")
            << 1 << "#00FF00" << row(0xFF00FF00, 0xFF00FF00, Transparent);
        QTest::newRow("type 3 is recoloured as well") << 3 << "#C0C0C0" << row(0xFFC0C0C0, 0xFFC0C0C0, Transparent);
        QTest::newRow("type 4 keeps its own colours") << 4 << "#00FF00" << stored;
    }

    void generateIcon()
    {
        QFETCH(int, icon);
        QFETCH(QString, colour);
        QFETCH(QImage, expected);
        ItemFontInfo font;
        font.FontIcon = icon;
        font.FontIconColor = colour;
        const QImage actual = font.GenerateIcon(storedIcons()).toImage().convertToFormat(QImage::Format_ARGB32);
        // Pixmaps may keep premultiplied pixels: the edge's red comes back within one step.
        NOLU_COMPARE_IMAGES(actual, expected, 1, 0.0, QStringLiteral("generateIcon_%1").arg(QTest::currentDataTag()));
    }

    void typeWithoutPictureGivesAnEmptyPixmap()
    {
        ItemFontInfo font;
        font.FontIcon = 2;
        font.FontIconColor = QStringLiteral("#00FF00");
        QVERIFY(font.GenerateIcon(storedIcons()).isNull());
        QVERIFY(font.GenerateIcon({}).isNull());
    }

    void generateIconFromFile()
    {
        NoluTest::TestFolder folder;
        const QString path = folder.filePath(QStringLiteral("icon.png"));
        QVERIFY(row(Red, RedEdge, Transparent).save(path));
        const QImage actual = ItemFontInfo::GenerateIcon(path, QStringLiteral("#FFFFFF"), QStringLiteral("#0000FF"))
                                  .toImage()
                                  .convertToFormat(QImage::Format_ARGB32);
        NOLU_COMPARE_IMAGES(actual, row(0xFF0000FF, 0xFF0000FF, 0xFFFFFFFF), 0, 0.0,
                            QStringLiteral("generateIconFromFile"));
        QVERIFY(ItemFontInfo::GenerateIcon(folder.filePath(QStringLiteral("missing.png")), QStringLiteral("#FFFFFF"),
                                           QStringLiteral("#0000FF"))
                    .isNull());
    }

    // The tree's own pictures: red drawings on a transparent ground.
    void storedPicturesAreRedOnTransparent()
    {
        for (int type = 1; type <= 4; ++type) {
            const QImage image = QImage(QStringLiteral(":/nolu_view/images/item_icon%1.xpm").arg(type))
                                     .convertToFormat(QImage::Format_ARGB32);
            QVERIFY2(!image.isNull(), qPrintable(QString::number(type)));
            int drawn = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    const QRgb pixel = image.pixel(x, y);
                    QVERIFY(pixel == Red || qAlpha(pixel) == 0);
                    drawn += pixel == Red;
                }
            }
            QVERIFY(drawn > 0);
            QVERIFY(drawn < image.width() * image.height());
        }
    }

    void standardFontInfo_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("expectedFamily");

        QTest::newRow("node takes the first standard template of icon 1") << int(itNode) << "node";
        QTest::newRow("entry takes the first standard template of another icon") << int(itEntry) << "entry";
        QTest::newRow("gallery is no node either") << int(itGallery) << "entry";
    }

    void standardFontInfo()
    {
        QFETCH(int, kind);
        QFETCH(QString, expectedFamily);
        // In name order: "a" is no standard, "b" and "d" are the first standard of each icon kind.
        const QMap<QString, ItemFontInfo> templates{
            {QStringLiteral("a"), fontOf(QStringLiteral("plain"), 1, false)},
            {QStringLiteral("b"), fontOf(QStringLiteral("entry"), 2, true)},
            {QStringLiteral("c"), fontOf(QStringLiteral("late entry"), 3, true)},
            {QStringLiteral("d"), fontOf(QStringLiteral("node"), 1, true)},
            {QStringLiteral("e"), fontOf(QStringLiteral("late node"), 1, true)}};
        ItemFontInfo result;
        GetStandardFontInfo(&templates, ItemType(kind), result);
        QCOMPARE(result.FontFamily, expectedFamily);
    }

    void withoutStandardTemplateTheResultStays()
    {
        const QMap<QString, ItemFontInfo> templates{{QStringLiteral("a"), fontOf(QStringLiteral("plain"), 1, false)},
                                                    {QStringLiteral("b"), fontOf(QStringLiteral("other"), 2, false)}};
        ItemFontInfo result = customFont();
        GetStandardFontInfo(&templates, itNode, result);
        QVERIFY(result == customFont());
        GetStandardFontInfo(&templates, itEntry, result);
        QVERIFY(result == customFont());
        GetStandardFontInfo(nullptr, itEntry, result);
        QVERIFY(result == customFont());
    }

    void onlyTheTemplateSwitchLetsNothingPass()
    {
        ItemFontInfoFilter filter;
        filter.Init(false);
        filter.bUseTemplate = true;
        QVERIFY(!filter.HasAnySetting());
        QVERIFY(!filter.DoesSatisfyToFilter(filter.fontInfo));
        filter.bUseIconColor = true;
        QVERIFY(filter.HasAnySetting());
        QVERIFY(filter.DoesSatisfyToFilter(filter.fontInfo));
    }

    void filter_data()
    {
        QTest::addColumn<QString>("filterTemplate");
        QTest::addColumn<bool>("useFamily");
        QTest::addColumn<QString>("itemTemplate");
        QTest::addColumn<QString>("itemFamily");
        QTest::addColumn<bool>("passes");

        // The filter's family is "Arial Narrow", its size 10.
        QTest::newRow("template decides alone: same template, other family")
            << "Plans" << true << "Plans" << "DejaVu Sans" << true;
        QTest::newRow("template decides alone: other template, same family")
            << "Plans" << true << "Notes" << "Arial Narrow" << false;
        QTest::newRow("template compared exactly") << "Plans" << true << "plans" << "Arial Narrow" << false;
        QTest::newRow("without template the family counts") << "" << true << "" << "DejaVu Sans" << false;
        QTest::newRow("family switched off") << "" << false << "" << "DejaVu Sans" << true;
        QTest::newRow("template switch set: an item of a template differs") << "" << false << "Plans" << "" << false;
    }

    void filter()
    {
        QFETCH(QString, filterTemplate);
        QFETCH(bool, useFamily);
        QFETCH(QString, itemTemplate);
        QFETCH(QString, itemFamily);
        QFETCH(bool, passes);
        ItemFontInfoFilter filter;
        filter.fontInfo.FontTemplate = filterTemplate;
        filter.bUseFamily = useFamily;
        ItemFontInfo item;
        item.FontTemplate = itemTemplate;
        if (!itemFamily.isEmpty())
            item.FontFamily = itemFamily;
        // Differences in switched-off attributes never count; the size stays switched on.
        filter.bUseColor = false;
        item.FontColor = QStringLiteral("#000000");
        QCOMPARE(filter.DoesSatisfyToFilter(item), passes);
    }

    void settingsRoundTrip()
    {
        NoluTest::TestFolder folder;
        QSettings settings(folder.filePath(QStringLiteral("filter.ini")), QSettings::IniFormat);
        ItemFontInfoFilter saved;
        saved.fontInfo = customFont();
        saved.bUseSize = false;
        saved.bUseStrikeOut = false;
        saved.SaveSettings(QStringLiteral("Tree/"), &settings);
        settings.sync();
        QCOMPARE(settings.value(QStringLiteral("Tree/bUseSize")).toBool(), false);
        QCOMPARE(settings.value(QStringLiteral("Tree/bUseTemplate")).toBool(), true);

        QSettings reread(folder.filePath(QStringLiteral("filter.ini")), QSettings::IniFormat);
        ItemFontInfoFilter loaded;
        loaded.Init(false);
        loaded.LoadSettings(QStringLiteral("Tree/"), &reread);
        QVERIFY(loaded.fontInfo == customFont());
        QVERIFY(!loaded.bUseSize);
        QVERIFY(!loaded.bUseStrikeOut);
        QVERIFY(loaded.bUseTemplate && loaded.bUseFamily && loaded.bUseIconType && loaded.bUseBold
                && loaded.bUseItalic && loaded.bUseUnderline && loaded.bUseColor && loaded.bUseIconColor);
    }

    void loadingFromEmptySettings()
    {
        NoluTest::TestFolder folder;
        QSettings settings(folder.filePath(QStringLiteral("empty.ini")), QSettings::IniFormat);
        ItemFontInfoFilter filter;
        filter.Init(false);
        filter.fontInfo = customFont();
        filter.LoadSettings(QStringLiteral("Tree/"), &settings);
        QVERIFY(filter.fontInfo == customFont());
        QVERIFY(filter.bUseTemplate && filter.bUseFamily && filter.bUseSize && filter.bUseIconType
                && filter.bUseBold && filter.bUseItalic && filter.bUseUnderline && filter.bUseStrikeOut
                && filter.bUseColor && filter.bUseIconColor);
    }
};

NOLU_TEST_MAIN(TestItemFonts)
#include "tst_itemfonts.moc"
