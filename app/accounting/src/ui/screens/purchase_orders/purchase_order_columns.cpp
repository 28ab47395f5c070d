/*
 * Lists the table's columns in display order, mostly from the helpers shared by trade documents.
 * The lambdas hold the shared pointer and not copies of its contents, so a refresh of the values
 * shows at the next paint without rebuilding the columns.
 */
#include "accounting/src/ui/screens/purchase_orders/purchase_order_columns.h"

#include "accounting/src/ui/screens/purchase_orders/purchase_order_rules.h"
#include "accounting/src/ui/screens/trade/trade_columns.h"

namespace oz::accounting {

std::vector<AcColumn<PurchaseOrder>> purchaseOrderColumns(std::shared_ptr<const PurchaseOrderCellValues> values)
{
    using Column = AcColumn<PurchaseOrder>;
    std::vector<Column> columns;
    columns.push_back(tradeNumberColumn<PurchaseOrder>());
    columns.push_back(tradeContactColumn<PurchaseOrder>(QStringLiteral("Supplier"), values));
    columns.push_back(tradeReferenceColumn<PurchaseOrder>());
    columns.push_back(tradeDayColumn(&PurchaseOrder::date));
    columns.push_back(tradeDeadlineColumn<PurchaseOrder>(QStringLiteral("Required by"), &PurchaseOrder::requiredDate,
                                                         [values](const PurchaseOrder &o) { return isLate(o, values->today); }));
    columns.push_back(tradeTotalColumn<PurchaseOrder>([values](const PurchaseOrder &o) { return AcCell::amount(values->money, o.totalMinor); }));
    columns.push_back({.label = QStringLiteral("Bill"),
                       .cell = [values](const PurchaseOrder &o) {
                           // Cell and sort key both come from billText, so the order matches what
                           // is shown; an order without a bill sorts as empty text although its
                           // cell shows a dash.
                           const QString bill = billText(o, values->documents);
                           return bill.isEmpty() ? AcCell::dash() : AcCell::link(bill);
                       },
                       .sortKey = [values](const PurchaseOrder &o) -> AcSortKey { return billText(o, values->documents); }});
    // Sorts by the number behind the status, not its label, so reordering the enum's values would
    // change the sort.
    columns.push_back({.label = QStringLiteral("Status"),
                       .cell = [](const PurchaseOrder &o) { return AcCell::badge(purchaseOrderBadge(o.status)); },
                       .sortKey = [](const PurchaseOrder &o) -> AcSortKey { return qint64(o.status); }});
    return columns;
}

} // namespace oz::accounting
