#pragma once
// A colour of a look that may come from either kind of token: a toned token (one light value
// that the theme's `tone` turns dark), or a {light, dark} pair read untoned, as the surfaces with
// a palette of their own keep theirs (the accounting module, the user menu).
//
//   constexpr LookColour surface = colours::kSurface;        // toned
//   constexpr LookColour ground = colours::ac::kSurfaceAlt;  // a pair
//   painter.fillRect(rect(), surface.resolve(m_theme));
#include "components/screen_theme.h"

#include <QColor>

#include <optional>

namespace oz {

struct LookColour {
    constexpr LookColour(QRgb toned) : light(toned) {} // NOLINT(google-explicit-constructor): a token is a colour
    constexpr LookColour(const QRgb (&pair)[2]) : light(pair[0]), dark(pair[1]) {} // NOLINT(google-explicit-constructor)
    constexpr LookColour(QRgb lightValue, QRgb darkValue) : light(lightValue), dark(darkValue) {}

    [[nodiscard]] QColor resolve(const ScreenTheme &theme) const { return dark ? theme.pick(light, *dark) : theme(light); }

    QRgb light;
    std::optional<QRgb> dark;
};

} // namespace oz
