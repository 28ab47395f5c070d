#include "core/wire/json_value.h"

#include <toolkit/json/json_document.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace oz {
namespace {

class JsonTextFormOfANode : public testing::TestWithParam<const char *> {};

// Numbers are written straight from the node; they must read as the tree's own text does.
TEST_P(JsonTextFormOfANode, IsTheTextOfTheSameValueAsATree)
{
    const tk::JsonNode node = tk::JsonDocument::parse(GetParam())->root();
    EXPECT_EQ(jsonTextForm(node), jsonTextForm(tk::Json::parse(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(JsonValue, JsonTextFormOfANode,
                         testing::Values("0", "-7", "42", "9223372036854775807", "-9223372036854775808",
                                         "18446744073709551615", "2.5", "true", "null", "\"x\"", "[1,\"a\"]",
                                         "{\"a\":1}"));

// ASCII texts take a quicker path than the rest; a byte above 0x7F anywhere, in a whole word or in
// the short tail, sends the text to the UTF-8 decoder.
TEST(JsonValue, TextsReadTheSameWhateverTheirBytes)
{
    const std::string accent = "\u00E9"; // two bytes
    std::vector<std::string> texts = {"", "a", std::string(1, '\0'), "x\0y", accent, "120\u00D780 cm", "\xF0\x9F\x98\x80"};
    for (const std::size_t length : {1, 3, 4, 5, 7, 8, 9, 15, 16, 17, 24}) {
        texts.push_back(std::string(length, 'q'));
        for (const std::size_t at : {std::size_t(0), length / 2, length - 1}) {
            std::string text(length, 'q');
            text.replace(at, 1, accent);
            texts.push_back(text);
        }
    }
    for (const std::string &text : texts) {
        SCOPED_TRACE(testing::PrintToString(text));
        const QString read = qStringOf(text);
        const QString decoded = QString::fromUtf8(text.data(), qsizetype(text.size()));
        EXPECT_EQ(read, decoded);
        EXPECT_EQ(read.isNull(), decoded.isNull());
        EXPECT_EQ(read.toStdString(), text);
    }
}

} // namespace
} // namespace oz
