#include "viewswitches.h"

#include "externfuncsinfo.h"
#include "geohostfunctions.h"
#include "languagedlg.h"
#include "noludozfacadei.h"
#include "noluipcfacadei.h"

namespace {

struct Switches
{
    bool viewerApp = true;
    bool authoringListener = false;
    unsigned char appKind = 0;
    bool editMode = false;
    bool noSaveQuestion = false;
    bool annEnabled = true;
    bool annSecondEnabled = true;
    bool measuresEnabled = true;
    bool pinsEnabled = true;
    bool hereEnabled = true;
    bool rav5Enabled = true;
    bool protocolEnabled = true;
    bool projectSearchEnabled = true;
    bool adjacentDocsEnabled = true;
    bool adjacentDocsSecondEnabled = false;
    bool embeddedDocsEnabled = true;
    bool textMarkEnabled = true;
    bool wordExportEnabled = false;
    bool externalAppCommEnabled = false;
    bool dozEnabled = false;
    ExternFuncsInfo externFuncs;
};

Switches &switches()
{
    static Switches values;
    return values;
}

} // namespace

void SetAppOptions(bool viewerApp, bool authoringListener, unsigned char appKind)
{
    switches().viewerApp = viewerApp;
    switches().authoringListener = authoringListener;
    switches().appKind = appKind;
}

void SetMode(bool editMode, bool noSaveQuestion)
{
    switches().editMode = editMode;
    switches().noSaveQuestion = noSaveQuestion;
}

void SetAnnEnabled(bool enabled, bool secondEnabled)
{
    switches().annEnabled = enabled;
    switches().annSecondEnabled = secondEnabled;
}

void SetMeasuresEnabled(bool enabled)
{
    switches().measuresEnabled = enabled;
}

void SetPinsEnabled(bool enabled)
{
    switches().pinsEnabled = enabled;
}

void SetHEREEnabled(bool enabled)
{
    switches().hereEnabled = enabled;
}

void SetRAV5Enabled(bool enabled)
{
    switches().rav5Enabled = enabled;
}

void SetProtocolEnabled(bool enabled)
{
    switches().protocolEnabled = enabled;
}

void SetProjectSearchEnabled(bool enabled)
{
    switches().projectSearchEnabled = enabled;
}

void SetAdjacentDocsEnabled(bool enabled, bool secondEnabled)
{
    switches().adjacentDocsEnabled = enabled;
    switches().adjacentDocsSecondEnabled = secondEnabled;
}

void SetEmbeddedDocsEnabled(bool enabled)
{
    switches().embeddedDocsEnabled = enabled;
}

void SetTextMarkEnabled(bool enabled)
{
    switches().textMarkEnabled = enabled;
}

void SetWordExportEnabled(bool enabled)
{
    switches().wordExportEnabled = enabled;
}

void SetExternalAppCommEnabled(bool enabled)
{
    switches().externalAppCommEnabled = enabled;
    NoluIPCFacadeI::Instance().SetIPCModeAvailable(enabled);
}

void SetDozEnabled(bool enabled)
{
    switches().dozEnabled = enabled;
    NoluDozFacadeI::Instance().SetAvailable(enabled);
}

void SetExternFuncs(const ExternFuncsInfo &funcs)
{
    switches().externFuncs = funcs;
    GeoHostFunctions geo;
    geo.ToNativeGeoSystem = funcs.ToNativeGeoSystem;
    geo.GetCoordinateSystemName = funcs.GetCoordinateSystemName;
    geo.GetGeoReferenceSystemName = funcs.GetGeoReferenceSystemName;
    SetGeoHostFunctions(geo);
}

bool IsPinsEnabled()
{
    return switches().pinsEnabled;
}

bool IsChineseModeOnly()
{
    return false;
}

bool ChangeLanguage(QWidget *parent, bool first, bool second, QSettings *settings)
{
    LanguageDlg dialog(parent, first, second, settings);
    return dialog.exec() == QDialog::Accepted;
}

namespace ViewSwitches {

bool IsViewerApp() { return switches().viewerApp; }
bool IsAuthoringListener() { return switches().authoringListener; }
unsigned char AppKind() { return switches().appKind; }
bool IsEditMode() { return switches().editMode; }
bool IsNoSaveQuestion() { return switches().noSaveQuestion; }
bool IsAnnEnabled() { return switches().annEnabled; }
bool IsAnnSecondEnabled() { return switches().annSecondEnabled; }
bool IsMeasuresEnabled() { return switches().measuresEnabled; }
bool IsHEREEnabled() { return switches().hereEnabled; }
bool IsRAV5Enabled() { return switches().rav5Enabled; }
bool IsProtocolEnabled() { return switches().protocolEnabled; }
bool IsProjectSearchEnabled() { return switches().projectSearchEnabled; }
bool IsAdjacentDocsEnabled() { return switches().adjacentDocsEnabled; }
bool IsAdjacentDocsSecondEnabled() { return switches().adjacentDocsSecondEnabled; }
bool IsEmbeddedDocsEnabled() { return switches().embeddedDocsEnabled; }
bool IsTextMarkEnabled() { return switches().textMarkEnabled; }
bool IsWordExportEnabled() { return switches().wordExportEnabled; }
bool IsExternalAppCommEnabled() { return switches().externalAppCommEnabled; }
bool IsDozEnabled() { return switches().dozEnabled; }
const ExternFuncsInfo &ExternFuncs() { return switches().externFuncs; }

QString LayersDockKey()
{
    return QStringLiteral("LayersWasOn") + QLatin1Char('0') + QString::number(switches().appKind);
}

} // namespace ViewSwitches
