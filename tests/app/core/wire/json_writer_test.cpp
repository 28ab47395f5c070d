/*
 * Checks the JSON text that JsonWriter's chained calls produce, from key order to the handling of
 * absent values.
 */
#include "core/wire/json_writer.h"

#include <gtest/gtest.h>

namespace oz {
namespace {

TEST(JsonWriter, KeepsTheOrderKeysAreAddedIn)
{
    // "zeta" comes before "alpha" so that sorted keys would show. An empty optional is written as
    // null, and a reference becomes an object holding only the id.
    const tk::Json json = JsonWriter()
                              .add("zeta", 1)
                              .add("alpha", QString("a"))
                              .add("none", std::optional<int>())
                              .add("at", DateTime::utc({2024, 3, 5, 1, 2, 3, 4, 5}))
                              .add("list", std::vector<QString>{"x", "y"})
                              .addReference("project", QString("p1"))
                              .take();
    EXPECT_EQ(json.dump(),
              R"({"zeta":1,"alpha":"a","none":null,"at":"2024-03-05T01:02:03.004005Z","list":["x","y"],"project":{"id":"p1"}})");
}

TEST(JsonWriter, LeavesKeysOutOnlyWhenAsked)
{
    // addUnlessNone drops an empty optional and addIf drops a key whose condition is false, but
    // plain add still writes "maybe" as null.
    const tk::Json json = JsonWriter()
                              .addUnlessNone("gone", std::optional<QString>())
                              .addUnlessNone("kept", std::optional<double>(2.5))
                              .addIf(false, "flagOff", true)
                              .addIf(true, "flagOn", true)
                              .add("maybe", std::optional<std::vector<int>>())
                              .take();
    EXPECT_EQ(json.dump(), R"({"kept":2.5,"flagOn":true,"maybe":null})");
}

TEST(JsonWriter, AnEmptyRecordIsAnObject)
{
    // With nothing added, take must give an object, not null.
    EXPECT_EQ(JsonWriter().take().dump(), "{}");
}

} // namespace
} // namespace oz
