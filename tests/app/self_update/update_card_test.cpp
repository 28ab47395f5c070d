// The update sheets' card: its soft shadow, painted alone on a clear picture, fades out inside
// the widget's edges in the light and the dark look.
#include "self_update/update_card.h"

#include "tests/app/core/testing/painted_edges.h"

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

INSTANTIATE_TEST_SUITE_P(Looks, UpdateCardShadow, testing::Bool());

} // namespace
} // namespace oz::test
