// The update sheets' card: its soft shadow, painted alone on a clear picture, fades out inside
// the widget's edges in the light and the dark look; and a sheet shown in a phone-wide window
// keeps its card clear of the window's sides while the shadow's room reaches past them.
#include "self_update/update_card.h"
#include "self_update/update_version_dialog_content.h"
#include "update_fixture.h"

#include "tests/app/core/testing/painted_edges.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <gtest/gtest.h>

namespace oz::test {
namespace {

class UpdateCardShadow : public testing::TestWithParam<bool> {};

TEST_P(UpdateCardShadow, FadesOutInsideTheCardsEdges)
{
    const bool dark = GetParam();
    UpdateCard card({.isDark = [dark] { return dark; }});
    card.resize(420 + 2 * UpdateCard::kShadowMargin, 300 + 2 * UpdateCard::kShadowMargin);
    const EdgeAlpha edges = paintedEdgeAlpha(card);
    EXPECT_EQ(edges.top, 0) << "top edge";
    EXPECT_EQ(edges.bottom, 0) << "bottom edge";
    EXPECT_EQ(edges.left, 0) << "left edge";
    EXPECT_EQ(edges.right, 0) << "right edge";
}

TEST_P(UpdateCardShadow, OfferSheetAtPhoneWidthKeepsItsCardFiftySixPointsFromTheSides)
{
    const bool dark = GetParam();
    PlatformLookScope look(dark);
    UpdateFixture fixture;
    fixture.window.resize(390, 800);
    (void)UpdateVersionDialogContent::show(fixture.navigator->currentPage(),
                                           {.currentVersion = QStringLiteral("1.0.0"), .newVersion = QStringLiteral("1.1.0")}, {});
    auto *sheet = fixture.window.findChild<UpdateVersionDialogContent *>();
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(waitForAnimationsToEnd(*sheet));
    const int cardLeft = sheet->mapTo(&fixture.window, QPoint(UpdateCard::kShadowMargin, 0)).x();
    const int cardRight = sheet->mapTo(&fixture.window, QPoint(sheet->width() - UpdateCard::kShadowMargin, 0)).x();
    EXPECT_EQ(cardLeft, 56);
    EXPECT_EQ(fixture.window.width() - cardRight, 56);
    snapshot(&fixture.window, dark ? QStringLiteral("self_update/offer_sheet_phone_dark")
                                   : QStringLiteral("self_update/offer_sheet_phone_light"));
}

INSTANTIATE_TEST_SUITE_P(Looks, UpdateCardShadow, testing::Bool());

} // namespace
} // namespace oz::test
