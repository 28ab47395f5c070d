#pragma once
// The two looks of the root view: the light and the dark MaterialTheme, whose palette and style
// sheet every page inherits. The root view picks one by AppTheme's dark flag.
#include "core/theme/material_theme.h"

class QWidget;

namespace oz {

[[nodiscard]] MaterialTheme lightMaterialTheme();
[[nodiscard]] MaterialTheme darkMaterialTheme();

// The one of the two that AppTheme's dark flag picks.
[[nodiscard]] MaterialTheme currentMaterialTheme();
// The current one as `root`'s style sheet and palette.
void applyMaterialTheme(QWidget &root);

} // namespace oz
