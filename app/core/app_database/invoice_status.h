#pragma once
// The state of a local invoice, stored in the invoices table by its value's name.
#include "core/wire/enum_names.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace oz {

enum class InvoiceStatus { draft, sent, paid, partiallyPaid, overdue, cancelled };

template<>
struct EnumNames<InvoiceStatus> {
    static constexpr std::string_view kType = "InvoiceStatus";
    static constexpr std::array<std::string_view, 6> kNames{"draft", "sent", "paid", "partiallyPaid", "overdue",
                                                            "cancelled"};
};

// "partiallyPaid"
[[nodiscard]] QString name(InvoiceStatus status);
// "InvoiceStatus.partiallyPaid"
[[nodiscard]] QString toString(InvoiceStatus status);
// The status of exactly that name (case and spelling count), or none.
[[nodiscard]] std::optional<InvoiceStatus> invoiceStatusFromName(QStringView text);

} // namespace oz
