#pragma once
// How a progress log is shown; derived from the log, never stored.
#include "core/wire/enum_names.h"

namespace oz {

enum class ProgressStatus { completed, issues, inProgress, pending };

template<>
struct EnumNames<ProgressStatus> {
    static constexpr std::string_view kType = "ProgressStatus";
    static constexpr std::array<std::string_view, 4> kNames{"completed", "issues", "inProgress", "pending"};
};

} // namespace oz
