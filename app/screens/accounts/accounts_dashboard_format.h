#pragma once
// The texts of the accounts dashboard: money in dirhams, due dates and the header's date.
#include "core/app_database/invoice_status.h"

#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

namespace oz {

// "AED " and the amount with exactly two decimals, no grouping; an absent amount is 0.00.
[[nodiscard]] QString aedText(std::optional<double> amount);
// dd/mm/yyyy in local time.
[[nodiscard]] QString dueDateText(const QDateTime &due);
// "Mar 5, 2025".
[[nodiscard]] QString headerDateText(const QDate &day);

struct InvoiceBadgeLook {
    QString label;
    QRgb background;
    QRgb dot;
    QRgb text;
};
[[nodiscard]] InvoiceBadgeLook invoiceBadgeLook(InvoiceStatus status);

} // namespace oz
