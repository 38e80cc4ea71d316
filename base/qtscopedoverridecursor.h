#pragma once

#include "nolu_base_global.h"

#include <QCursor>

// Sets the application's override cursor for the guard's lifetime.
class NOLU_BASE_EXPORT QtScopedOverrideCursor
{
public:
    explicit QtScopedOverrideCursor(const QCursor &cursor = QCursor(Qt::WaitCursor));
    ~QtScopedOverrideCursor();
    QtScopedOverrideCursor(const QtScopedOverrideCursor &) = delete;
    // Assigning a guard changes nothing: each guard pops only what it pushed.
    QtScopedOverrideCursor &operator=(const QtScopedOverrideCursor &) { return *this; }
};
