#pragma once
// How a payment against a local invoice was made, stored in the payments table by name.
#include "core/wire/enum_names.h"

#include <QString>

namespace oz {

enum class PaymentMethod { bankTransfer, card, cash, cheque, other };

template<>
struct EnumNames<PaymentMethod> {
    static constexpr std::string_view kType = "PaymentMethod";
    static constexpr std::array<std::string_view, 5> kNames{"bankTransfer", "card", "cash", "cheque", "other"};
};

// "bankTransfer"
[[nodiscard]] QString name(PaymentMethod method);
// "PaymentMethod.bankTransfer"
[[nodiscard]] QString toString(PaymentMethod method);

} // namespace oz
