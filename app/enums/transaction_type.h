#pragma once
// The kind of a stock movement; on the wire "stock_in", "stock_out", "adjustment".
#include "core/wire/enum_names.h"

namespace oz {

enum class TransactionType { stockIn, stockOut, adjustment };

template<>
struct EnumNames<TransactionType> {
    static constexpr std::string_view kType = "TransactionType";
    static constexpr std::array<std::string_view, 3> kNames{"stockIn", "stockOut", "adjustment"};
};

// The names on the wire, in the order of the values.
inline constexpr std::array<std::string_view, 3> kTransactionTypeWireNames{"stock_in", "stock_out", "adjustment"};

[[nodiscard]] constexpr std::string_view wireNameOf(TransactionType value)
{
    return kTransactionTypeWireNames[std::size_t(value)];
}

[[nodiscard]] constexpr std::optional<TransactionType> transactionTypeFromWire(std::string_view name)
{
    return enumFromTable<TransactionType>(kTransactionTypeWireNames, name);
}

} // namespace oz
