#pragma once
// The colours the phone pages share, as light values to read through a view's ScreenTheme
// (`m_theme(MobileTokens::groupedBg)`), so that they follow the dark look like every other token.
#include "core/theme/theme_tokens.h"

namespace oz {

struct MobileTokens {
    static constexpr QRgb slate50 = colours::kPage;              // tab and pushed pages
    static constexpr QRgb groupedBg = colours::phone::kGroupedPage; // behind inset grouped sections
    static constexpr QRgb hairline = colours::phone::kHairline;  // under page bars
    static constexpr QRgb red = colours::kDanger;                // destructive items and actions
    static constexpr QRgb blue100 = colours::kPrimaryTint;       // the light accent tint
    // Beside the tokens: the accent, the ink of titles and present values, labels and footers,
    // missing values, and the icons of the two looks.
    static constexpr QRgb accent = colours::kPrimary;
    static constexpr QRgb ink = colours::kInk;
    static constexpr QRgb slate = colours::kInkMuted;
    static constexpr QRgb missing = colours::kInkFaint;
    static constexpr QRgb systemGrey = colours::phone::kSecondaryInk;
    static constexpr QRgb materialIcon = colours::kInkSlate;
};

} // namespace oz
