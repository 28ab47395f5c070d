#pragma once
// The keys of the last object a JsonObjectIndex was laid out for, in their order, kept as a guess
// for the next one read the same way: the records of one reply nearly always carry the same keys
// in the same order. An object that matches is compared key by key instead of hashed (it takes the
// guess's table of slots), and, with no key repeated, each look-up tries the member after the last
// one found first. The guess only spares work: an object that differs is laid out as if there were none, and becomes the guess.
//
//   tk::JsonKeyOrder order;                        // one per kind of record, kept between records
//   for (tk::JsonNode task : reply) { const tk::JsonObjectIndex index(task, &order); ... }
#include <cstdint>
#include <string>
#include <vector>

namespace tk {

class JsonKeyOrder final
{
private:
    friend class JsonObjectIndex;

    std::string m_bytes;                  // the keys one after another
    std::vector<std::uint32_t> m_lengths; // of each key, in order
    std::vector<std::uint32_t> m_slots;   // as JsonObjectIndex lays them, where it hashes
    bool m_repeats = false;               // some key comes twice
};

} // namespace tk
