#include "toolkit/json/text_words.h"

#include <gtest/gtest.h>

#include <string>

namespace tk {
namespace {

// Every length up to three words, so that each way of loading (bytes, two overlapping halves,
// whole words, an overlapping last word) is reached, and a difference in each byte of each.
TEST(TextWords, TextsDifferingInAnyByteAreNotTheSameAndHashApart)
{
    for (std::size_t length = 0; length <= 24; ++length) {
        const std::string text(length, 'k');
        EXPECT_TRUE(sameBytes(text.data(), std::string(text).data(), length)) << length;
        EXPECT_TRUE(isAscii(text)) << length;
        for (std::size_t at = 0; at < length; ++at) {
            std::string other = text;
            other[at] = char(0xC3);
            EXPECT_FALSE(sameBytes(text.data(), other.data(), length)) << length << " at " << at;
            EXPECT_NE(hashOfText(text), hashOfText(other)) << length << " at " << at;
            EXPECT_FALSE(isAscii(other)) << length << " at " << at;
        }
    }
    EXPECT_NE(hashOfText("ab"), hashOfText(std::string("ab\0", 3)));
}

} // namespace
} // namespace tk
