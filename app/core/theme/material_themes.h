#pragma once
// The two looks of the root view: the light and the dark MaterialTheme, whose palette and style
// sheet every page inherits. The root view picks one by AppTheme's dark flag.
#include "core/theme/material_theme.h"

namespace oz {

[[nodiscard]] MaterialTheme lightMaterialTheme();
[[nodiscard]] MaterialTheme darkMaterialTheme();

} // namespace oz
