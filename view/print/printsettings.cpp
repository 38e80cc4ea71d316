#include "printsettings.h"

#include "pagevariables.h"
#include "showobjectsinfo.h"

#include <QLocale>
#include <QSettings>

#include <atomic>
#include <cmath>

namespace
{
std::atomic_bool alternateTransparency{false};

int ReadChoice(QSettings *settings, const QString &key, int defaultValue, int highest)
{
    bool ok = false;
    const int value = settings->value(key, defaultValue).toInt(&ok);
    return ok && value >= 0 && value <= highest ? value : defaultValue;
}

// Left is tested first, then centred, then right.
int ReadAlignment(QSettings *settings, const QString &key)
{
    const int flags = settings->value(key, 1).toInt();
    if (flags & Qt::AlignLeft)
        return Qt::AlignLeft;
    if (flags & Qt::AlignHCenter)
        return Qt::AlignHCenter;
    if (flags & Qt::AlignRight)
        return Qt::AlignRight;
    return Qt::AlignLeft;
}

QFont ReadFont(QSettings *settings, const QString &key, const QFont &defaultFont)
{
    QFont font = defaultFont;
    const QString text = settings->value(key).toString();
    if (!text.isEmpty() && !font.fromString(text))
        font = defaultFont;
    return font;
}

struct ObjectKey
{
    const char *key;
    bool PrintSettings::*choice;
    bool PrintSettingsContext::*enabled;
};

const ObjectKey ObjectKeys[] = {
    {"PrintAnnotations", &PrintSettings::printAnnotations, &PrintSettingsContext::annotationsEnabled},
    {"PrintMeasurements", &PrintSettings::printMeasurements, &PrintSettingsContext::measurementsEnabled},
    {"PrintDistricts", &PrintSettings::printDistricts, &PrintSettingsContext::districtsEnabled},
    {"PrintShapes", &PrintSettings::printShapes, &PrintSettingsContext::shapesEnabled},
    {"PrintBuildings", &PrintSettings::printBuildings, &PrintSettingsContext::buildingsEnabled},
    {"PrintRoad", &PrintSettings::printRoad, &PrintSettingsContext::roadEnabled},
    {"PrintObjections", &PrintSettings::printObjections, &PrintSettingsContext::objectionsEnabled},
    {"PrintMeasurementLabels", &PrintSettings::printMeasurementLabels,
     &PrintSettingsContext::measurementLabelsEnabled},
    {"PrintContents", &PrintSettings::printContents, &PrintSettingsContext::contentsEnabled},
};
}

bool AlternateTransparencyHandling()
{
    return alternateTransparency;
}

void SetAlternateTransparencyHandling(bool on)
{
    alternateTransparency = on;
}

void PrintSettings::Load(QSettings *settings, const PrintSettingsContext &context)
{
    printScale = settings->value(QStringLiteral("PrintScale"), 1.0).toDouble();
    alternateTransparency = settings->value(QStringLiteral("AlternateTransparencyHandling"), false).toBool();
    SetAlternateTransparencyHandling(alternateTransparency);
    printDocument = settings->value(QStringLiteral("PrintDocument"), true).toBool();
    for (const ObjectKey &object : ObjectKeys)
        this->*object.choice = settings->value(QLatin1String(object.key), false).toBool();
    copies = settings->value(QStringLiteral("PrintCopies"), 1).toInt();
    lastPrinter = settings->value(QStringLiteral("LastPrinter")).toString();
    marginTop = settings->value(QStringLiteral("PrintMarginTop"), 0.6).toDouble();
    marginBottom = settings->value(QStringLiteral("PrintMarginBottom"), 0.6).toDouble();
    marginLeft = settings->value(QStringLiteral("PrintMarginLeft"), 0.6).toDouble();
    marginRight = settings->value(QStringLiteral("PrintMarginRight"), 0.6).toDouble();
    headerDistance = settings->value(QStringLiteral("PrintHeaderDistance"), 0.0).toDouble();
    footerDistance = settings->value(QStringLiteral("PrintFooterDistance"), 0.0).toDouble();
    headerHeight = settings->value(QStringLiteral("PrintHeaderHeight"), 0.0).toDouble();
    footerHeight = settings->value(QStringLiteral("PrintFooterHeight"), 0.0).toDouble();
    headerAutomatic = settings->value(QStringLiteral("PrintHeaderAutomat"), 1).toInt() != 0;
    footerAutomatic = settings->value(QStringLiteral("PrintFooterAutomat"), 1).toInt() != 0;
    printMode = ReadChoice(settings, QStringLiteral("PrintMode"), ModeFit, ModeFit);
    printRange = ReadChoice(settings, QStringLiteral("PrintRange"), 0, 2);
    orientation = ReadChoice(settings, QStringLiteral("PrintOrientation"), 0, 2);
    paperSize = settings->value(QStringLiteral("PaperSize"), -1).toInt();
    headerFont = ReadFont(settings, QStringLiteral("HeaderFont"), headerFont);
    footerFont = ReadFont(settings, QStringLiteral("FooterFont"), footerFont);
    headerText = settings->value(QStringLiteral("HeaderText")).toString();
    PageVariables::ToDisplayVariables(headerText, PageVariables::PrintDialogContext);
    footerText = settings->value(QStringLiteral("FooterText")).toString();
    PageVariables::ToDisplayVariables(footerText, PageVariables::PrintDialogContext);
    headerAlignment = ReadAlignment(settings, QStringLiteral("HeaderAlignment"));
    footerAlignment = ReadAlignment(settings, QStringLiteral("FooterAlignment"));
    printHeader = settings->value(QStringLiteral("PrintHeader"), false).toBool();
    printFooter = settings->value(QStringLiteral("PrintFooter"), false).toBool();
    printAuto = settings->value(QStringLiteral("PrintAuto"), false).toBool();
    autoUseDocumentFormat = settings->value(QStringLiteral("PrintAutoUseDoc"), false).toBool();
    // Pictures and spool page documents have no white edges to cut; the region mode prints what
    // the view shows, cropped or not.
    if (printMode == ModeRegion)
        croppedPrint = context.viewCropped;
    else if (!context.pictureFile && !context.qpf)
        croppedPrint = settings->value(QStringLiteral("CroppedPrint"), false).toBool();
    previewEnabled = settings->value(QStringLiteral("PreviewEnabled"), true).toBool();
}

void PrintSettings::Save(QSettings *settings, const PrintSettingsContext &context) const
{
    settings->setValue(QStringLiteral("PrintScale"), printScale);
    settings->setValue(QStringLiteral("AlternateTransparencyHandling"), alternateTransparency);
    SetAlternateTransparencyHandling(alternateTransparency);
    settings->setValue(QStringLiteral("PrintDocument"), printDocument);
    for (const ObjectKey &object : ObjectKeys) {
        if (context.*object.enabled)
            settings->setValue(QLatin1String(object.key), this->*object.choice);
    }
    settings->setValue(QStringLiteral("PrintCopies"), copies);
    settings->setValue(QStringLiteral("LastPrinter"), lastPrinter);
    settings->setValue(QStringLiteral("PrintMarginTop"), marginTop);
    settings->setValue(QStringLiteral("PrintMarginBottom"), marginBottom);
    settings->setValue(QStringLiteral("PrintMarginLeft"), marginLeft);
    settings->setValue(QStringLiteral("PrintMarginRight"), marginRight);
    settings->setValue(QStringLiteral("PrintHeaderDistance"), headerDistance);
    settings->setValue(QStringLiteral("PrintFooterDistance"), footerDistance);
    settings->setValue(QStringLiteral("PrintHeaderHeight"), headerHeight);
    settings->setValue(QStringLiteral("PrintFooterHeight"), footerHeight);
    settings->setValue(QStringLiteral("PrintHeaderAutomat"), headerAutomatic ? 1 : 0);
    settings->setValue(QStringLiteral("PrintFooterAutomat"), footerAutomatic ? 1 : 0);
    settings->setValue(QStringLiteral("PrintMode"), printMode);
    settings->setValue(QStringLiteral("PrintRange"), printRange);
    settings->setValue(QStringLiteral("PrintOrientation"), orientation);
    settings->setValue(QStringLiteral("PaperSize"), paperSize);
    settings->setValue(QStringLiteral("HeaderFont"), headerFont.toString());
    settings->setValue(QStringLiteral("FooterFont"), footerFont.toString());
    settings->setValue(QStringLiteral("HeaderText"),
                       PageVariables::ToStoredVariables(headerText, PageVariables::PrintDialogContext));
    settings->setValue(QStringLiteral("FooterText"),
                       PageVariables::ToStoredVariables(footerText, PageVariables::PrintDialogContext));
    settings->setValue(QStringLiteral("HeaderAlignment"), headerAlignment);
    settings->setValue(QStringLiteral("FooterAlignment"), footerAlignment);
    settings->setValue(QStringLiteral("PrintHeader"), printHeader);
    settings->setValue(QStringLiteral("PrintFooter"), printFooter);
    settings->setValue(QStringLiteral("PrintAuto"), printAuto);
    settings->setValue(QStringLiteral("PrintAutoUseDoc"), autoUseDocumentFormat);
    settings->setValue(QStringLiteral("CroppedPrint"), croppedPrint);
    settings->setValue(QStringLiteral("PreviewEnabled"), previewEnabled);
}

void PrintSettings::FillShowObjects(ShowObjectsInfo &showObjects) const
{
    showObjects.bAnnotations = printAnnotations;
    showObjects.bLinks = printAnnotations;
    showObjects.bDistricts = printDistricts;
    showObjects.bShapes = printShapes;
    showObjects.bBuildings = printBuildings;
    showObjects.bRoad = printRoad;
    showObjects.bObjections = printObjections;
    showObjects.bContentWindows = printContents;
    showObjects.bLots = printMeasurements;
    showObjects.bMeasurements = printMeasurements;
    showObjects.bMeasurementLabels = printMeasurementLabels;
    showObjects.districtMode = 4;
    showObjects.shapeMode = 4;
}

int PrintSettings::ToJobMode(int printMode)
{
    switch (printMode) {
    case ModeOriginal:
        return 4;
    case ModeRegion:
        return 1;
    case ModeScale:
    case ModeEnlargeReduce:
        return 3;
    default:
        return 2;
    }
}

double EffectiveDocumentScale(double documentScale)
{
    return documentScale > 0 ? documentScale : 1.0;
}

QString PrintScaleText(double printScale)
{
    if (printScale < 1)
        return QStringLiteral("1");
    return QLocale().toString(printScale, 'f', 1);
}

QString PrintPercentText(double documentScale, double printScale)
{
    const double percent =
        std::floor(100.0 * EffectiveDocumentScale(documentScale) / std::max(printScale, 1.0));
    if (percent < 1)
        return QStringLiteral("1");
    return QString::number(static_cast<long long>(percent));
}
