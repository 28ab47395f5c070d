#pragma once
// The words of the overview's header: the greeting by the hour, the role's page name and the
// snapshot's time.
#include "core/wire/date_time.h"

#include <QString>

namespace oz {

// "Good morning" before 12, "Good evening" after 16, else "Good afternoon" (local hour of now).
[[nodiscard]] QString overviewGreeting();
// "Overview", "Design Queue", "Production Floor" or "Accounts" by the lower-cased role.
[[nodiscard]] QString overviewRoleLabel(const QString &role);
// "9:05 AM": the local 12-hour time.
[[nodiscard]] QString overviewTime(const DateTime &at);
// The header's title line ("Good morning · Overview") and its narrow one-line form.
[[nodiscard]] QString overviewTitle(const QString &role);
[[nodiscard]] QString overviewNarrowLine(const QString &role, const DateTime &generatedAt);

} // namespace oz
