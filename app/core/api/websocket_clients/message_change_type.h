#pragma once
// What a realtime message event changed, selected by position; text form "MessageChangeType.<name>".
#include "core/wire/enum_names.h"

namespace oz {

enum class MessageChangeType { created, updated, deleted };

template<>
struct EnumNames<MessageChangeType> {
    static constexpr std::string_view kType = "MessageChangeType";
    static constexpr std::array<std::string_view, 3> kNames{"created", "updated", "deleted"};
    static constexpr std::array<std::string_view, 3> kWireNames = kNames;
};

} // namespace oz
