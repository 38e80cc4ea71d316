#include "doctreedisplayopts.h"

#include <QSettings>
#include <QStringList>

namespace {

const QLatin1Char Separator(';');

const char *const TreeColorKey = "TreeColor";
const char *const HasSelectionColorsKey = "HasSelectionColors";
const char *const ActiveTextKey = "Opt_TreeActiveSelectionTextColor";
const char *const ActiveBackgroundKey = "Opt_TreeActiveSelectionBackground";
const char *const InactiveTextKey = "Opt_TreeInactiveSelectionTextColor";
const char *const InactiveBackgroundKey = "Opt_TreeInactiveSelectionBackground";

} // namespace

void DocTreeDisplayOpts::SetTreeColors(const QString &text)
{
    const QStringList parts = text.trimmed().split(Separator);
    if (parts.size() != 6)
        return;
    treeColor = parts.at(0);
    hasSelectionColors = parts.at(1) == QLatin1String("1");
    activeSelectionTextColor = parts.at(2);
    activeSelectionBackground = parts.at(3);
    inactiveSelectionTextColor = parts.at(4);
    inactiveSelectionBackground = parts.at(5);
}

QString DocTreeDisplayOpts::GetTreeColors() const
{
    return QStringList{treeColor,
                       hasSelectionColors ? QStringLiteral("1") : QStringLiteral("0"),
                       activeSelectionTextColor,
                       activeSelectionBackground,
                       inactiveSelectionTextColor,
                       inactiveSelectionBackground}
        .join(Separator);
}

void DocTreeDisplayOpts::Load(QSettings &settings)
{
    treeColor = settings.value(QLatin1String(TreeColorKey), treeColor).toString();
    hasSelectionColors = settings.value(QLatin1String(HasSelectionColorsKey), hasSelectionColors).toBool();
    activeSelectionTextColor = settings.value(QLatin1String(ActiveTextKey), activeSelectionTextColor).toString();
    activeSelectionBackground =
        settings.value(QLatin1String(ActiveBackgroundKey), activeSelectionBackground).toString();
    inactiveSelectionTextColor =
        settings.value(QLatin1String(InactiveTextKey), inactiveSelectionTextColor).toString();
    inactiveSelectionBackground =
        settings.value(QLatin1String(InactiveBackgroundKey), inactiveSelectionBackground).toString();
}

void DocTreeDisplayOpts::Save(QSettings &settings) const
{
    settings.setValue(QLatin1String(TreeColorKey), treeColor);
    settings.setValue(QLatin1String(HasSelectionColorsKey), hasSelectionColors);
    settings.setValue(QLatin1String(ActiveTextKey), activeSelectionTextColor);
    settings.setValue(QLatin1String(ActiveBackgroundKey), activeSelectionBackground);
    settings.setValue(QLatin1String(InactiveTextKey), inactiveSelectionTextColor);
    settings.setValue(QLatin1String(InactiveBackgroundKey), inactiveSelectionBackground);
}
