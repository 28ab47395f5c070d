#pragma once
// Short texts of JSON (keys, ids, names, sizes) read eight bytes at a time: whether two are the
// same, whether one is ASCII, and a hash of one. They are too short for a call to memcmp or a
// byte loop to pay; each byte is read once, or twice where the last word overlaps the one before.
#include <cstdint>
#include <cstring>
#include <string_view>

namespace tk {

// The bytes from `at`, `count` of them (at most eight), as one word: the same bytes give the same
// word. From four bytes on it is two loads that may overlap; below, the word's other bytes are 0.
[[nodiscard]] inline std::uint64_t wordAt(const char *at, std::size_t count)
{
    std::uint64_t word = 0;
    if (count == 8) {
        std::memcpy(&word, at, 8);
    } else if (count >= 4) {
        std::uint32_t head = 0;
        std::uint32_t tail = 0;
        std::memcpy(&head, at, 4);
        std::memcpy(&tail, at + count - 4, 4);
        word = std::uint64_t(head) | std::uint64_t(tail) << 32;
    } else {
        for (std::size_t index = 0; index < count; ++index)
            word |= std::uint64_t(static_cast<unsigned char>(at[index])) << (8 * index);
    }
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

// The `length` bytes at `a` and at `b` are the same. From eight bytes on, the last word is one
// load that overlaps the word before.
[[nodiscard]] inline bool sameBytes(const char *a, const char *b, std::size_t length)
{
    if (length < 8)
        return wordAt(a, length) == wordAt(b, length);
    for (std::size_t at = 0; at + 8 < length; at += 8) {
        if (wordAt(a + at, 8) != wordAt(b + at, 8))
            return false;
    }
    return wordAt(a + length - 8, 8) == wordAt(b + length - 8, 8);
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
