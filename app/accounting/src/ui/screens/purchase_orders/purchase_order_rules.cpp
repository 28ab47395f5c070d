/*
 * Answers questions about a single order from its own data: status pill, lateness, item lines,
 * live bill and the received quantities as typed. The functions keep no state; isNoteLine() is the
 * one test behind both itemLinesOf() and hasItemLine(), so the two agree on what can be received.
 */
#include "accounting/src/ui/screens/purchase_orders/purchase_order_rules.h"

#include "accounting/src/data/dates.h"
#include "accounting/src/domain/parse_number.h"

#include <algorithm>
#include <cmath>

namespace oz::accounting {

// Void is returned after the switch, so a value outside the enum also gets a badge. With no
// default case, the compiler can warn when a new status is not handled.
AcBadgeLook purchaseOrderBadge(PurchaseOrderStatus status)
{
    switch (status) {
    case PurchaseOrderStatus::open:
        return {QStringLiteral("Open"), AcTone::info};
    case PurchaseOrderStatus::partiallyReceived:
        return {QStringLiteral("Part received"), AcTone::warning};
    case PurchaseOrderStatus::received:
        return {QStringLiteral("Received"), AcTone::positive};
    case PurchaseOrderStatus::voided:
        break;
    }
    return {QStringLiteral("Void"), AcTone::neutral};
}

// Compares whole days, strictly: an order required today is not late until tomorrow. Without a
// required date it is never late.
bool isLate(const PurchaseOrder &order, QDate today)
{
    const bool awaiting = order.status == PurchaseOrderStatus::open || order.status == PurchaseOrderStatus::partiallyReceived;
    return awaiting && order.requiredDate && dayKey(*order.requiredDate) < dayKey(today);
}

// Both values must be zero: 5 units at price 0 are still an item that can be received.
bool isNoteLine(const PurchaseOrderLine &line)
{
    return line.quantityOrdered == 0 && line.unitPriceMinor == 0;
}

std::vector<PurchaseOrderLine> itemLinesOf(const PurchaseOrderBundle &bundle)
{
    std::vector<PurchaseOrderLine> items;
    std::copy_if(bundle.lines.begin(), bundle.lines.end(), std::back_inserter(items),
                 [](const PurchaseOrderLine &line) { return !isNoteLine(line); });
    return items;
}

bool hasItemLine(const PurchaseOrderBundle &bundle)
{
    return std::any_of(bundle.lines.begin(), bundle.lines.end(), [](const PurchaseOrderLine &line) { return !isNoteLine(line); });
}

// Treating a voided bill as none is what lets the order's page offer billing and voiding again.
std::optional<TradeDocument> liveBillOf(const PurchaseOrderBundle &bundle)
{
    if (!bundle.bill || bundle.bill->status == DocumentStatus::voided)
        return std::nullopt;
    return bundle.bill;
}

QString viewBillLabel(const TradeDocument &bill)
{
    return QStringLiteral("View bill ") + bill.number.value_or(QStringLiteral("(draft)"));
}

// A fraction of 0.125 becomes 12.5 and reads "13% of quantity".
QString receivedPercentText(double fraction)
{
    return QString::number(qint64(std::round(fraction * 100))) + QStringLiteral("% of quantity");
}

// Texts are matched to lines by position, so both lists must be in the same order. A line without
// a text counts as unreadable, and the first bad entry discards everything gathered so far, so a
// partial set is never returned.
ReceivedReading readReceived(const std::vector<PurchaseOrderLine> &itemLines, const QStringList &texts)
{
    ReceivedQuantities changed;
    for (std::size_t index = 0; index < itemLines.size(); ++index) {
        const std::optional<double> quantity = index < std::size_t(texts.size()) ? parseNumber(texts.at(qsizetype(index))) : std::nullopt;
        if (!quantity || *quantity < 0)
            return kReceivedQuantityError;
        // The value is the new total, not the amount just arrived: with 4 received, "4" sends
        // nothing and "6" sends 6.
        if (*quantity != itemLines[index].quantityReceived)
            changed.emplace_back(itemLines[index].id, *quantity);
    }
    return changed;
}

} // namespace oz::accounting
