#pragma once
// The texts that records of a reply carry of their own (names, descriptions, refs, the ids of
// their entries), made in shared blocks while a decode is open on the thread: each text is a
// QString that points into a block of some 2 KB, which is freed with the last text in it. A
// reply of thousands of records allocates, and later frees, a block per few records instead of
// one per text. RepeatedTexts opens the blocks with its table, so every decodeBody uses them.
//
// A text in a block is an ordinary QString: shared, it copies itself before any change (the
// block's count holds every text in it); alone in its block, the whole block is its own to grow
// into. A text kept longer than its neighbours keeps their block, a few KB at most.
#include <QtCore/QString>

#include <optional>
#include <string_view>

namespace oz {

class TextBlocks final
{
public:
    // Open while any is open on this thread; the last one closed lets the current block go.
    TextBlocks();
    ~TextBlocks();
    TextBlocks(const TextBlocks &) = delete;
    TextBlocks &operator=(const TextBlocks &) = delete;

    // The ASCII text `ascii` as a QString in the current block; none when no blocks are open on
    // this thread or the text is too long to share one.
    [[nodiscard]] static std::optional<QString> asciiText(std::string_view ascii);
};

} // namespace oz
