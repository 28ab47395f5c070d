/*
 * Checks that mergeByObjectId joins two lists, both in descending order of id, into one in the
 * same order.
 */
#include "utils/merge_by_object_id.h"

#include <gtest/gtest.h>

#include <string>

namespace oz {
namespace {

struct Row {
    int id;
    std::string from;
    friend bool operator==(const Row &, const Row &) = default;
};

TEST(MergeByObjectId, IncomingReplacesHeldAndOrderIsKept)
{
    const std::vector<Row> held{{9, "held"}, {7, "held"}, {5, "held"}};
    const std::vector<Row> incoming{{8, "new"}, {7, "new"}, {2, "new"}};
    // Id 7 is in both lists and appears once, with the incoming content; 8 and 2 fall into place
    // among the held rows.
    EXPECT_EQ(mergeByObjectId(held, incoming),
              (std::vector<Row>{{9, "held"}, {8, "new"}, {7, "new"}, {5, "held"}, {2, "new"}}));
    EXPECT_EQ(mergeByObjectId({}, incoming), incoming);
    EXPECT_EQ(mergeByObjectId(held, {}), held);
}

} // namespace
} // namespace oz
