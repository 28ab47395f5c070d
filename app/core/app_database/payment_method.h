#pragma once
// How a payment against a local invoice was made, stored in the payments table by name.
#include <QString>
#include <QStringView>

#include <optional>

namespace oz {

enum class PaymentMethod { bankTransfer, card, cash, cheque, other };

// "bankTransfer"
[[nodiscard]] QString name(PaymentMethod method);
// "PaymentMethod.bankTransfer"
[[nodiscard]] QString toString(PaymentMethod method);
[[nodiscard]] std::optional<PaymentMethod> paymentMethodFromName(QStringView text);

} // namespace oz
