#pragma once
// What a painted view needs of the theme: the dark flag and the colour filter `tone`, both read
// when the view paints, so a view repainted after a theme change picks up the new colours.
// A default-constructed value is the light look: not dark, every colour unchanged; current()
// follows the application's theme.
#include <QColor>

#include <functional>

namespace oz {

struct ScreenTheme {
    std::function<bool()> isDark = [] { return false; };
    std::function<QColor(const QColor &)> tone = [](const QColor &colour) { return colour; };

    // The dark flag and colour filter of the running application.
    [[nodiscard]] static ScreenTheme current();

    [[nodiscard]] bool dark() const { return isDark(); }
    // `tone` of an ARGB value such as 0xFF0F172A.
    [[nodiscard]] QColor operator()(QRgb argb) const { return tone(QColor::fromRgba(argb)); }
    // The light or the dark value, untoned (for the colours that are exempt from `tone`).
    [[nodiscard]] QColor pick(QRgb light, QRgb darkValue) const { return QColor::fromRgba(dark() ? darkValue : light); }
    // The same for a token written as its {light, dark} pair.
    [[nodiscard]] QColor pick(const QRgb (&pair)[2]) const { return pick(pair[0], pair[1]); }
};

// `colour` with its alpha multiplied by `opacity`.
[[nodiscard]] inline QColor faded(QColor colour, qreal opacity)
{
    colour.setAlphaF(colour.alphaF() * opacity);
    return colour;
}

} // namespace oz
