#pragma once
// The layout of a directory list.
#include "core/wire/enum_names.h"

namespace oz {

enum class TableViewMode { table, grid };

template<>
struct EnumNames<TableViewMode> {
    static constexpr std::string_view kType = "TableViewMode";
    static constexpr std::array<std::string_view, 2> kNames{"table", "grid"};
};

} // namespace oz
