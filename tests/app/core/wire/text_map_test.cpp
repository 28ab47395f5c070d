#include "core/wire/text_map.h"

#include "core/wire/decode_error.h"
#include "core/wire/repeated_texts.h"

#include <toolkit/json/json_document.h>

#include <gtest/gtest.h>

namespace oz {
namespace {

std::optional<TextMap> textMapOf(const char *text)
{
    return TextMap::optionalFrom(JsonReader(tk::JsonDocument::parse(text)->root(), "Task"), "options");
}

TEST(TextMap, WritesBackWhatCameAsATreeWouldHave)
{
    // Order, a repeated key, escapes and text beyond ASCII: the written form must be what a
    // tk::Json of the same object gives, as the server compares what it is sent.
    const char *const object = R"({"finish": "matte", "eyelets": "yes", "finish": "gloss",
                                   "note": "a \"b\"\n\u00e9\u4e2d\ud83d\ude00", "": ""})";
    const std::optional<TextMap> map = textMapOf((std::string(R"({"options": )") + object + "}").c_str());
    ASSERT_TRUE(map);
    EXPECT_EQ(map->toJson().dump(), tk::JsonDocument::parseToJson(object).dump());
    ASSERT_EQ(map->entries.size(), 4U);
    EXPECT_EQ(map->entries[0], (std::pair<QString, QString>("finish", "gloss")));
    EXPECT_EQ(map->entries[1].first, "eyelets");
}

TEST(TextMap, IsNoneWhenMissingOrNullAndRefusesOtherValues)
{
    EXPECT_EQ(textMapOf(R"({})"), std::nullopt);
    EXPECT_EQ(textMapOf(R"({"options": null})"), std::nullopt);
    EXPECT_EQ(textMapOf(R"({"options": {}})"), TextMap{});
    const std::pair<const char *, const char *> refused[] = {
        {R"({"options": {"a": "x", "b": 1}})", "Task.options: key \"b\" must be a text, got an integer"},
        {R"({"options": {"a": null}})", "Task.options: key \"a\" must be a text, got null"},
        {R"({"options": ["a"]})", "Task: key \"options\" must be an object, got a list"},
    };
    for (const auto &[text, message] : refused) {
        SCOPED_TRACE(text);
        try {
            (void)textMapOf(text);
            ADD_FAILURE() << "decoded";
        } catch (const DecodeError &error) {
            EXPECT_STREQ(error.what(), message);
        }
    }
}

TEST(TextMap, SharesItsTextsAcrossTheRecordsOfAReply)
{
    const RepeatedTexts texts;
    const std::optional<TextMap> first = textMapOf(R"({"options": {"finish": "matte"}})");
    const std::optional<TextMap> second = textMapOf(R"({"options": {"finish": "matte"}})");
    // The same characters, not merely the same block: the texts of one reply share blocks.
    EXPECT_EQ(second->entries[0].first.constData(), first->entries[0].first.constData());
    EXPECT_EQ(second->entries[0].second.constData(), first->entries[0].second.constData());
}

} // namespace
} // namespace oz
