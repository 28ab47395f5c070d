#pragma once
// The platforms the product runs on. This application is the desktop one; some roles are only
// served by the mobile application.
#include <QString>

namespace oz {

enum class OzmiraPlatform { desktop, mobile };

// "OzmiraPlatform.desktop", "OzmiraPlatform.mobile".
[[nodiscard]] QString toString(OzmiraPlatform platform);
// "Desktop", "Mobile".
[[nodiscard]] QString platformLabel(OzmiraPlatform platform);

} // namespace oz
