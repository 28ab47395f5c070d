#pragma once
// The state of a print machine.
#include "core/wire/enum_names.h"

namespace oz {

enum class PrinterStatus { active, maintenance, offline, error };

template<>
struct EnumNames<PrinterStatus> {
    static constexpr std::string_view kType = "PrinterStatus";
    static constexpr std::array<std::string_view, 4> kNames{"active", "maintenance", "offline", "error"};
};

} // namespace oz
