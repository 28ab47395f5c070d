#pragma once
// A report period, sent by name as the "for" query parameter.
#include "core/wire/enum_names.h"

namespace oz {

enum class Period { thisWeek, thisMonth, thisYear };

template<>
struct EnumNames<Period> {
    static constexpr std::string_view kType = "Period";
    static constexpr std::array<std::string_view, 3> kNames{"thisWeek", "thisMonth", "thisYear"};
};

} // namespace oz
