#include "pagevariables.h"

#include "externfuncsinfo.h"

#include <QCoreApplication>
#include <QStringList>

namespace
{
const char *const Page = QT_TRANSLATE_NOOP("PrintDialog", "$$Page$");
const char *const PageCount = QT_TRANSLATE_NOOP("PrintDialog", "$$PageCount$");
const char *const Date = QT_TRANSLATE_NOOP("PrintDialog", "$$Date$");
const char *const Time = QT_TRANSLATE_NOOP("PrintDialog", "$$Time$");
const char *const DocName = QT_TRANSLATE_NOOP("PrintDialog", "$$DocName$");
const char *const Scale = QT_TRANSLATE_NOOP("PrintDialog", "$$Scale$");
const char *const TreeItem = QT_TRANSLATE_NOOP("PrintDialog", "$$TreeItem$");
const char *const ProjectTitle = QT_TRANSLATE_NOOP("PrintDialog", "$$ProjectTitle$");

// The print thread's context carries the same tokens; the lookups are by text, so these lists
// only make the texts known to the catalogue.
[[maybe_unused]] const char *const HelperTokens[] = {
    QT_TRANSLATE_NOOP("PrintHelper", "$$Page$"),     QT_TRANSLATE_NOOP("PrintHelper", "$$PageCount$"),
    QT_TRANSLATE_NOOP("PrintHelper", "$$Date$"),     QT_TRANSLATE_NOOP("PrintHelper", "$$Time$"),
    QT_TRANSLATE_NOOP("PrintHelper", "$$DocName$"),  QT_TRANSLATE_NOOP("PrintHelper", "$$Scale$"),
    QT_TRANSLATE_NOOP("PrintHelper", "$$TreeItem$"), QT_TRANSLATE_NOOP("PrintHelper", "$$ProjectTitle$"),
};

// Insert button texts of both contexts.
[[maybe_unused]] const char *const InsertTexts[] = {
    QT_TRANSLATE_NOOP("PrintDialog", "$$Page$ "),         QT_TRANSLATE_NOOP("PrintDialog", "$$PageCount$ "),
    QT_TRANSLATE_NOOP("PrintDialog", "$$Date$ "),         QT_TRANSLATE_NOOP("PrintDialog", "$$Time$ "),
    QT_TRANSLATE_NOOP("PrintDialog", "$$DocName$ "),      QT_TRANSLATE_NOOP("PrintDialog", "$$Scale$ "),
    QT_TRANSLATE_NOOP("PrintDialog", "$$ProjectTitle$ "), QT_TRANSLATE_NOOP("PrintDialog", "$$TreeItem$ "),
};
}

namespace PageVariables
{
const char *const PrintDialogContext = "PrintDialog";
const char *const PrintHelperContext = "PrintHelper";

QStringList StoredTokens()
{
    return {QLatin1String(Page),    QLatin1String(PageCount), QLatin1String(Date),
            QLatin1String(Time),    QLatin1String(DocName),   QLatin1String(Scale),
            QLatin1String(TreeItem), QLatin1String(ProjectTitle)};
}

QString DisplayedToken(const char *context, const QString &storedToken)
{
    return QCoreApplication::translate(context, storedToken.toUtf8().constData());
}

QString InsertText(const char *context, const QString &storedToken)
{
    return QCoreApplication::translate(context, (storedToken + QLatin1Char(' ')).toUtf8().constData());
}

void ToDisplayVariables(QString &text, const char *context)
{
    for (const QString &token : StoredTokens())
        text.replace(token, DisplayedToken(context, token));
}

QString ToStoredVariables(const QString &text, const char *context)
{
    QString stored = text;
    for (const QString &token : StoredTokens())
        stored.replace(DisplayedToken(context, token), token);
    return stored;
}

QString ExpandPageVariables(const QString &text, const PageVariableValues &values, const char *context)
{
    QString expanded = text;
    const auto expand = [&](const char *token, const QString &value) {
        expanded.replace(DisplayedToken(context, QLatin1String(token)), value);
    };
    expand(Page, QString::number(values.page));
    expand(PageCount, QString::number(values.pageCount));
    expand(Date, values.now.toString(QStringLiteral("dd.MM.yyyy")));
    expand(Time, values.now.toString(QStringLiteral("hh:mm")));
    expand(DocName, values.docName);
    expand(Scale, QString::number(values.scale, 'f', 1));
    if (values.projectTokens && values.hostFuncs) {
        if (values.hostFuncs->GetRootItemName)
            expand(ProjectTitle, values.hostFuncs->GetRootItemName());
        if (values.hostFuncs->GetCurrentNodeText)
            expand(TreeItem, values.hostFuncs->GetCurrentNodeText());
    }
    return expanded;
}
}
