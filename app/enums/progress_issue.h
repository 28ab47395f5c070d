#pragma once
// What holds a progress log up; unknown names read as none.
#include "core/wire/enum_names.h"

namespace oz {

enum class ProgressIssue { none, stuck, delay, systemCrash, machineBreakdown, undergoingFix };

template<>
struct EnumNames<ProgressIssue> {
    static constexpr std::string_view kType = "ProgressIssue";
    static constexpr std::array<std::string_view, 6> kNames{"none", "stuck", "delay", "systemCrash", "machineBreakdown", "undergoingFix"};
};

} // namespace oz
