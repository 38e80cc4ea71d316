#include "docviewfunctions.h"

#include "styledlg.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QProcessEnvironment>
#include <QSettings>
#include <QToolButton>

namespace {
QSettings *g_settings = nullptr;
QSettings *g_secondarySettings = nullptr;
int g_language = 0;

QString BoldIcon()
{
    return g_language == 1 ? QStringLiteral(":/nolu_view/images/fett.xpm") : QStringLiteral(":/nolu_view/images/bold.xpm");
}

QString ItalicIcon()
{
    return g_language == 1 ? QStringLiteral(":/nolu_view/images/kursiv.xpm")
                           : QStringLiteral(":/nolu_view/images/italic.xpm");
}
} // namespace

void SetSettings(QSettings *settings, QSettings *secondary)
{
    g_settings = settings;
    g_secondarySettings = secondary ? secondary : settings;
}

QSettings *ViewSettings()
{
    return g_settings;
}

QSettings *ViewSecondarySettings()
{
    return g_secondarySettings;
}

void SetLanguage(int language)
{
    g_language = language;
}

int ViewLanguage()
{
    return g_language;
}

QString GetTSOrigin()
{
    const QString prefix = QStringLiteral("TS_ORIGIN=");
    const QStringList entries = QProcessEnvironment::systemEnvironment().toStringList();
    for (const QString &entry : entries) {
        if (entry.startsWith(prefix, Qt::CaseInsensitive))
            return entry.mid(prefix.size()).trimmed();
    }
    return QString();
}

QString GetFilePath(const QString &name)
{
    QStringList folders;
    const QString origin = GetTSOrigin();
    if (!origin.isEmpty())
        folders << origin;
    folders << QCoreApplication::applicationDirPath() << QDir::currentPath();
    for (const QString &folder : qAsConst(folders)) {
        const QString path = folder + QLatin1Char('/') + name;
        if (QFileInfo::exists(path))
            return path;
    }
    return QString();
}

void SetBoldItalicIcons(QAction *bold, QAction *italic)
{
    if (bold)
        bold->setIcon(QIcon(BoldIcon()));
    if (italic)
        italic->setIcon(QIcon(ItalicIcon()));
}

void SetBoldItalicIcons(QToolButton *bold, QToolButton *italic)
{
    if (bold)
        bold->setIcon(QIcon(BoldIcon()));
    if (italic)
        italic->setIcon(QIcon(ItalicIcon()));
}

void ChangeStyle(QWidget *parent)
{
    StyleDlg dialog(parent);
    dialog.exec();
}
