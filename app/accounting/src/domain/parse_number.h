#pragma once
// Reading what a user typed into a number field: grouping commas are ignored and the rest
// must be a plain decimal number (sign, digits, decimal point, exponent). Words such as "inf"
// or "nan" and hexadecimal are refused, as they are no amount a form can send.
#include <QString>

#include <optional>

namespace oz::accounting {

// "1,234.50" gives 1234.5, "-3" gives -3, "1e3" gives 1000; "", "12a", "nan", "inf" and "0x10"
// give none. Blanks around the number are allowed.
[[nodiscard]] std::optional<double> parseNumber(const QString &text);
// The quantity a line's price is asked for: 1 when the text is no number.
[[nodiscard]] double quotedQuantity(const QString &quantityText);

} // namespace oz::accounting
