/*
 * Checks how a logo gets its size: the starting size on upload, the fit to the limits when a size
 * is asked for, and the test for a stretched image. Sizes are in points and mm() converts the
 * expected values; a ratio is width divided by height, and may be absent.
 */
#include "accounting/src/domain/logo_size.h"

#include <gtest/gtest.h>

#include <optional>
#include <tuple>
#include <vector>

namespace oz::accounting {
namespace {

constexpr double mm(double millimetres)
{
    return millimetres * kPointsPerMillimetre;
}

TEST(LogoSize, AFirstLogoStartsFortyMillimetresWideUnlessThatMakesItTallerThanTwentyFive)
{
    // 40 mm divided by about 3 gives 13.3 mm, below the 25 mm limit, so the full width stands.
    const LogoSize wide = uploadedLogoSize(1000.0 / 333, std::nullopt);
    EXPECT_DOUBLE_EQ(wide.width, mm(40));
    EXPECT_NEAR(logoMillimetres(wide.height), 13.3, 0.05);
    // At 40 mm wide a square would be 40 mm tall, so the height stops at 25 mm and the width
    // follows.
    const LogoSize square = uploadedLogoSize(1, std::nullopt);
    EXPECT_DOUBLE_EQ(square.width, mm(25));
    EXPECT_DOUBLE_EQ(square.height, mm(25));
    // A 20:1 banner: 40 mm wide, its height clamped up to 14 points, so it starts stretched.
    const LogoSize banner = uploadedLogoSize(20, std::nullopt);
    EXPECT_DOUBLE_EQ(banner.width, mm(40));
    EXPECT_DOUBLE_EQ(banner.height, kLogoMinHeight);
    EXPECT_TRUE(isLogoStretched(banner, 20));
}

TEST(LogoSize, AReplacementKeepsTheStoredWidthAndTakesTheNewImagesProportions)
{
    const LogoSize replaced = uploadedLogoSize(1000.0 / 333, mm(60));
    EXPECT_DOUBLE_EQ(replaced.width, mm(60));
    EXPECT_NEAR(logoMillimetres(replaced.height), 20, 0.05);
    // A replacement may be taller than a first logo could start.
    EXPECT_DOUBLE_EQ(uploadedLogoSize(1, mm(60)).height, mm(60));
}

TEST(LogoSize, KeptProportionsFollowTheLeadingSideInsideTheLimits)
{
    // wanted, ratio, keep, width leads, result
    const std::vector<std::tuple<LogoSize, std::optional<double>, bool, bool, LogoSize>> cases{
        {{mm(100), mm(20)}, 2.0, true, true, {mm(100), mm(50)}},
        {{mm(40), mm(60)}, 2.0, true, false, {kLogoMaxWidth, kLogoMaxWidth / 2}},
        {{mm(40), kLogoMinHeight}, 20.0, true, true, {280, kLogoMinHeight}},
        {{mm(100), mm(20)}, 2.0, false, true, {mm(100), mm(20)}},
        {{1000, 1}, std::nullopt, true, true, {kLogoMaxWidth, kLogoMinHeight}},
    };
    // When the height leads, 60 mm at 2:1 asks for 120 mm of width, so the width stops at its
    // maximum and the height becomes half of that. At 20:1 the minimum height of 14 points forces
    // a width of 280. Without a ratio each side is limited on its own.
    for (const auto &[wanted, ratio, keep, widthLeads, expected] : cases) {
        const LogoSize fitted = fitLogoSize(wanted, ratio, keep, widthLeads);
        EXPECT_NEAR(fitted.width, expected.width, 1e-9);
        EXPECT_NEAR(fitted.height, expected.height, 1e-9);
    }
}

TEST(LogoSize, StretchedMeansMoreThanOnePercentFromTheImagesRatio)
{
    // 100.9 / 50 is 2.018, 0.9% off; 102.1 / 50 is 2.042, 2.1% off.
    EXPECT_FALSE(isLogoStretched({100.9, 50}, 2.0));
    EXPECT_TRUE(isLogoStretched({102.1, 50}, 2.0));
    EXPECT_FALSE(isLogoStretched({300, 50}, std::nullopt));
}

} // namespace
} // namespace oz::accounting
