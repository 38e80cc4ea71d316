#pragma once

#include "nolu_view_global.h"

#include <QFont>
#include <QString>

class QSettings;
class ShowObjectsInfo;

// The process-wide choice how semi-transparent fills are printed and drawn: rastered when on,
// natively when off. Reading or writing the print settings sets it.
NOLU_VIEW_EXPORT bool AlternateTransparencyHandling();
NOLU_VIEW_EXPORT void SetAlternateTransparencyHandling(bool on);

// What the document being printed allows the settings to restore.
struct NOLU_VIEW_EXPORT PrintSettingsContext
{
    bool pictureFile = false;
    bool qpf = false;
    // The view's own crop state, which the current-region mode follows.
    bool viewCropped = false;
    // The object kinds the document has; a missing kind leaves its stored choice untouched.
    bool annotationsEnabled = true;
    bool measurementsEnabled = true;
    bool districtsEnabled = true;
    bool shapesEnabled = true;
    bool buildingsEnabled = true;
    bool roadEnabled = true;
    bool objectionsEnabled = true;
    bool measurementLabelsEnabled = true;
    bool contentsEnabled = true;
};

// The print dialog's choices kept from one print to the next, at the top level of the host's
// settings. Header and footer texts are held with their tokens in displayed form.
struct NOLU_VIEW_EXPORT PrintSettings
{
    // "PrintMode" values.
    enum Mode { ModeOriginal = 0, ModeRegion = 1, ModeScale = 2, ModeEnlargeReduce = 3, ModeFit = 4 };

    void Load(QSettings *settings, const PrintSettingsContext &context);
    void Save(QSettings *settings, const PrintSettingsContext &context) const;

    // The object kinds to draw over the printed page; both drawing-mode words become 4.
    void FillShowObjects(ShowObjectsInfo &showObjects) const;

    // The print record's mode (1 region, 2 fit, 3 scale or enlarge/reduce, 4 original).
    static int ToJobMode(int printMode);

    double printScale = 1.0;
    bool alternateTransparency = false;
    bool printDocument = true;
    bool printAnnotations = false;
    bool printMeasurements = false;
    bool printDistricts = false;
    bool printShapes = false;
    bool printBuildings = false;
    bool printRoad = false;
    bool printObjections = false;
    bool printMeasurementLabels = false;
    bool printContents = false;
    int copies = 1;
    QString lastPrinter;
    double marginTop = 0.6;
    double marginBottom = 0.6;
    double marginLeft = 0.6;
    double marginRight = 0.6;
    double headerDistance = 0;
    double footerDistance = 0;
    double headerHeight = 0;
    double footerHeight = 0;
    bool headerAutomatic = true;
    bool footerAutomatic = true;
    int printMode = ModeFit;
    // 0 all pages, 1 current page, 2 page range.
    int printRange = 0;
    // 0 portrait, 1 landscape, 2 automatic.
    int orientation = 0;
    int paperSize = -1;
    QFont headerFont;
    QFont footerFont;
    QString headerText;
    QString footerText;
    int headerAlignment = 1;
    int footerAlignment = 1;
    bool printHeader = false;
    bool printFooter = false;
    bool printAuto = false;
    bool autoUseDocumentFormat = false;
    bool croppedPrint = false;
    bool previewEnabled = true;
};

// The scale box's text: the denominator in the system locale with one decimal, "1" below 1.
NOLU_VIEW_EXPORT QString PrintScaleText(double printScale);
// The percentage box's text: the integer part of 100 x document scale / print scale, "1" below 1.
// A document scale at or below 0 (not yet measured) counts as 1.
NOLU_VIEW_EXPORT QString PrintPercentText(double documentScale, double printScale);
// A document scale usable as a divisor.
NOLU_VIEW_EXPORT double EffectiveDocumentScale(double documentScale);
