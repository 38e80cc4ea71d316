#include "lookandfeelmanager.h"

#include <QApplication>
#include <QFile>
#include <QWidget>

namespace {
QString ReadTextFile(const QString &path, bool &ok)
{
    QFile file(path);
    ok = file.exists() && file.open(QIODevice::ReadOnly | QIODevice::Text);
    return ok ? QString::fromUtf8(file.readAll()) : QString();
}
} // namespace

QString LookAndFeelManager::DefaultStyleSheet()
{
    return QStringLiteral(
        "QSplitter::handle {  }\n"
        "QSplitter::handle:horizontal { image: url(:/nolu_base/splitter_handle_vertical.png); }\n"
        "QSplitter::handle:vertical { image: url(:/nolu_base/splitter_handle_horizontal.png); }\n"
        "QMainWindow::separator { image: url(:/nolu_base/splitter.png); }\n"
        "QMainWindow::separator:horizontal { image: url(:/nolu_base/splitter_handle_horizontal.png);  }\n"
        "QMainWindow::separator:vertical { image: url(:/nolu_base/splitter_handle_vertical.png); }\n"
        "QToolTip { max-height: 400px }\n");
}

void LookAndFeelManager::Initialize()
{
    qApp->setStyleSheet(DefaultStyleSheet());
}

void LookAndFeelManager::LoadStyleSheetFromFile(const QString &path)
{
    bool ok = false;
    const QString content = ReadTextFile(path, ok);
    if (!ok)
        return;
    qApp->setStyleSheet(content);
    m_styleSheetLoaded = true;
}

void LookAndFeelManager::ClearStyleSheet()
{
    qApp->setStyleSheet(QString());
    m_styleSheetLoaded = false;
}

bool LoadStyleSheetFromFile(QWidget &widget, const QString &path)
{
    bool ok = false;
    const QString content = ReadTextFile(path, ok);
    if (!ok || content.isEmpty())
        return false;
    widget.setStyleSheet(content);
    return true;
}
