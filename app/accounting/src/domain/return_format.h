#pragma once
// The layout of a regime's tax return: the UAE VAT 201, the Saudi VAT return, the UK nine
// boxes, or a plain summary of output and input tax.
#include <QString>

namespace oz::accounting {

enum class ReturnFormat { uaeVat201, ksaVat, ukNineBox, summary };

[[nodiscard]] QString name(ReturnFormat format);     // "uaeVat201"
[[nodiscard]] QString toString(ReturnFormat format); // "ReturnFormat.uaeVat201"

} // namespace oz::accounting
