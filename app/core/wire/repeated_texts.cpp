/*
 * Interns texts in the innermost table open on the current thread. Construction puts the table in
 * a thread-local pointer and destruction restores the outer one, so tables must close on their own
 * thread in reverse order of opening. A lookup hashes the bytes, probes the slots linearly and
 * compares the stored bytes before it hands out a shared QString.
 */
#include "core/wire/repeated_texts.h"

#include <toolkit/json/text_words.h>

namespace oz {
namespace {

thread_local RepeatedTexts *openTexts = nullptr;

constexpr std::uint32_t kEmpty = 0;
constexpr std::size_t kFirstSlots = 64;

} // namespace

RepeatedTexts::RepeatedTexts() : m_outer(openTexts)
{
    openTexts = this;
}

RepeatedTexts::~RepeatedTexts()
{
    openTexts = m_outer;
}

QString RepeatedTexts::text(std::string_view utf8)
{
    RepeatedTexts *const open = openTexts;
    return open ? open->find(utf8) : qStringOf(utf8);
}

QString RepeatedTexts::find(std::string_view utf8)
{
    if (m_slots.empty())
        m_slots.assign(kFirstSlots, kEmpty);
    const std::size_t hash = tk::hashOfText(utf8);
    const std::size_t mask = m_slots.size() - 1;
    std::size_t slot = hash & mask;
    // The probe ends because grow() keeps at least half of the slots empty; the mask wraps it
    // round to the start.
    for (; m_slots[slot] != kEmpty; slot = (slot + 1) & mask) {
        const Entry &entry = m_entries[m_slots[slot] - 1];
        if (entry.hash == hash && entry.length == utf8.size()
            && tk::sameBytes(m_bytes.data() + entry.offset, utf8.data(), utf8.size()))
            return entry.text;
    }
    m_entries.push_back({hash, std::uint32_t(m_bytes.size()), std::uint32_t(utf8.size()), qStringOf(utf8)});
    m_bytes.append(utf8);
    m_slots[slot] = std::uint32_t(m_entries.size());
    QString made = m_entries.back().text;
    // The 33rd entry in 64 slots gives 66 > 64, so the table doubles to 128.
    if (2 * m_entries.size() > m_slots.size())
        grow();
    return made;
}

void RepeatedTexts::grow()
{
    m_slots.assign(2 * m_slots.size(), kEmpty);
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t position = 0; position < m_entries.size(); ++position) {
        // The stored hash is enough here: the entries are already distinct, so no bytes need
        // comparing.
        std::size_t slot = m_entries[position].hash & mask;
        while (m_slots[slot] != kEmpty)
            slot = (slot + 1) & mask;
        m_slots[slot] = std::uint32_t(position + 1);
    }
}

} // namespace oz
