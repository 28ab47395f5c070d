#include "core/wire/decode_list_of.h"

#include <toolkit/json/json_document.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace oz {
namespace {

int idOf(const tk::JsonNode &entry)
{
    return JsonReader(entry, "Item").required<int>("id");
}

struct ListCase {
    const char *name;
    const char *json;
    const char *field; // nullptr: the reply is the list
    std::optional<std::vector<int>> ids;
    const char *error; // the whole DecodeError text when the list is refused
};

class DecodeListOf : public testing::TestWithParam<ListCase> {};

TEST_P(DecodeListOf, DecodesEveryEntryOrFailsWithItsText)
{
    const ListCase &row = GetParam();
    const auto document = tk::JsonDocument::parse(row.json);
    const auto decode = [&] {
        return row.field ? decodeListOf(document->root(), "Envelope", row.field, &idOf) : decodeListOf(document->root(), "Items", &idOf);
    };
    if (row.ids) {
        EXPECT_EQ(decode(), *row.ids);
        return;
    }
    try {
        (void)decode();
        ADD_FAILURE() << "the list was accepted";
    } catch (const DecodeError &error) {
        EXPECT_STREQ(error.what(), row.error);
    }
}

INSTANTIATE_TEST_SUITE_P(ListOf, DecodeListOf, testing::Values(
    ListCase{"entries_in_order", R"([{"id":3},{"id":1}])", nullptr, std::vector<int>{3, 1}, nullptr},
    ListCase{"empty", "[]", nullptr, std::vector<int>{}, nullptr},
    ListCase{"object_for_the_reply", R"({"id":3})", nullptr, std::nullopt, R"(Items: key "body" is not a list)"},
    ListCase{"null_for_the_payload", "null", "data", std::nullopt, R"(Envelope: key "data" is not a list)"},
    // The entry's own text, without the list's path: what a screen shows for the reply.
    ListCase{"entry_of_the_wrong_kind", R"([{"id":3},{"id":"4"}])", nullptr, std::nullopt,
             R"(Item: key "id" must be an integer, got a text)"},
    ListCase{"entry_no_object", R"([{"id":3},[]])", "data", std::nullopt, "Item: must be an object, got a list"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace oz
