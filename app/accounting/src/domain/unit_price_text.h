#pragma once
// Unit prices that may hold fractions of a minor unit (purchase orders), as text: up to three
// decimals beyond the currency's, trailing zeros beyond them dropped.
#include "accounting/src/domain/money.h"

#include <QString>

namespace oz::accounting {

// What an input field starts from: "123.456", "123.40", "0.0125"; with 0 decimals "5", "5.5".
[[nodiscard]] QString editableUnitPrice(const Money &money, double priceMinor);
// A whole price as Money::plain ("1,250.00"), any other as editableUnitPrice.
[[nodiscard]] QString formatUnitPrice(const Money &money, double priceMinor);

} // namespace oz::accounting
