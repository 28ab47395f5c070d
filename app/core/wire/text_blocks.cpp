#include "core/wire/text_blocks.h"

#include <QtCore/QArrayData>

#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace oz {
namespace {

using Block = QTypedArrayData<char16_t>;

// Of some 2 KB with the header: a few records' texts, and little held where one outlives them.
constexpr qsizetype kBlockCharacters = 1000;
// A longer text gets a block of its own, as it would without the blocks.
constexpr qsizetype kLongestShared = 200;

struct OpenBlocks {
    int openCount = 0;
    Block *block = nullptr; // one count of it is this table's
    char16_t *free = nullptr;
    qsizetype left = 0;

    void letGo()
    {
        if (block && !block->deref())
            Block::deallocate(block);
        block = nullptr;
        free = nullptr;
        left = 0;
    }
    void startBlock()
    {
        letGo();
        auto [header, data] = Block::allocate(kBlockCharacters);
        block = header;
        free = data;
        left = kBlockCharacters;
    }
};

constinit thread_local OpenBlocks openBlocks;

// ASCII bytes widened to UTF-16, sixteen at a time where the processor has SSE2 (every x86-64
// one does): a byte loop costs some five instructions a character, and a record's texts are
// most of what it decodes.
void widen(const char *from, qsizetype length, char16_t *to)
{
    qsizetype at = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (; at + 16 <= length; at += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(from + at));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(to + at), _mm_unpacklo_epi8(bytes, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(to + at + 8), _mm_unpackhi_epi8(bytes, zero));
    }
    if (at + 8 <= length) {
        const __m128i bytes = _mm_loadl_epi64(reinterpret_cast<const __m128i *>(from + at));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(to + at), _mm_unpacklo_epi8(bytes, zero));
        at += 8;
    }
#endif
    for (; at < length; ++at)
        to[at] = char16_t(static_cast<unsigned char>(from[at]));
}

} // namespace

TextBlocks::TextBlocks()
{
    ++openBlocks.openCount;
}

TextBlocks::~TextBlocks()
{
    if (--openBlocks.openCount == 0)
        openBlocks.letGo();
}

std::optional<QString> TextBlocks::asciiText(std::string_view ascii)
{
    OpenBlocks &open = openBlocks;
    const auto length = qsizetype(ascii.size());
    if (open.openCount == 0 || length > kLongestShared)
        return std::nullopt;
    if (open.left < length + 1) // with its terminating zero, which QString keeps after its characters
        open.startBlock();
    char16_t *const text = open.free;
    widen(ascii.data(), length, text);
    text[length] = u'\0';
    open.free += length + 1;
    open.left -= length + 1;
    open.block->ref();
    return QString(QStringPrivate(open.block, text, length));
}

} // namespace oz
