#pragma once
// The kind of an inbox entry.
#include "core/wire/enum_names.h"

namespace oz {

enum class InboxItemType { activity };

template<>
struct EnumNames<InboxItemType> {
    static constexpr std::string_view kType = "InboxItemType";
    static constexpr std::array<std::string_view, 1> kNames{"activity"};
};

} // namespace oz
