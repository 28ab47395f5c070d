#pragma once
// The state of a local invoice, stored in the invoices table by its value's name.
#include <QString>
#include <QStringView>

#include <optional>

namespace oz {

enum class InvoiceStatus { draft, sent, paid, partiallyPaid, overdue, cancelled };

// "partiallyPaid"
[[nodiscard]] QString name(InvoiceStatus status);
// "InvoiceStatus.partiallyPaid"
[[nodiscard]] QString toString(InvoiceStatus status);
// The status of exactly that name (case and spelling count), or none.
[[nodiscard]] std::optional<InvoiceStatus> invoiceStatusFromName(QStringView text);

} // namespace oz
