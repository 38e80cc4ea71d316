// Build tool: renders the icon bundle from the mapping table and a free icon theme, and writes the
// resource collection file that lists it.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTextStream>

#include <cstdio>

namespace {

QSize SizeFromName(const QString &fileName)
{
    static const QRegularExpression pair(QStringLiteral("(\\d+)x(\\d+)"));
    const QRegularExpressionMatch match = pair.match(fileName);
    if (match.hasMatch())
        return QSize(match.captured(1).toInt(), match.captured(2).toInt());
    static const QRegularExpression single(QStringLiteral("_(16|24|32)(?:\\.|$)"));
    const QRegularExpressionMatch singleMatch = single.match(fileName);
    if (singleMatch.hasMatch())
        return QSize(singleMatch.captured(1).toInt(), singleMatch.captured(1).toInt());
    return QSize(16, 16);
}

QString FindThemeIcon(const QString &themeDir, const QString &name)
{
    QDir scalable(themeDir + QStringLiteral("/scalable"));
    const QStringList contexts = scalable.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &context : contexts) {
        const QString path = scalable.filePath(context + QLatin1Char('/') + name + QStringLiteral(".svg"));
        if (QFileInfo::exists(path))
            return path;
    }
    return QString();
}

// The icon centred in the target size, keeping its aspect ratio.
QImage RenderSvg(const QString &path, const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(path);
    const int side = qMin(size.width(), size.height());
    const QRect target((size.width() - side) / 2, (size.height() - side) / 2, side, side);
    QPainter painter(&image);
    renderer.render(&painter, target);
    return image;
}

QImage RenderCircle(const QColor &color, const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color.darker(140), 1));
    painter.setBrush(color);
    painter.drawEllipse(QRectF(1.5, 1.5, size.width() - 3, size.height() - 3));
    return image;
}

// Two-colour pictures: the drawn pixels black on transparent.
QImage ToMonochrome(const QImage &source)
{
    QImage image = source.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qAlpha(image.pixel(x, y)) >= 128 ? qRgba(0, 0, 0, 255) : qRgba(0, 0, 0, 0));
    }
    return image;
}

const char *const ThemeIndex = "[Icon Theme]\n"
                               "Name=Nolu_images\n"
                               "Directories=32x32,32x32@2\n"
                               "\n"
                               "[32x32]\n"
                               "Size=32\n"
                               "Type=Fixed\n"
                               "\n"
                               "[32x32@2]\n"
                               "Size=32\n"
                               "Scale=2\n"
                               "Type=Fixed\n";

bool WriteFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

bool MakeEntry(const QString &resourcePath, const QString &source, const QString &themeDir, const QString &target)
{
    QDir().mkpath(QFileInfo(target).absolutePath());
    if (source == QLatin1String("@theme-index"))
        return WriteFile(target, ThemeIndex);
    const QString suffix = QFileInfo(resourcePath).suffix().toLower();
    const QSize size = SizeFromName(QFileInfo(resourcePath).fileName());
    QImage image;
    if (source == QLatin1String("@empty")) {
        image = QImage(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
    } else if (source.startsWith(QLatin1String("@circle:"))) {
        image = RenderCircle(QColor(source.mid(8)), size);
    } else {
        const QString svg = FindThemeIcon(themeDir, source);
        if (svg.isEmpty()) {
            std::fprintf(stderr, "icon %s not in the theme\n", qPrintable(source));
            return false;
        }
        if (suffix == QLatin1String("svg")) {
            QFile::remove(target);
            return QFile::copy(svg, target);
        }
        image = RenderSvg(svg, size);
    }
    if (suffix == QLatin1String("xpm"))
        return ToMonochrome(image).save(target, "XPM");
    return image.save(target, "PNG");
}

QString XmlEscaped(const QString &text)
{
    return text.toHtmlEscaped();
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s <mapping table> <icon theme folder> <output folder> <qrc file>\n", argv[0]);
        return 2;
    }
    const QString mapPath = QString::fromLocal8Bit(argv[1]);
    const QString themeDir = QString::fromLocal8Bit(argv[2]);
    const QString outputDir = QString::fromLocal8Bit(argv[3]);
    const QString qrcPath = QString::fromLocal8Bit(argv[4]);

    QFile map(mapPath);
    if (!map.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    QString qrc = QStringLiteral("<RCC>\n    <qresource prefix=\"/Nolu_images\">\n");
    int failures = 0;
    QTextStream lines(&map);
    lines.setCodec("UTF-8");
    while (!lines.atEnd()) {
        const QString line = lines.readLine();
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() != 2) {
            std::fprintf(stderr, "bad line: %s\n", qPrintable(line));
            ++failures;
            continue;
        }
        const QString target = outputDir + QLatin1Char('/') + fields.at(0);
        if (!MakeEntry(fields.at(0), fields.at(1), themeDir, target)) {
            std::fprintf(stderr, "cannot make %s\n", qPrintable(fields.at(0)));
            ++failures;
            continue;
        }
        qrc += QStringLiteral("        <file alias=\"%1\">%2</file>\n").arg(XmlEscaped(fields.at(0)), XmlEscaped(target));
    }
    qrc += QStringLiteral("    </qresource>\n</RCC>\n");
    if (!WriteFile(qrcPath, qrc.toUtf8())) {
        std::fprintf(stderr, "cannot write %s\n", argv[4]);
        return 1;
    }
    return failures == 0 ? 0 : 1;
}
