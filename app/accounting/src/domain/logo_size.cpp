/*
 * Settles the printed logo size from a wanted size, from a newly uploaded image or from a stored
 * width, and tells when the shown size no longer matches the image. The sizes returned by
 * fitLogoSize and uploadedLogoSize have passed through the two clamps, which hold the limits for
 * each side.
 */
#include "accounting/src/domain/logo_size.h"

#include <algorithm>
#include <cmath>

namespace oz::accounting {
namespace {

double clampWidth(double width)
{
    return std::clamp(width, kLogoMinWidth, kLogoMaxWidth);
}

double clampHeight(double height)
{
    return std::clamp(height, kLogoMinHeight, kLogoMaxHeight);
}

} // namespace

LogoSize fitLogoSize(LogoSize wanted, std::optional<double> ratio, bool keepProportions, bool widthLeads)
{
    double width = clampWidth(wanted.width);
    double height = clampHeight(wanted.height);
    if (keepProportions && ratio && *ratio > 0) {
        if (widthLeads) {
            height = clampHeight(width / *ratio);
            // A square logo asked to be 284 wide gets height 171, so the width has to come back to
            // 171 too.
            width = clampWidth(*ratio * height);
        } else {
            width = clampWidth(height * *ratio);
            height = clampHeight(width / *ratio);
        }
    }
    return {width, height};
}

LogoSize uploadedLogoSize(double ratio, std::optional<double> storedWidth)
{
    double width = storedWidth.value_or(kLogoDefaultWidth);
    double height = width / ratio;
    // A square first logo would be 40 by 40 mm, so it becomes 25 by 25.
    if (!storedWidth && height > kLogoFirstMaxHeight) {
        height = kLogoFirstMaxHeight;
        width = ratio * kLogoFirstMaxHeight;
    }
    return {clampWidth(width), clampHeight(height)};
}

bool isLogoStretched(LogoSize shown, std::optional<double> ratio)
{
    return ratio && *ratio > 0 && std::abs(shown.width / shown.height / *ratio - 1) > 0.01;
}

} // namespace oz::accounting
