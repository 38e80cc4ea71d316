#include "qtscopedoverridecursor.h"

#include <QGuiApplication>

QtScopedOverrideCursor::QtScopedOverrideCursor(const QCursor &cursor)
{
    QGuiApplication::setOverrideCursor(cursor);
}

QtScopedOverrideCursor::~QtScopedOverrideCursor()
{
    QGuiApplication::restoreOverrideCursor();
}
