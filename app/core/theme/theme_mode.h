#pragma once
// The user's choice of colours: follow the platform, always light, or always dark. Stored by
// name ("system", "light", "dark").
#include <QString>

#include <optional>

namespace oz {

enum class ThemeMode { system, light, dark };

[[nodiscard]] QString themeModeName(ThemeMode mode);
// The mode of a stored name, matched exactly; nothing for any other text.
[[nodiscard]] std::optional<ThemeMode> themeModeFromName(const QString &name);

} // namespace oz
