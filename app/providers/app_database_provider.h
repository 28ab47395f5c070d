#pragma once
// The session scope's local invoices database. Built when first read, on a connection that
// opens the file only at its first statement; closed when the scope is disposed (sign-out
// rebuilds the scope, and the next session opens the file again when it first reads it).
#include "core/app_database/app_database.h"
#include "toolkit/state/provider.h"

#include <memory>

namespace oz {

extern const tk::Provider<std::shared_ptr<AppDatabase>> appDatabaseProvider;

} // namespace oz
