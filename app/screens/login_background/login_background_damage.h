#pragma once
// Where the sign-in backdrop must be repainted to go from one frame to the next: the old and new
// rectangles of every moving part (blob, card, the printer's figures and glow, caption) whose
// frame values differ. Frames of another size or layout differ everywhere.
#include "screens/login_background/login_background_scene.h"

#include <QRegion>

namespace oz {

[[nodiscard]] QRegion damageBetween(const LoginBackgroundScene &before, const LoginBackgroundScene &after);

} // namespace oz
