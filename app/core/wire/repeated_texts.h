#pragma once
// The texts that many records of one reply carry alike (the ids of projects, printers,
// materials and members, sizes, option names). While a RepeatedTexts is open on a thread, each
// distinct text becomes a QString once and every record that reads it shares that one
// (implicitly shared), so a reply of thousands of records allocates, and later frees, one block
// per distinct text instead of one per record. decodeBody opens one for each reply; the table
// lives no longer than the decode, so no text outlives its reply here. It opens TextBlocks too,
// so the texts records hold of their own share blocks as well.
//
//   const RepeatedTexts texts;                               // for this decode, on this thread
//   task.projectId = r.object("project").required<RepeatedText>("id");   // a QString
#include "core/wire/json_value.h"
#include "core/wire/text_blocks.h"

#include <QtCore/QString>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace oz {

class RepeatedTexts final
{
public:
    // Opens the table on this thread; a table opened inside another hides it until it closes.
    RepeatedTexts();
    ~RepeatedTexts();
    RepeatedTexts(const RepeatedTexts &) = delete;
    RepeatedTexts &operator=(const RepeatedTexts &) = delete;

    // The text of `utf8`: the one already made for these bytes by the open table, or a new one
    // when no table is open.
    [[nodiscard]] static QString text(std::string_view utf8);

private:
    struct Entry {
        std::size_t hash;
        std::uint32_t offset; // of its bytes in m_bytes
        std::uint32_t length;
        QString text;
    };

    [[nodiscard]] QString find(std::string_view utf8);
    void grow();

    // Open addressing over positions + 1 in m_entries, a power of two at most half full. Keys
    // are copied into m_bytes: a decoder may read a value built in code, whose document is gone
    // before the table closes.
    std::vector<Entry> m_entries;
    std::vector<std::uint32_t> m_slots;
    std::string m_bytes;
    RepeatedTexts *m_outer = nullptr;
    TextBlocks m_blocks;
};

// Read as a QString, through the open RepeatedTexts: for keys whose values repeat across the
// records of a reply. It accepts and refuses exactly what a QString key does.
struct RepeatedText {};

template<>
struct JsonValue<RepeatedText> {
    static QString read(const tk::JsonNode &json)
    {
        if (!json.isText())
            throwWrongKind("a text", json);
        return RepeatedTexts::text(json.textValue());
    }
};

} // namespace oz
