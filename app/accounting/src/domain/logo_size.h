#pragma once
// The printed size of the company logo on quotations: PDF points (1/72 inch) kept inside the
// limits the quote's header has room for, shown to the user in whole millimetres, and, when
// the proportions are kept, moved along the image's own width-to-height ratio.
#include <optional>

namespace oz::accounting {

inline constexpr double kPointsPerMillimetre = 72 / 25.4;
inline constexpr double kLogoMinWidth = 28;
inline constexpr double kLogoMaxWidth = 284;
inline constexpr double kLogoMinHeight = 14;
inline constexpr double kLogoMaxHeight = 171;
// Shown while there is no logo; a first logo starts this wide.
inline constexpr double kLogoDefaultWidth = 40 * kPointsPerMillimetre;
inline constexpr double kLogoDefaultHeight = 20 * kPointsPerMillimetre;
// The tallest a first logo starts.
inline constexpr double kLogoFirstMaxHeight = 25 * kPointsPerMillimetre;

struct LogoSize {
    double width = 0;
    double height = 0;

    friend bool operator==(const LogoSize &, const LogoSize &) = default;
};

[[nodiscard]] constexpr double logoMillimetres(double points) { return points / kPointsPerMillimetre; }

// Clamps both sides; with a known ratio (width / height) and proportions kept, the leading side
// is clamped first, the other follows from it and the leading side follows back, so a size at
// either end of a range keeps the ratio as closely as the limits allow.
[[nodiscard]] LogoSize fitLogoSize(LogoSize wanted, std::optional<double> ratio, bool keepProportions, bool widthLeads);

// The size a new image of `ratio` prints at: the stored logo's width, or for a first logo 40 mm
// wide unless that makes it taller than 25 mm, then 25 mm high; each side clamped on its own.
[[nodiscard]] LogoSize uploadedLogoSize(double ratio, std::optional<double> storedWidth);

// Whether the shown size strays more than 1 % from the image's ratio.
[[nodiscard]] bool isLogoStretched(LogoSize shown, std::optional<double> ratio);

} // namespace oz::accounting
