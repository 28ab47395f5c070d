/*
 * Checks how JSON text is parsed into a document and read through its nodes. Parsing either
 * returns a shared document or throws JsonParseError with a fixed text, and nodes then give
 * values, sizes, members and Json copies. Several tests read a node after the pointer to its
 * document is gone, or keep several documents alive at once, to check who owns the values. Nodes
 * made from a Json value in code must answer in the same way as parsed ones.
 */
#include "toolkit/json/json_document.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tk {
namespace {

// Arrays inside one another, so nested(3) is "[[[]]]".
std::string nested(std::size_t depth)
{
    return std::string(depth, '[') + std::string(depth, ']');
}

struct ParseCase {
    const char *name;
    std::string text;
    const char *error; // our own text, or nullptr when the text must parse
};

class JsonDocumentParse : public testing::TestWithParam<ParseCase> {};

TEST_P(JsonDocumentParse, ReadsOrRefusesWithItsOwnText)
{
    const ParseCase &row = GetParam();
    // No error text means the parse must succeed. The return keeps such a row away from the check
    // below, which expects a throw.
    if (!row.error) {
        EXPECT_NO_THROW((void)JsonDocument::parse(row.text));
        return;
    }
    try {
        (void)JsonDocument::parse(row.text);
        ADD_FAILURE() << "parsed";
    } catch (const JsonParseError &error) {
        // The whole message is compared, so wording from the underlying parser cannot slip into
        // it.
        EXPECT_STREQ(error.what(), row.error);
    }
}

// The depth limit itself is accepted and one level more is refused. 1e400 is well-formed JSON but
// past the largest double, about 1.8e308, so it gets the number message. Blank text counts as
// empty, and a second value after the first makes the text "not JSON".
INSTANTIATE_TEST_SUITE_P(
    JsonDocument, JsonDocumentParse,
    testing::Values(ParseCase{"object", R"({"a":[1,2.5,"x",null,true]})", nullptr},
                    ParseCase{"nested_to_the_limit", nested(JsonDocument::kMaxDepth), nullptr},
                    ParseCase{"issue_17_nested_past_the_limit", nested(JsonDocument::kMaxDepth + 1),
                              "is nested deeper than 512 levels"},
                    ParseCase{"issue_17_nested_60000_deep", nested(60000), "is nested deeper than 512 levels"},
                    ParseCase{"issue_17_real_out_of_range", "1e400", "holds a malformed or out-of-range number"},
                    ParseCase{"issue_17_invalid_utf8", "{\"token\":\"ab\xff\xfe\"}", "is not valid UTF-8"},
                    ParseCase{"issue_17_captive_portal_page", "<html><body>Sign in to the Wi-Fi</body></html>",
                              "is not JSON"},
                    ParseCase{"empty", "", "is empty"},
                    ParseCase{"blank", "  \n", "is empty"},
                    ParseCase{"cut_short", R"({"a":[1,2)", "is not JSON"},
                    ParseCase{"trailing_content", R"({"a":1} {"b":2})", "is not JSON"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(JsonDocument, KeepsKeyOrderAndIntegerKinds)
{
    // 18446744073709551615 is 2^64 - 1, which fits only an unsigned 64-bit integer, and 3.0 must
    // not turn into the integer 3. The keys are out of alphabetical order so that sorting would
    // show in the dump.
    const Json tree = JsonDocument::parseToJson(R"({"z":1,"a":-2,"m":3.0,"big":18446744073709551615})");
    EXPECT_EQ(tree.dump(), R"({"z":1,"a":-2,"m":3.0,"big":18446744073709551615})");
    EXPECT_TRUE(tree["m"].is_number_float());
    EXPECT_TRUE(tree["big"].is_number_unsigned());
}

TEST(JsonDocument, ARepeatedKeyReadsAsItsLastValue)
{
    const JsonNode root = JsonDocument::parse(R"({"id":1,"id":2})")->root();
    EXPECT_EQ(root.find("id")->integerValue(), 2);
    EXPECT_EQ(root.toJson(), (Json{{"id", 2}}));
}

TEST(JsonDocument, EachDocumentKeepsItsOwnValuesWhileBuffersPassBetweenThem)
{
    // A document that goes lends its buffers to the next parse on the thread: a larger text, a
    // smaller one, a refused one, and two documents alive at once must each read as their own.
    std::string large = "[";
    for (int i = 0; i < 2000; ++i)
        large += (i ? "," : "") + std::string(R"({"n":)") + std::to_string(i) + R"(,"s":"text )" + std::to_string(i) + "\"}";
    large += "]";
    {
        // The document's pointer is a temporary that ends with this statement, so the node has to
        // keep the document alive. The scope around it ends the large document before the small
        // one is parsed.
        const JsonNode root = JsonDocument::parse(large)->root();
        EXPECT_EQ(root.size(), 2000u);
    }
    const std::shared_ptr<const JsonDocument> small = JsonDocument::parse(R"({"s":"small"})");
    // The refused parse happens while the small document is alive, which must still read as
    // "small" afterwards.
    EXPECT_THROW((void)JsonDocument::parse(R"({"s":)"), JsonParseError);
    const std::shared_ptr<const JsonDocument> second = JsonDocument::parse(R"({"s":"second"})");
    EXPECT_EQ(small->root().find("s")->textValue(), "small");
    EXPECT_EQ(second->root().find("s")->textValue(), "second");
    const std::shared_ptr<const JsonDocument> again = JsonDocument::parse(large);
    // The view outlives the node it came from. It stays valid because the document held by "again"
    // owns the text.
    std::string_view last;
    for (const JsonNode entry : again->root())
        last = entry.find("s")->textValue();
    EXPECT_EQ(last, "text 1999");
}

TEST(JsonNode, CountsAListPastWhatTheParserKeepsCount)
{
    // The parser stops counting a list's entries at 2^24 - 1; whatever sizes storage by the count
    // needs the real one. Values of every width on the tape come first, then small numbers.
    constexpr std::size_t kZeros = (std::size_t(1) << 24) + 1;
    // Five entries of different kinds come before the zeros, hence the + 5 in the expected size.
    std::string text = R"([{"a":[1,2],"b":{}},1.5,"x",true,null)";
    // Each zero adds the two bytes ",0" and the closing bracket adds one. With 2^24 + 1 zeros that
    // is over 33 million bytes, so the space is taken once.
    text.reserve(text.size() + 2 * kZeros + 1);
    for (std::size_t i = 0; i < kZeros; ++i)
        text += ",0";
    text += "]";
    const std::shared_ptr<const JsonDocument> document = JsonDocument::parse(text);
    // Empties the source text, so the counts below have to come from the document alone.
    text = {};
    EXPECT_EQ(document->root().size(), kZeros + 5);
    EXPECT_EQ((*document->root().begin()).size(), 2u); // the first entry, an object, counted as kept
}

TEST(JsonNode, AValueBuiltInCodeIsReadTheSameWay)
{
    // The Json is a temporary, so the node must hold on to the value for the reads that follow. 7
    // and 7.0 are equal as numbers but must keep different kinds.
    const JsonNode node = Json{{"name", "caf\xc3\xa9"}, {"n", 7}, {"r", 7.0}, {"list", {1, 2}}};
    EXPECT_EQ(node.find("name")->textValue(), "caf\xc3\xa9");
    EXPECT_EQ(node.find("n")->kind(), JsonKind::integer);
    EXPECT_EQ(node.find("r")->kind(), JsonKind::real);
    EXPECT_EQ(node.find("list")->size(), 2u);
    EXPECT_FALSE(node.find("missing"));
}

TEST(JsonNode, GivesAnObjectsMembersInTheirOrderARepeatedKeyEachTime)
{
    const auto document = JsonDocument::parse(R"({"b":1,"a":[2],"b":"x","":null})");
    // Unlike find() and toJson(), where the last value of a repeated key wins, members() gives
    // both "b" entries and counts them both, so the size is 4.
    const JsonNode::Members members = document->root().members();
    std::vector<std::pair<std::string, Json>> read;
    for (const auto &[key, value] : members)
        read.emplace_back(key, value.toJson());
    const std::vector<std::pair<std::string, Json>> expected{{"b", 1}, {"a", Json::array({2})}, {"b", "x"}, {"", nullptr}};
    EXPECT_EQ(members.size(), 4u);
    EXPECT_EQ(read, expected);
}

TEST(JsonNode, WalkingAValueOfAnotherKindFindsNothing)
{
    // A string has neither entries nor members, so lookup and iteration come back empty instead of
    // failing.
    const JsonNode text = Json("x");
    EXPECT_FALSE(text.find("a"));
    EXPECT_TRUE(text.begin() == text.end());
    EXPECT_TRUE(text.members().empty());
}

} // namespace
} // namespace tk
