#include "windowstate.h"

#include "userdatamanager.h"

#include <QDockWidget>
#include <QHeaderView>
#include <QMainWindow>
#include <QSettings>
#include <QSplitter>

#include <cxxabi.h>
#include <cstdlib>
#include <typeinfo>

namespace {
// The class name of the object's dynamic type, without "class"/"struct" decoration.
QString DynamicClassName(const QObject &object)
{
    const char *mangled = typeid(object).name();
    int status = 0;
    char *demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    QString name = QString::fromLatin1(status == 0 && demangled ? demangled : mangled);
    std::free(demangled);
    name = name.simplified();
    name.remove(QStringLiteral("struct"));
    name.remove(QStringLiteral("class"));
    name.remove(QLatin1Char(' '));
    return name;
}

QString ObjectNameForKey(const QWidget &widget)
{
    if (!widget.objectName().isEmpty())
        return widget.objectName();
    if (widget.parent())
        return widget.parent()->objectName();
    return DynamicClassName(widget);
}

QString MakeKey(const QWidget &widget, const QString &name, const char *kind, bool useObjectName)
{
    if (!useObjectName)
        return name;
    return name + QLatin1Char('/') + QLatin1String(kind) + QLatin1Char('_') + ObjectNameForKey(widget);
}

QSettings &LayoutFile()
{
    return UserDataManager().GetLayoutConfigFile(DataScopeId::User);
}

QByteArray ReadState(const QWidget &widget, const QString &name, bool useObjectName)
{
    return LayoutFile().value(MakeKey(widget, name, "State", useObjectName)).toByteArray();
}

void WriteState(const QWidget &widget, const QString &name, bool useObjectName, const QByteArray &state)
{
    LayoutFile().setValue(MakeKey(widget, name, "State", useObjectName), state);
}

bool IsDocked(const QWidget &widget)
{
    return qobject_cast<const QDockWidget *>(&widget) != nullptr;
}
} // namespace

void SaveGeometry(const QWidget &widget, const QString &name, bool useObjectName)
{
    LayoutFile().setValue(MakeKey(widget, name, "Geometry", useObjectName), widget.saveGeometry());
}

bool RestoreGeometry(QWidget &widget, const QString &name, bool useObjectName)
{
    const QVariant value = LayoutFile().value(MakeKey(widget, name, "Geometry", useObjectName), QVariant());
    if (value.isNull())
        return false;
    return widget.restoreGeometry(value.toByteArray());
}

void SaveState(const QHeaderView &header, const QString &name, bool useObjectName)
{
    WriteState(header, name, useObjectName, header.saveState());
}

void SaveState(const QMainWindow &window, const QString &name, bool useObjectName)
{
    WriteState(window, name, useObjectName, window.saveState(0));
}

void SaveState(const QSplitter &splitter, const QString &name, bool useObjectName)
{
    WriteState(splitter, name, useObjectName, splitter.saveState());
}

bool RestoreState(QHeaderView &header, const QString &name, bool useObjectName)
{
    return header.restoreState(ReadState(header, name, useObjectName));
}

bool RestoreState(QMainWindow &window, const QString &name, bool useObjectName)
{
    return window.restoreState(ReadState(window, name, useObjectName), 0);
}

bool RestoreState(QSplitter &splitter, const QString &name, bool useObjectName)
{
    return splitter.restoreState(ReadState(splitter, name, useObjectName));
}

bool storeGeometry(QWidget *widget, const QString &name, QSettings *settings)
{
    if (!widget || !settings)
        return false;
    const Qt::WindowStates state = widget->windowState();
    if (widget->isWindow())
        settings->setValue(name + QStringLiteral("_WindowState"), static_cast<int>(state));
    if (auto *dock = qobject_cast<QDockWidget *>(widget))
        settings->setValue(name + QStringLiteral("_DockIsFloating"), dock->isFloating());
    bool stored = false;
    if (!widget->isWindow() || !(state & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))) {
        settings->setValue(name + QStringLiteral("_Geometry"), widget->saveGeometry());
        stored = true;
    }
    const QList<QHeaderView *> headers = widget->findChildren<QHeaderView *>(QString());
    for (int i = 0; i < headers.size(); ++i)
        settings->setValue(QStringLiteral("%1/%2_state").arg(name).arg(i), headers.at(i)->saveState());
    return stored;
}

bool loadGeometry(QWidget *widget, const QString &name, QSettings *settings)
{
    if (!widget || !settings)
        return false;
    const bool isDock = IsDocked(*widget);
    if (auto *dock = qobject_cast<QDockWidget *>(widget)) {
        const QVariant floating = settings->value(name + QStringLiteral("_DockIsFloating"));
        if (floating.isValid())
            dock->setFloating(floating.toBool());
    }
    bool restored = false;
    const QVariant geometry = settings->value(name + QStringLiteral("_Geometry"));
    if (geometry.isValid()) {
        widget->restoreGeometry(geometry.toByteArray());
        restored = true;
    }
    const QVariant state = settings->value(name + QStringLiteral("_WindowState"));
    if (widget->isWindow() && state.isValid() && !isDock)
        widget->setWindowState(Qt::WindowStates(static_cast<int>(state.toUInt())));
    const QList<QHeaderView *> headers = widget->findChildren<QHeaderView *>(QString());
    for (int i = 0; i < headers.size(); ++i) {
        const QVariant headerState = settings->value(QStringLiteral("%1/%2_state").arg(name).arg(i));
        if (headerState.isValid())
            headers.at(i)->restoreState(headerState.toByteArray());
    }
    return restored;
}
