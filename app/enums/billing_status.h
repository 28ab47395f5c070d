#pragma once
// A task's billing state; a cancelled task may only leave printing.
#include "core/wire/enum_names.h"

namespace oz {

enum class BillingStatus { pending, quoteGiven, invoiced, cancelled, foc };

template<>
struct EnumNames<BillingStatus> {
    static constexpr std::string_view kType = "BillingStatus";
    static constexpr std::array<std::string_view, 5> kNames{"pending", "quoteGiven", "invoiced", "cancelled", "foc"};
};

} // namespace oz
