#pragma once
// Where the parts of the sign-in backdrop paint, and where the backdrop must be repainted to go
// from one frame to the next: the old and new rectangles of every moving part (blob, card, the
// printer's figures and glow, caption) whose frame values differ. Frames of another size or
// layout differ everywhere.
#include "screens/sign_in/background/login_background_scene.h"

#include <QRegion>

namespace oz {

[[nodiscard]] QRegion damageBetween(const LoginBackgroundScene &before, const LoginBackgroundScene &after);

// The view rectangle a card paints into, its shadow included, and the caption's.
[[nodiscard]] QRectF cardArea(const LoginBackgroundScene &scene, LoginBackgroundScene::Card card);
[[nodiscard]] QRectF captionArea(const LoginBackgroundScene &scene);

} // namespace oz
