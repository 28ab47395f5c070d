#include "core/wire/json_value.h"

#include <toolkit/json/json_document.h>

#include <gtest/gtest.h>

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

} // namespace
} // namespace oz
