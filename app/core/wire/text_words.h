#pragma once
// Short texts of the wire (ids, names, sizes) read eight bytes at a time: whether a text is ASCII,
// and a hash of its bytes. Both read each byte once, in whole words where the text is long enough.
#include <cstdint>
#include <cstring>
#include <string_view>

namespace oz {

namespace detail {

// The bytes from `at`, `count` of them (at most eight), as one word; the word's other bytes are 0.
[[nodiscard]] inline std::uint64_t wordAt(const char *at, std::size_t count)
{
    std::uint64_t word = 0;
    if (count == 8) {
        std::memcpy(&word, at, 8);
    } else if (count >= 4) { // two loads that may overlap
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

} // namespace detail

[[nodiscard]] inline bool isAscii(std::string_view text)
{
    std::uint64_t high = 0;
    detail::forEachWord(text, [&high](std::uint64_t word) { high |= word; });
    return (high & 0x8080'8080'8080'8080ULL) == 0;
}

// Mixes every word with a multiply and a shift, and the length first, so texts that differ in any
// byte, or only in length, land apart.
[[nodiscard]] inline std::size_t hashOfText(std::string_view text)
{
    std::uint64_t hash = 0x9E37'79B9'7F4A'7C15ULL ^ text.size();
    detail::forEachWord(text, [&hash](std::uint64_t word) {
        hash = (hash ^ word) * 0xBF58'476D'1CE4'E5B9ULL;
        hash ^= hash >> 31;
    });
    return std::size_t(hash);
}

} // namespace oz
