#pragma once

#include "nolu_db_global.h"

class DozFirebird25Driver;
class DozMsSqlDriver;

// Lets a caller act per driver class without asking for ids; each driver calls its own overload.
class NOLU_DB_EXPORT DozDatabaseDriverVisitor
{
public:
    virtual ~DozDatabaseDriverVisitor() = default;
    virtual void Visit(DozMsSqlDriver *driver) = 0;
    virtual void Visit(DozFirebird25Driver *driver) = 0;
};
