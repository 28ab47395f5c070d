#pragma once
// What the purchase orders list makes of the books' orders, without a widget: each order's live
// bill among the purchase documents, the six tabs, the orders that pass the tab and the search,
// the four figures over every order whatever the filters, and the rows of the export.
#include "accounting/src/data/schema/contact.h"
#include "accounting/src/data/schema/trade_document.h"
#include "accounting/src/domain/money.h"
#include "accounting/src/intents/purchase_order_intents.h"
#include "accounting/src/ui/kit/ac_csv.h"

#include <QDate>
#include <QHash>
#include <QString>

#include <vector>

namespace oz::accounting {

// Purchase documents by id: where an order finds its bill.
using PurchaseDocumentMap = QHash<QString, TradeDocument>;

[[nodiscard]] PurchaseDocumentMap purchaseDocumentMap(const std::vector<TradeDocument> &documents);
// The bill made from `order` unless the map lacks it or it was voided; null: not billed.
[[nodiscard]] const TradeDocument *liveBillOf(const PurchaseOrder &order, const PurchaseDocumentMap &documents);
// The bill's number, "Draft" while it has none, empty without a live bill.
[[nodiscard]] QString billText(const PurchaseOrder &order, const PurchaseDocumentMap &documents);

// The tabs in their order: "All", "Awaiting delivery", "Late", "Received", "Not billed", "Void".
enum class PurchaseOrderTab { all, awaiting, late, received, unbilled, voided };

[[nodiscard]] QString label(PurchaseOrderTab tab);
[[nodiscard]] bool isAwaitingDelivery(const PurchaseOrder &order);

struct PurchaseOrdersFilter {
    PurchaseOrderTab tab = PurchaseOrderTab::all;
    QString query; // lower case, untrimmed; empty matches every order

    friend bool operator==(const PurchaseOrdersFilter &, const PurchaseOrdersFilter &) = default;
};

// The orders of the tab whose number, supplier's name or reference holds the query, in the
// books' order.
[[nodiscard]] std::vector<PurchaseOrder> filteredOrders(const std::vector<PurchaseOrder> &orders, const PurchaseOrdersFilter &filter,
                                                        const PurchaseDocumentMap &documents,
                                                        const QHash<QString, Contact> &contacts, QDate today);

struct PurchaseOrderFigures {
    int awaiting = 0;
    qint64 awaitingTotal = 0;
    int late = 0;
    qint64 lateTotal = 0;
    int receivedUnbilled = 0; // received, with no live bill
    qint64 receivedUnbilledTotal = 0;
    int orderedThisMonth = 0; // not void, dated on or after the first of today's month
    qint64 orderedThisMonthTotal = 0;

    friend bool operator==(const PurchaseOrderFigures &, const PurchaseOrderFigures &) = default;
};

[[nodiscard]] PurchaseOrderFigures purchaseOrderFigures(const std::vector<PurchaseOrder> &orders,
                                                        const PurchaseDocumentMap &documents, QDate today);
// "1 order", "0 orders".
[[nodiscard]] QString orderCountNote(int count);

// The header ("Status" before "Bill") and one row per order, totals as plain digits.
[[nodiscard]] std::vector<AcCsvRow> purchaseOrdersCsvRows(const std::vector<PurchaseOrder> &orders,
                                                          const PurchaseDocumentMap &documents,
                                                          const QHash<QString, Contact> &contacts, const Money &money);

} // namespace oz::accounting
