/*
 * Checks that looking up keys through an index gives the same answer as JsonNode::find, which
 * walks the object and serves as the reference. One group of cases builds a new index for each
 * key, over objects of sizes that lead to different ways of storing the keys. The other reads a
 * series of objects with one shared key order, where what was learned from one object must not
 * change the answers for the next.
 */
#include "toolkit/json/json_object_index.h"

#include "toolkit/json/json_document.h"

#include <gtest/gtest.h>

#include <string>

namespace tk {
namespace {

// An object of `count` keys that share long heads and tails, so that the index's table holds
// collisions, followed by `extra` (",\"k\":v" pairs written out).
std::string crowdedObject(int count, const std::string &extra = {})
{
    // With a count of 2 this gives {"productionStart0Time":0,"productionStart1Time":1}. The extra
    // text goes in unchanged before the closing brace, so it must bring its own leading comma and
    // needs a count of at least 1.
    std::string text = "{";
    for (int i = 0; i < count; ++i)
        text += (i ? "," : "") + std::string("\"productionStart") + std::to_string(i) + "Time\":" + std::to_string(i);
    return text + extra + "}";
}

void expectSameAsFind(const JsonNode &object, const std::string &key)
{
    const std::optional<JsonNode> walked = object.find(key);
    // The index is a temporary, so the node it found must stay readable after the index is gone.
    const std::optional<JsonNode> indexed = JsonObjectIndex(object).find(key);
    // A failed ASSERT leaves only this helper, so the test goes on to its next key. It also guards
    // the reads through both optionals below.
    ASSERT_EQ(indexed.has_value(), walked.has_value()) << key;
    if (walked) {
        EXPECT_EQ(indexed->toJson(), walked->toJson()) << key;
    }
}

struct IndexCase {
    const char *name;
    std::string object;
    std::vector<std::string> keys;
};

class JsonObjectIndexFind : public testing::TestWithParam<IndexCase> {};

TEST_P(JsonObjectIndexFind, AnswersAsAWalkOverTheObject)
{
    // The node keeps its document alive, as the pointer from parse() ends here.
    const JsonNode object = JsonDocument::parse(GetParam().object)->root();
    for (const std::string &key : GetParam().keys)
        expectSameAsFind(object, key);
}

// The extra member adds one to the count: largest_kept_in_place has 40 members,
// crowded_repeat_at_the_end 41 and smallest_hashed 9. Missing keys such as
// "productionStart300Time" share head and tail with present ones, so a partial comparison would
// find them wrongly. In utf8_keys the object spells the letter as a JSON escape, while the keys
// asked hold its UTF-8 bytes.
INSTANTIATE_TEST_SUITE_P(
    JsonObjectIndex, JsonObjectIndexFind,
    testing::Values(
        IndexCase{"empty_object", "{}", {"a", ""}},
        IndexCase{"short_and_empty_keys", R"({"":1,"a":2,"ab":[3],"abcdefg":null,"abcdefgh":{"x":1}})",
                  {"", "a", "ab", "abc", "abcdefg", "abcdefgh", "abcdefghi", "b"}},
        IndexCase{"repeated_key_last_counts", R"({"id":1,"name":"x","id":2,"id":3})", {"id", "name"}},
        IndexCase{"crowded_keys", crowdedObject(300), {"productionStart0Time", "productionStart299Time",
                                                       "productionStart300Time", "productionStartTime"}},
        IndexCase{"crowded_repeat_at_the_end", crowdedObject(40, R"(,"productionStart7Time":"again")"),
                  {"productionStart7Time", "productionStart8Time"}},
        IndexCase{"largest_kept_in_place", crowdedObject(39, R"(,"productionStart7Time":"again")"),
                  {"productionStart7Time", "productionStart38Time", "productionStart39Time", "productionStart3Tim"}},
        IndexCase{"smallest_hashed", crowdedObject(8, R"(,"productionStart2Time":"again")"),
                  {"productionStart2Time", "productionStart7Time", "productionStart8Time"}},
        IndexCase{"utf8_keys", R"({"caf\u00e9":1,"cafe":2,"\u00e9t\u00e9 longer key":3})",
                  {"caf\xc3\xa9", "cafe", "\xc3\xa9t\xc3\xa9 longer key", "caf"}}),
    [](const auto &info) { return std::string(info.param.name); });

struct OrderCase {
    const char *name;
    std::vector<std::string> objects; // read one after another with one key order
    std::vector<std::string> keys;    // asked of each, in this order
};

class JsonObjectIndexKeyOrder : public testing::TestWithParam<OrderCase> {};

TEST_P(JsonObjectIndexKeyOrder, AnswersAsAWalkWhateverTheObjectBefore)
{
    // Declared outside the loop on purpose, so that each object is read with what the ones before
    // it left there.
    JsonKeyOrder order;
    for (const std::string &text : GetParam().objects) {
        const JsonNode object = JsonDocument::parse(text)->root();
        // One index answers all the keys of an object, so a lookup may also be affected by the
        // lookups before it. Asking for missing and repeated keys out of order covers that.
        const JsonObjectIndex index(object, &order);
        for (const std::string &key : GetParam().keys) {
            const std::optional<JsonNode> walked = object.find(key);
            const std::optional<JsonNode> indexed = index.find(key);
            ASSERT_EQ(indexed.has_value(), walked.has_value()) << text << " " << key;
            if (walked) {
                EXPECT_EQ(indexed->toJson(), walked->toJson()) << text << " " << key;
            }
        }
    }
}

// Each series starts with an object that sets an expectation and goes on with ones that break or
// repeat it. After id, name, size comes id, name, id: "id" must now give 2 from the last place,
// not 1 from the first, and "size" must be missing. "wxyz" takes the place of "efgh" with the same
// length, so comparing lengths is not enough. In the series with the added last key,
// {"a":1,"b":2,"x":3,"a":5} must give 5 for "a".
INSTANTIATE_TEST_SUITE_P(
    JsonObjectIndex, JsonObjectIndexKeyOrder,
    testing::Values(
        OrderCase{"same_keys_asked_out_of_order",
                  {R"({"id":1,"name":"a","size":2})", R"({"id":3,"name":"b","size":4})", R"({"id":5,"name":"c","size":6})"},
                  {"size", "id", "missing", "name", "name", "id"}},
        OrderCase{"a_key_repeated_where_the_guess_had_another",
                  {R"({"id":1,"name":"a","size":2})", R"({"id":1,"name":"a","id":2})", R"({"id":1,"name":"a","size":2})"},
                  {"id", "name", "size"}},
        OrderCase{"a_repeat_in_the_guess_itself",
                  {R"({"id":1,"name":"a","id":2})", R"({"id":3,"name":"b","id":4})"}, {"id", "name"}},
        OrderCase{"same_lengths_other_keys",
                  {R"({"abcd":1,"efgh":2,"ijkl":3})", R"({"abcd":1,"efgh":2,"abcd":3})", R"({"abcd":1,"wxyz":2,"ijkl":3})"},
                  {"abcd", "efgh", "ijkl", "wxyz"}},
        OrderCase{"keys_moved_or_dropped",
                  {R"({"a":1,"b":2,"c":3,"d":4})", R"({"b":2,"a":1,"c":3,"d":4})", R"({"a":1,"b":2,"c":3})", "{}"},
                  {"a", "b", "c", "d"}},
        OrderCase{"only_the_last_key_differs_or_is_added",
                  {R"({"a":1,"b":2,"c":3})", R"({"a":1,"b":2,"x":3})", R"({"a":1,"b":2,"x":3,"c":4})",
                   R"({"a":1,"b":2,"x":3,"a":5})", R"({"a":1,"b":2,"x":3})"},
                  {"a", "b", "c", "x"}},
        OrderCase{"hashed_objects_after_a_guess",
                  {crowdedObject(12), crowdedObject(12), crowdedObject(12, R"(,"productionStart3Time":"again")"),
                   crowdedObject(12)},
                  {"productionStart3Time", "productionStart11Time", "productionStart12Time"}},
        OrderCase{"larger_than_kept_in_place", {crowdedObject(60), crowdedObject(60, R"(,"productionStart7Time":0)")},
                  {"productionStart7Time", "productionStart59Time"}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(JsonObjectIndex, ANodeOfAnotherKindHasNoMembers)
{
    // The string "id" has the same text as the key asked for, yet it is a value and not a member,
    // so it must not match.
    for (const char *text : {"[1,2]", "\"id\"", "null", "7"})
        EXPECT_FALSE(JsonObjectIndex(JsonDocument::parse(text)->root()).find("id")) << text;
}

} // namespace
} // namespace tk
