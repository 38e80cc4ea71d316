#pragma once

#include "fbattachment.h"

#include <QString>

class DozDatabaseConnectionParameters;

// The server part of a Firebird address: the host, followed by "/" and the port when one is set, as
// the Qt driver writes it; empty for the embedded engine. Without the port a server on any other than
// the standard port would be missed.
QString FirebirdServerAddress(const DozDatabaseConnectionParameters &parameters);
// Where the client library reaches the database of the parameters, as whom.
Fb::DatabaseLocation FirebirdLocation(const DozDatabaseConnectionParameters &parameters);
