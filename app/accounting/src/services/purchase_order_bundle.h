#pragma once
// A purchase order with what its view and receive dialog need ("purchasing.load"): its lines
// in order, the supplier, and the bill made from it, with the figures the view shows.
#include "accounting/src/data/schema/contact.h"
#include "accounting/src/data/schema/trade_document.h"
#include "accounting/src/domain/purchase_order.h"

#include <toolkit/json/json_node.h>

#include <optional>
#include <vector>

namespace oz::accounting {

struct PurchaseOrderBundle {
    PurchaseOrder order;
    std::vector<PurchaseOrderLine> lines;
    std::optional<Contact> contact;
    std::optional<TradeDocument> bill;

    [[nodiscard]] static PurchaseOrderBundle fromJson(const tk::JsonNode &json);

    [[nodiscard]] qint64 subtotalMinor() const;
    [[nodiscard]] qint64 taxMinor() const;
    // How much of what was ordered has arrived, 0 to 1: a line received beyond its order
    // counts only up to it. 0 when nothing was ordered.
    [[nodiscard]] double receivedFraction() const;
    // Only an open order without a live bill can be changed.
    [[nodiscard]] bool editable() const;

    friend bool operator==(const PurchaseOrderBundle &, const PurchaseOrderBundle &) = default;
};

} // namespace oz::accounting
