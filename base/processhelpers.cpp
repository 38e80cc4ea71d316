#include "processhelpers.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <pthread.h>
#include <xcb/xcb.h>

#include <cstring>
#include <memory>

namespace Ruv {

namespace {
QString ExecutableName(const QString &processFolder)
{
    const QString executable = QFileInfo(processFolder + QStringLiteral("/exe")).symLinkTarget();
    if (!executable.isEmpty())
        return QFileInfo(executable).fileName();
    // Processes of other users hide their executable link; their command line names it too.
    QFile commandLine(processFolder + QStringLiteral("/cmdline"));
    if (commandLine.open(QIODevice::ReadOnly)) {
        const QByteArray first = commandLine.readAll().split('\0').value(0);
        if (!first.isEmpty())
            return QFileInfo(QString::fromLocal8Bit(first)).fileName();
    }
    QFile command(processFolder + QStringLiteral("/comm"));
    if (command.open(QIODevice::ReadOnly))
        return QString::fromLocal8Bit(command.readAll()).trimmed();
    return QString();
}

struct XcbDisconnect
{
    void operator()(xcb_connection_t *connection) const { xcb_disconnect(connection); }
};

// The first top-level window (or window one level below, where a window manager frames it) whose
// WM_CLASS instance or class equals the given class, case-insensitively; 0 when there is none.
xcb_window_t FindWindowByClass(xcb_connection_t *connection, const QString &windowClass)
{
    const xcb_setup_t *setup = xcb_get_setup(connection);
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(setup);
    for (; screens.rem; xcb_screen_next(&screens)) {
        QList<xcb_window_t> pending{screens.data->root};
        for (int depth = 0; depth < 2 && !pending.isEmpty(); ++depth) {
            QList<xcb_window_t> next;
            for (xcb_window_t parent : qAsConst(pending)) {
                std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(
                    xcb_query_tree_reply(connection, xcb_query_tree(connection, parent), nullptr), &std::free);
                if (!tree)
                    continue;
                const xcb_window_t *children = xcb_query_tree_children(tree.get());
                const int count = xcb_query_tree_children_length(tree.get());
                for (int i = 0; i < count; ++i) {
                    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> property(
                        xcb_get_property_reply(connection,
                                               xcb_get_property(connection, 0, children[i], XCB_ATOM_WM_CLASS,
                                                                XCB_ATOM_STRING, 0, 256),
                                               nullptr),
                        &std::free);
                    if (property && xcb_get_property_value_length(property.get()) > 0) {
                        const QByteArray value(static_cast<const char *>(xcb_get_property_value(property.get())),
                                               xcb_get_property_value_length(property.get()));
                        for (const QByteArray &part : value.split('\0')) {
                            if (!part.isEmpty()
                                && QString::fromLocal8Bit(part).compare(windowClass, Qt::CaseInsensitive) == 0)
                                return children[i];
                        }
                    }
                    next.append(children[i]);
                }
            }
            pending = next;
        }
    }
    return 0;
}

std::unique_ptr<xcb_connection_t, XcbDisconnect> ConnectToDisplay()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return nullptr;
    std::unique_ptr<xcb_connection_t, XcbDisconnect> connection(xcb_connect(nullptr, nullptr));
    if (!connection || xcb_connection_has_error(connection.get()))
        return nullptr;
    return connection;
}
} // namespace

bool IsProcessRunning(const QString &name)
{
    const QDir proc(QStringLiteral("/proc"));
    const QStringList entries = proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QString &entry : entries) {
        bool isProcess = false;
        entry.toLongLong(&isProcess);
        if (isProcess && ExecutableName(proc.filePath(entry)).contains(name, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

bool wHasWindow(const QString &windowClass)
{
    const auto connection = ConnectToDisplay();
    return connection && FindWindowByClass(connection.get(), windowClass) != 0;
}

void wActivateWindow(const QString &windowClass)
{
    const auto connection = ConnectToDisplay();
    if (!connection)
        return;
    const xcb_window_t window = FindWindowByClass(connection.get(), windowClass);
    if (window == 0)
        return;
    xcb_map_window(connection.get(), window);
    xcb_flush(connection.get());
}

void wAllowSetForegroundWindow()
{
}

void SetThreadName(const char *const name)
{
    if (!name)
        return;
    char shortName[16] = {};
    std::strncpy(shortName, name, sizeof(shortName) - 1);
    pthread_setname_np(pthread_self(), shortName);
}

} // namespace Ruv
