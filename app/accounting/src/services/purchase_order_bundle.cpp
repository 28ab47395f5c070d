/*
 * Decodes a loaded purchase order and works out its totals, its received share and whether it may
 * be edited. The order itself must be in the reply, while supplier and bill may be absent.
 */
#include "accounting/src/services/purchase_order_bundle.h"

#include "accounting/src/data/reply_values.h"

#include "core/wire/record_rules.h"

#include <algorithm>

namespace oz::accounting {

PurchaseOrderBundle PurchaseOrderBundle::fromJson(const tk::JsonNode &json)
{
    const JsonReader r(json, "PurchaseOrderBundle");
    return PurchaseOrderBundle{.order = requiredRecord<PurchaseOrder>(r, "order"),
                               .lines = r.list("lines", &PurchaseOrderLine::fromJson),
                               .contact = optionalRowAt<Contact>(r, "contact"),
                               .bill = optionalRowAt<TradeDocument>(r, "bill")};
}

qint64 PurchaseOrderBundle::subtotalMinor() const
{
    return sumOf(lines, &PurchaseOrderLine::amountMinor);
}

qint64 PurchaseOrderBundle::taxMinor() const
{
    return sumOf(lines, &PurchaseOrderLine::taxMinor);
}

// With 10 and 5 ordered and 12 and 0 received, the first line counts as 10, giving 10 / 15, about
// 0.67; uncapped, its surplus would hide part of the missing 5.
double PurchaseOrderBundle::receivedFraction() const
{
    double ordered = 0;
    double received = 0;
    for (const PurchaseOrderLine &line : lines) {
        ordered += line.quantityOrdered;
        received += std::min(line.quantityReceived, line.quantityOrdered);
    }
    // Avoids dividing zero by zero when there are no lines.
    return ordered == 0 ? 0 : received / ordered;
}

bool PurchaseOrderBundle::editable() const
{
    // A voided bill no longer locks the order.
    return order.status == PurchaseOrderStatus::open && (!bill || bill->status == DocumentStatus::voided);
}

} // namespace oz::accounting
