#pragma once
// For a test window that stands in for the application's root view: gives it the style sheet
// and palette the root view gives every page, following the dark flag for as long as the window lives, so that what a test shows is what the user sees.
#include "components/keep_toned.h"
#include "core/theme/material_themes.h"

#include <QWidget>

namespace oz::test {

inline void wearAppLook(QWidget &window)
{
    keepToned(&window, [&window] { applyMaterialTheme(window); });
}

} // namespace oz::test
