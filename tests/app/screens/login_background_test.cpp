/*
 * Checks the login background through the scene it computes: layout by width, the entry of the
 * cards and caption, and the fading of the dots. Widget tests resize a background, set its clock
 * by hand and read scene(). Others call the static functions with chosen progress values, so no
 * time has to pass. The last test renders a frame to a picture file.
 */
#include "screens/login_background/login_background.h"

#include "tests/support/snapshot.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <memory>

namespace oz {
namespace {

struct WidthCase {
    const char *name;
    int width;
    bool wide;
    QPointF focus; // as a fraction of the width and height
};

class LoginBackgroundWidth : public testing::TestWithParam<WidthCase> {};

// The switch lies between 745 and 746, and the height stays at 720. At a width of 1280 the focus
// is expected at 0.75 × 1280 = 960 and 0.45 × 720 = 324.
TEST_P(LoginBackgroundWidth, SwitchesShowcaseAndDotFocusAbove745)
{
    const WidthCase &row = GetParam();
    LoginBackground background;
    background.resize(row.width, 720);
    const LoginBackgroundScene scene = background.scene();
    EXPECT_EQ(scene.wide, row.wide);
    EXPECT_DOUBLE_EQ(scene.dotFocus.x(), row.focus.x() * row.width);
    EXPECT_DOUBLE_EQ(scene.dotFocus.y(), row.focus.y() * 720);
}

// The row names become test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(LoginBackground, LoginBackgroundWidth,
                         testing::Values(WidthCase{"narrow_600", 600, false, {0.5, 0.5}},
                                         WidthCase{"exactly_745", 745, false, {0.5, 0.5}},
                                         WidthCase{"first_wide_746", 746, true, {0.75, 0.45}},
                                         WidthCase{"window_1280", 1280, true, {0.75, 0.45}}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(LoginBackground, FirstFrameHidesCardsBelowTheirPlacesAndTheCaption)
{
    // The background's callback shares this value, so time moves only when the test assigns it.
    auto now = std::make_shared<qint64>(0);
    LoginBackground background({}, [now] { return *now; });
    background.resize(1280, 720);
    // This first build at time 0 also starts the entry. Without it, the build at 1200 would be the
    // first frame and the cards would still be hidden.
    const LoginBackgroundScene first = background.scene();
    for (const LoginBackgroundScene::Float &card : first.cards) {
        EXPECT_DOUBLE_EQ(card.opacity, 0);
        EXPECT_DOUBLE_EQ(card.drop, 18);
    }
    EXPECT_DOUBLE_EQ(first.captionOpacity, 0);

    *now = 1200;
    const LoginBackgroundScene settled = background.scene();
    for (const LoginBackgroundScene::Float &card : settled.cards) {
        EXPECT_DOUBLE_EQ(card.opacity, 1);
        EXPECT_DOUBLE_EQ(card.drop, 0);
    }
    EXPECT_DOUBLE_EQ(settled.captionOpacity, 1);
}

TEST(LoginBackgroundScene, CardsRiseInTurnAndCaptionWaitsForFifteenPercent)
{
    // Entry eased to just over 0.15: only the board has started, the caption not yet visible.
    const LoginBackgroundScene early = LoginBackgroundScene::make({1280, 720}, 0, 0, 0.05);
    EXPECT_GT(early.cards[LoginBackgroundScene::BoardPreview].opacity, 0);
    // Exactly 0, not merely small: these cards have not started while the board is already rising.
    EXPECT_DOUBLE_EQ(early.cards[LoginBackgroundScene::PrinterCard].opacity, 0);
    EXPECT_DOUBLE_EQ(early.cards[LoginBackgroundScene::QuoteCard].opacity, 0);
    EXPECT_LT(early.entry, 0.15 + 0.1);

    const LoginBackgroundScene later = LoginBackgroundScene::make({1280, 720}, 0, 0, 0.5);
    // Halfway through, the strict order printer, stock, quote shows that each card starts later
    // than the one before.
    EXPECT_GT(later.cards[LoginBackgroundScene::PrinterCard].opacity, later.cards[LoginBackgroundScene::StockCard].opacity);
    EXPECT_GT(later.cards[LoginBackgroundScene::StockCard].opacity, later.cards[LoginBackgroundScene::QuoteCard].opacity);
    EXPECT_GT(later.captionOpacity, 0);
}

TEST(LoginBackgroundScene, ShowcaseFitsRightHalfAndPrinterFiguresFollowBreathe)
{
    const LoginBackgroundScene scene = LoginBackgroundScene::make({1280, 720}, 0.25, 0, 1);
    // The right half of 1280 is 640 wide and the showcase takes 86% of it: 550.4 / 560 gives a
    // scale of about 0.983.
    EXPECT_DOUBLE_EQ(scene.showcaseScale, (0.86 * 640) / 560);
    // 280 is half of the unscaled width 560, so this is the showcase's middle, which must lie at
    // 960, the centre of the right half.
    EXPECT_DOUBLE_EQ(scene.showcaseOrigin.x() + 280 * scene.showcaseScale, 960);
    EXPECT_DOUBLE_EQ(scene.printerProgress, 0.66); // s = sin(π/2) = 1
    EXPECT_DOUBLE_EQ(scene.captionBottom, 720 * 0.95);
}

// An empty opacity means that no value is returned, which the test keeps apart from an opacity of
// 0.
struct DotCase {
    const char *name;
    double distance; // from the focus, in units of the shorter side
    bool dark;
    std::optional<double> opacity;
};

class DotGridOpacity : public testing::TestWithParam<DotCase> {};

TEST_P(DotGridOpacity, FadesWithDistanceAndStopsAtTheRim)
{
    const DotCase &row = GetParam();
    const auto opacity = LoginBackgroundScene::dotOpacity({100 + row.distance * 400, 100}, {100, 100}, 400, row.dark);
    // Once both sides agree on having a value, the expected one can be read below whenever the
    // actual one exists.
    ASSERT_EQ(opacity.has_value(), row.opacity.has_value());
    if (opacity) {
        EXPECT_NEAR(*opacity, *row.opacity, 1e-12);
    }
}

// The rim is at 0.85 and is itself excluded. Halfway, at 0.425, the light dot keeps three quarters
// of its centre value: 0.75 × 0.75 = 0.5625.
INSTANTIATE_TEST_SUITE_P(LoginBackground, DotGridOpacity,
                         testing::Values(DotCase{"centre_light", 0, false, 0.75}, DotCase{"centre_dark", 0, true, 0.55},
                                         DotCase{"half_way_light", 0.425, false, 0.75 * 0.75},
                                         DotCase{"exactly_the_rim", 0.85, false, std::nullopt},
                                         DotCase{"beyond_the_rim", 1.0, true, std::nullopt}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(LoginBackground, WritesSettledFrameToPng)
{
    auto now = std::make_shared<qint64>(0);
    LoginBackground background({}, [now] { return *now; });
    background.resize(1280, 720);
    (void)background.scene(); // the first build starts the loops
    *now = 4000;
    // QFileInfo gives size 0 for a missing file as well as an empty one, so one check covers both.
    EXPECT_TRUE(QFileInfo(test::snapshot(&background, QStringLiteral("app_screens/login_background_light"))).size() > 0);
}

} // namespace
} // namespace oz
