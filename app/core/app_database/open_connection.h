#pragma once
// The connection of the local invoices database: the file "ozmira_accounts.db" in the
// application documents folder that the host's path provider reports. It opens nothing
// until its first statement.
#include "toolkit/sql/connection.h"

#include <memory>

namespace oz {

inline const QString kAppDatabaseFileName = QStringLiteral("ozmira_accounts.db");

[[nodiscard]] std::unique_ptr<tk::sql::Connection> openConnection();

} // namespace oz
