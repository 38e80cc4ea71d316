#pragma once

#include "nolu_view_global.h"
#include "pinobject.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class AnnObject;
class District;
class DistrictAreas;
class GeoPoint;
class GeoSystemSettings;
class LinkTemplate;
class MeasureObject;
class PinArgInfoFilter;
class PinColumns;
class ProjectBuildings;
class ProjectState;
class QWidget;
class RoadObjects;
class ShapeTopic;
class SheetFrameData;
class TargetInfo;
class ZoneInfo;
struct KeywordInfo;

// The host program's table of callbacks. Every entry is optional and null until the host sets it;
// callers test before calling, and call from the user-interface thread only. Host and core are
// built against this one declaration, so the order carries no meaning beyond it.
struct NOLU_VIEW_EXPORT ExternFuncsInfo
{
    // Entries 52 to 55 are all set.
    bool HasRecognitionFunctions() const;

    // False keeps the link options dialog open.
    bool (*ConfirmLinkOptions)(bool destinationsAdded) = nullptr;
    // A link the filter rejects is neither drawn, hit, selected nor marked.
    bool (*AnnObjectFilter)(const AnnObject &object) = nullptr;
    bool (*IsTargetAccessible)(const TargetInfo &target) = nullptr;
    bool (*SelectTreeItem)(QString &file, QString &text, bool wantDocument, int &nodeId, QWidget *parent) = nullptr;
    // Lower-case file name to the names of the tree items that show it.
    void (*GetFilesItems)(QMap<QString, QStringList> &items) = nullptr;
    // Lower-case file name to raster format: 0 ".tif", 1 ".jpg", 2 ".gif", 3 ".bmp".
    void (*GetFilesFormats)(QMap<QString, int> &formats) = nullptr;
    // Left unchanged without a project.
    void (*GetProjectPath)(QString &path) = nullptr;
    bool (*SelectTreeTarget)(TargetInfo &target, QWidget *parent) = nullptr;
    bool (*GetNodeName)(int nodeNumber, QString &text) = nullptr;
    void (*ExecuteLink)(const TargetInfo *target, bool childFrame) = nullptr;
    QString (*GetRootItemName)() = nullptr;
    QString (*GetProjectNumber)() = nullptr;
    void (*ToNativeGeoSystem)(GeoPoint *point) = nullptr;
    bool (*ChangeGeoSystem)(double &x, double &y, const GeoSystemSettings &from,
                            const GeoSystemSettings &to) = nullptr;
    bool (*ConvertEPSGToGeoSystemSettings)(unsigned short epsg, GeoSystemSettings &settings) = nullptr;
    QString (*GetCoordinateSystemName)(unsigned short number) = nullptr;
    QString (*GetGeoReferenceSystemName)(unsigned short number) = nullptr;
    QString (*GetCurrentNodeText)() = nullptr;
    // Sheet number + " | " + group number.
    QStringList (*GetUsedSheets)() = nullptr;
    const QMap<int, QMap<int, SheetFrameData>> *(*GetSheetFrames)() = nullptr;
    QList<GeoPoint> (*GetSheetCorners)(const QString &sheetId, int *scaleDenominator,
                                       QString *currentSheetId) = nullptr;
    void (*FillZoneFromNode)(const QString &lowerFileName, ZoneInfo &zone) = nullptr;
    QStringList *(*GetLinkCategories)() = nullptr;
    void (*SetLinkCategories)(const QStringList &categories) = nullptr;
    QStringList (*ImportProjectCategories)(const QString &path) = nullptr;
    QString (*GetAnnFileName)(const QString &document) = nullptr;
    QString (*GetRasterFileName)(const QString &file, int format) = nullptr;
    bool (*IsArgFilePresentForIndex)(int index) = nullptr;
    // False when the host fails to prepare it.
    bool (*PrepareObjectionTargetFile)(bool prepare) = nullptr;
    // A stored path to the real location of the project file.
    QString (*MapDocumentPath)(const QString &storedPath) = nullptr;
    // Used instead of the link options dialog; true when the link changed.
    bool (*EditLinkOptions)(AnnObject &object, QStringList *first, QStringList *second, int a, int b, int c,
                            QString *text) = nullptr;
    bool (*CheckProjectWritable)(bool showMessage) = nullptr;
    bool (*HasArgFile)() = nullptr;
    // A null system when the project has none.
    GeoSystemSettings (*GetGeoSystemSettings)() = nullptr;
    // Pins may be placed.
    bool (*CheckArgFileForEditing)(bool report) = nullptr;
    void (*GetPinColumns)(PinColumns &columns, PinArgInfoFilter *filter) = nullptr;
    void (*GetArgumentText)(const QString &argumentNo, const QString &objectorNo, QString &text) = nullptr;
    void (*GetResponseText)(const QString &argumentNo, const QString &objectorNo, QString &text) = nullptr;
    PinsFileMap *(*GetPinsMap)() = nullptr;
    // Both left unchanged without a project.
    void (*GetDistrictData)(QMap<int, District> **districts, QMap<int, DistrictAreas> **areas) = nullptr;
    QMap<int, District> *(*GetProjectDistricts)() = nullptr;
    QMap<int, DistrictAreas> *(*GetDistrictAreas)() = nullptr;
    QMap<QString, ShapeTopic> *(*GetShapeTopics)() = nullptr;
    void (*GetPinFileNameParts)(QString &editor, QString &preparer) = nullptr;
    RoadObjects *(*GetRoadObjects)() = nullptr;
    // State id N at index N - 1.
    QList<ProjectState> *(*GetProjectStates)() = nullptr;
    QList<LinkTemplate> *(*GetLinkTemplates)() = nullptr;
    void (*SaveLinkTemplates)() = nullptr;
    // Objection tables that carry pins.
    QMap<int, QString> (*GetPinTables)() = nullptr;
    // Process states; one entry -1 for none.
    QMap<int, QString> (*GetPinStates)() = nullptr;
    ProjectBuildings *(*GetProjectBuildings)() = nullptr;
    // Building-to-street distances.
    QList<MeasureObject> *(*GetLots)() = nullptr;
    bool (*IsRecognitionEnabled)() = nullptr;
    QString (*EditRecognitionSettings)(AnnObject &object, const QString &settingsFile) = nullptr;
    QString (*RecognizeText)(AnnObject &object, const QString &settingsFile) = nullptr;
    QString (*GetRecognitionSettingsPath)() = nullptr;
    // A null entry means every layer is on.
    bool (*GetLayerOn)(int layer) = nullptr;
    void (*SetLayerOn)(int layer, bool on) = nullptr;
    bool (*DecryptFile)(const QString &source, const QString &key, const QString &target,
                        const QString &unused) = nullptr;
    // The page difference of the frame's file.
    int (*GetFramePageValues)(int nodeId, int frame, int *coverSheets) = nullptr;
    // The number of distinct files of the zones.
    int (*CountZoneFiles)(const QMap<int, ZoneInfo> &zones) = nullptr;
    QMap<int, KeywordInfo> *(*GetKeywords)() = nullptr;
    // The project has objection-argument data.
    bool (*HasArgData)() = nullptr;
};
