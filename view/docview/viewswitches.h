#pragma once

#include "nolu_view_global.h"

#include <QString>

struct ExternFuncsInfo;
class QSettings;
class QWidget;

// The process-wide switches of the viewer core. The host program sets them once on the main
// thread at start-up, before it creates any view or worker thread; readers on other threads rely
// on that order, which is why there is no lock. Nothing in the core writes them afterwards.

NOLU_VIEW_EXPORT void SetAppOptions(bool viewerApp, bool authoringListener, unsigned char appKind);
NOLU_VIEW_EXPORT void SetMode(bool editMode, bool noSaveQuestion);
NOLU_VIEW_EXPORT void SetAnnEnabled(bool enabled, bool secondEnabled);
NOLU_VIEW_EXPORT void SetMeasuresEnabled(bool enabled);
NOLU_VIEW_EXPORT void SetPinsEnabled(bool enabled);
NOLU_VIEW_EXPORT void SetHEREEnabled(bool enabled);
NOLU_VIEW_EXPORT void SetRAV5Enabled(bool enabled);
NOLU_VIEW_EXPORT void SetProtocolEnabled(bool enabled);
NOLU_VIEW_EXPORT void SetProjectSearchEnabled(bool enabled);
NOLU_VIEW_EXPORT void SetAdjacentDocsEnabled(bool enabled, bool secondEnabled);
NOLU_VIEW_EXPORT void SetEmbeddedDocsEnabled(bool enabled);
NOLU_VIEW_EXPORT void SetTextMarkEnabled(bool enabled);
NOLU_VIEW_EXPORT void SetWordExportEnabled(bool enabled);
// Also tells the inter-process facade whether its channel may be used.
NOLU_VIEW_EXPORT void SetExternalAppCommEnabled(bool enabled);
// Also stored in the record-management facade.
NOLU_VIEW_EXPORT void SetDozEnabled(bool enabled);
// Copies the host's callbacks whole; the geo entries also go on to the geo values.
NOLU_VIEW_EXPORT void SetExternFuncs(const ExternFuncsInfo &funcs);

NOLU_VIEW_EXPORT bool IsPinsEnabled();
NOLU_VIEW_EXPORT bool IsChineseModeOnly();
// Shows the modal language dialog; true when the user accepted it.
NOLU_VIEW_EXPORT bool ChangeLanguage(QWidget *parent, bool first, bool second, QSettings *settings);

// The switches as the core reads them.
namespace ViewSwitches {

NOLU_VIEW_EXPORT bool IsViewerApp();
NOLU_VIEW_EXPORT bool IsAuthoringListener();
NOLU_VIEW_EXPORT unsigned char AppKind();
NOLU_VIEW_EXPORT bool IsEditMode();
NOLU_VIEW_EXPORT bool IsNoSaveQuestion();
NOLU_VIEW_EXPORT bool IsAnnEnabled();
NOLU_VIEW_EXPORT bool IsAnnSecondEnabled();
NOLU_VIEW_EXPORT bool IsMeasuresEnabled();
NOLU_VIEW_EXPORT bool IsHEREEnabled();
NOLU_VIEW_EXPORT bool IsRAV5Enabled();
NOLU_VIEW_EXPORT bool IsProtocolEnabled();
NOLU_VIEW_EXPORT bool IsProjectSearchEnabled();
NOLU_VIEW_EXPORT bool IsAdjacentDocsEnabled();
NOLU_VIEW_EXPORT bool IsAdjacentDocsSecondEnabled();
NOLU_VIEW_EXPORT bool IsEmbeddedDocsEnabled();
NOLU_VIEW_EXPORT bool IsTextMarkEnabled();
NOLU_VIEW_EXPORT bool IsWordExportEnabled();
NOLU_VIEW_EXPORT bool IsExternalAppCommEnabled();
NOLU_VIEW_EXPORT bool IsDozEnabled();
NOLU_VIEW_EXPORT const ExternFuncsInfo &ExternFuncs();
// "LayersWasOn", a "0" and the application-kind number in decimal digits.
NOLU_VIEW_EXPORT QString LayersDockKey();

} // namespace ViewSwitches
