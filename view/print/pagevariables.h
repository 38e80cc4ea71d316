#pragma once

#include "nolu_view_global.h"

#include <QDateTime>
#include <QString>

struct ExternFuncsInfo;

// The values that header and footer tokens expand to, either those the print dialog shows or
// those of a page being printed.
struct NOLU_VIEW_EXPORT PageVariableValues
{
    int page = 1;
    int pageCount = 1;
    QDateTime now;
    QString docName;
    // Written with one decimal and a point whatever the locale.
    double scale = 1.0;
    // The first application option: the project tokens belong to the full viewer only.
    bool projectTokens = false;
    const ExternFuncsInfo *hostFuncs = nullptr;
};

// Header and footer texts hold tokens in two forms: settings keep the tokens as they stand,
// text boxes and the print record show their translation in the caller's context
// ("PrintDialog" or "PrintHelper"); both contexts must translate a token alike.
namespace PageVariables
{
NOLU_VIEW_EXPORT extern const char *const PrintDialogContext;
NOLU_VIEW_EXPORT extern const char *const PrintHelperContext;

// The stored tokens in the order of conversion.
NOLU_VIEW_EXPORT QStringList StoredTokens();
NOLU_VIEW_EXPORT QString DisplayedToken(const char *context, const QString &storedToken);
// What an insert button puts at the cursor: the displayed token and one blank.
NOLU_VIEW_EXPORT QString InsertText(const char *context, const QString &storedToken);

NOLU_VIEW_EXPORT void ToDisplayVariables(QString &text, const char *context);
NOLU_VIEW_EXPORT QString ToStoredVariables(const QString &text, const char *context);

// A copy of the text with every displayed token replaced by its value; a token without a value
// (the project option off, a host callback missing) stays as it is.
NOLU_VIEW_EXPORT QString ExpandPageVariables(const QString &text, const PageVariableValues &values,
                                             const char *context);
}
