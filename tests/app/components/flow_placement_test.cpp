/*
 * Checks how flowPlacement() breaks item sizes into lines for a width, given the gaps between
 * items and between lines, and what total height it returns.
 */
#include "components/flow_placement.h"

#include <gtest/gtest.h>

namespace oz::test {
namespace {

TEST(FlowPlacement, ItemsWrapWhenTheNextWouldPassTheWidth)
{
    // Three 100-point items, 10 apart, in 230 points: two on the first line, one on the next.
    const FlowPlacement placed = flowPlacement({{100, 20}, {100, 20}, {100, 20}}, 230, 10, 8);
    ASSERT_EQ(placed.boxes.size(), 3u);
    EXPECT_EQ(placed.boxes[0], QRectF(0, 0, 100, 20));
    EXPECT_EQ(placed.boxes[1], QRectF(110, 0, 100, 20));
    EXPECT_EQ(placed.boxes[2], QRectF(0, 28, 100, 20));
    // Two lines of 20 with a gap of 8 between them.
    EXPECT_EQ(placed.height, 48);
    EXPECT_EQ(flowPlacement({{100, 20}, {100, 20}}, 210, 10, 8).height, 20) << "exactly the width still fits";
}

TEST(FlowPlacement, ALineIsAsTallAsItsTallestItemAndCentresTheOthers)
{
    // The first two take 50 + 4 + 50 = 104 of 200. The third starts at 30 + 6 = 36 and ends at 52.
    const FlowPlacement placed = flowPlacement({{50, 10}, {50, 30}, {300, 16}}, 200, 4, 6);
    EXPECT_EQ(placed.boxes[0].top(), 10) << "centred on a 30-point line";
    EXPECT_EQ(placed.boxes[1].top(), 0);
    EXPECT_EQ(placed.boxes[2], QRectF(0, 36, 300, 16)) << "too wide for any line: one of its own";
    EXPECT_EQ(placed.height, 52);
    EXPECT_EQ(flowPlacement({}, 200, 4, 6).height, 0);
}

} // namespace
} // namespace oz::test
