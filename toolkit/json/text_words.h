#pragma once
// Short texts of JSON (keys, ids, names, sizes) read eight bytes at a time: whether two are the
// same, whether one is ASCII, and a hash of one. They are too short for a call to memcmp or a
// byte loop to pay; each byte is read once, or twice where the last word overlaps the one before.
#include <cstdint>
#include <cstring>
#include <string_view>

namespace tk {

namespace detail {

template<class Word>
[[nodiscard]] inline Word loadAt(const char *at)
{
    Word word;
    std::memcpy(&word, at, sizeof word);
    return word;
}

} // namespace detail

// The bytes from `at`, `count` of them (at most eight), as one word: the same bytes give the same
// word. From four bytes on it is two loads that may overlap; below, the word's other bytes are 0.
[[nodiscard]] inline std::uint64_t wordAt(const char *at, std::size_t count)
{
    if (count == 8)
        return detail::loadAt<std::uint64_t>(at);
    if (count >= 4)
        return std::uint64_t(detail::loadAt<std::uint32_t>(at)) | std::uint64_t(detail::loadAt<std::uint32_t>(at + count - 4)) << 32;
    std::uint64_t word = 0;
    for (std::size_t index = 0; index < count; ++index)
        word |= std::uint64_t(static_cast<unsigned char>(at[index])) << (8 * index);
    return word;
}

// Calls `take` with every word of the text, the last one partial.
template<class Take>
void forEachWord(std::string_view text, Take &&take)
{
    const char *at = text.data();
    std::size_t left = text.size();
    for (; left >= 8; at += 8, left -= 8)
        take(wordAt(at, 8));
    if (left > 0)
        take(wordAt(at, left));
}

// The `length` bytes at `a` and at `b` are the same. The last word, or the last half below eight
// bytes, is one load that overlaps the one before; each pair of loads is compared as it is read,
// as most keys compared differ early or not at all.
[[nodiscard]] inline bool sameBytes(const char *a, const char *b, std::size_t length)
{
    if (length >= 8) {
        for (std::size_t at = 0; at + 8 < length; at += 8) {
            if (detail::loadAt<std::uint64_t>(a + at) != detail::loadAt<std::uint64_t>(b + at))
                return false;
        }
        return detail::loadAt<std::uint64_t>(a + length - 8) == detail::loadAt<std::uint64_t>(b + length - 8);
    }
    if (length >= 4)
        return detail::loadAt<std::uint32_t>(a) == detail::loadAt<std::uint32_t>(b)
               && detail::loadAt<std::uint32_t>(a + length - 4) == detail::loadAt<std::uint32_t>(b + length - 4);
    for (; length > 0; ++a, ++b, --length) {
        if (*a != *b)
            return false;
    }
    return true;
}

// The two texts are the same: their lengths first, then their bytes as sameBytes compares them.
[[nodiscard]] inline bool sameText(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && sameBytes(a.data(), b.data(), a.size());
}

[[nodiscard]] inline bool isAscii(std::string_view text)
{
    std::uint64_t high = 0;
    forEachWord(text, [&high](std::uint64_t word) { high |= word; });
    return (high & 0x8080'8080'8080'8080ULL) == 0;
}

// Mixes every word with a multiply and a shift, and the length first, so texts that differ in any
// byte, or only in length, land apart.
[[nodiscard]] inline std::size_t hashOfText(std::string_view text)
{
    std::uint64_t hash = 0x9E37'79B9'7F4A'7C15ULL ^ text.size();
    forEachWord(text, [&hash](std::uint64_t word) {
        hash = (hash ^ word) * 0xBF58'476D'1CE4'E5B9ULL;
        hash ^= hash >> 31;
    });
    return std::size_t(hash);
}

} // namespace tk
