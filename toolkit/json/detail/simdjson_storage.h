#pragma once
// Packs the parser's element and list position into the opaque bytes of JsonNode, so that only
// the two files that include this one see the parser's header.
#include <simdjson.h>

#include <cstring>
#include <type_traits>

namespace tk::detail {

template<class Value, std::size_t Size>
[[nodiscard]] Value unpack(const std::byte (&bytes)[Size])
{
    static_assert(std::is_trivially_copyable_v<Value> && sizeof(Value) == Size);
    Value value;
    std::memcpy(static_cast<void *>(&value), bytes, Size);
    return value;
}

template<class Value, std::size_t Size>
void pack(std::byte (&bytes)[Size], const Value &value)
{
    static_assert(std::is_trivially_copyable_v<Value> && sizeof(Value) == Size);
    std::memcpy(bytes, static_cast<const void *>(&value), Size);
}

} // namespace tk::detail
