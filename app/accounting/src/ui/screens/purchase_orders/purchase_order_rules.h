#pragma once
// What both purchase order pages and the receive dialog decide about an order: its status
// pill, whether it is late, which lines are notes, its live bill (a voided bill counts as
// none) and how the received quantities typed into the receive dialog read.
#include "accounting/src/intents/purchase_order_intents.h"
#include "accounting/src/ui/kit/ac_badge.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>
#include <vector>

namespace oz::accounting {

// "Open" info, "Part received" warning, "Received" positive, "Void" neutral.
[[nodiscard]] AcBadgeLook purchaseOrderBadge(PurchaseOrderStatus status);
// Still awaiting goods (open or part received) and required before `today`.
[[nodiscard]] bool isLate(const PurchaseOrder &order, QDate today);

// A line with neither a quantity nor a price carries text only and is never received.
[[nodiscard]] bool isNoteLine(const PurchaseOrderLine &line);
[[nodiscard]] std::vector<PurchaseOrderLine> itemLinesOf(const PurchaseOrderBundle &bundle);
[[nodiscard]] bool hasItemLine(const PurchaseOrderBundle &bundle);
// The bundle's bill unless it is absent or voided.
[[nodiscard]] std::optional<TradeDocument> liveBillOf(const PurchaseOrderBundle &bundle);
// "View bill " and the bill's number, or "(draft)" while it has none.
[[nodiscard]] QString viewBillLabel(const TradeDocument &bill);
// "100% of quantity": the received fraction as a whole percentage, halves away from zero.
[[nodiscard]] QString receivedPercentText(double fraction);

inline const QString kReceivedQuantityError = QStringLiteral("Enter a received quantity of zero or more on every line.");

// What the receive dialog sends: the lines whose new total differs from what they had, in line
// order; or the error of a field that is no number of zero or more ("1,250" reads 1250).
using ReceivedReading = std::variant<ReceivedQuantities, QString>;
[[nodiscard]] ReceivedReading readReceived(const std::vector<PurchaseOrderLine> &itemLines, const QStringList &texts);

} // namespace oz::accounting
