#include "accounting/src/ui/screens/purchase_orders/purchase_order_columns.h"

#include "accounting/src/domain/day_text.h"
#include "accounting/src/ui/screens/purchase_orders/purchase_order_rules.h"

namespace oz::accounting {

std::vector<AcColumn<PurchaseOrder>> purchaseOrderColumns(std::shared_ptr<const PurchaseOrderCellValues> values)
{
    using Column = AcColumn<PurchaseOrder>;
    std::vector<Column> columns;
    columns.push_back({.label = QStringLiteral("Number"),
                       .cell = [](const PurchaseOrder &o) { return AcCell::link(o.number).bolder(); },
                       .sortKey = [](const PurchaseOrder &o) -> AcSortKey { return o.number; }});
    columns.push_back({.label = QStringLiteral("Supplier"),
                       .flex = 4,
                       .cell = [values](const PurchaseOrder &o) { return AcCell::text(supplierNameOf(o, values->contacts)); },
                       .sortKey = [values](const PurchaseOrder &o) -> AcSortKey { return supplierNameOf(o, values->contacts).toLower(); }});
    columns.push_back({.label = QStringLiteral("Reference"),
                       .cell = [](const PurchaseOrder &o) {
                           const QString reference = o.reference.value_or(QString());
                           return reference.isEmpty() ? AcCell{.kind = AcCellKind::muted} : AcCell::muted(reference);
                       },
                       .sortKey = [](const PurchaseOrder &o) -> AcSortKey { return o.reference.value_or(QString()); }});
    columns.push_back({.label = QStringLiteral("Date"),
                       .cell = [](const PurchaseOrder &o) { return AcCell::text(formatDay(o.date.date())); },
                       .sortKey = [](const PurchaseOrder &o) -> AcSortKey { return o.date.date(); }});
    columns.push_back({.label = QStringLiteral("Required by"),
                       .cell = [values](const PurchaseOrder &o) {
                           if (!o.requiredDate)
                               return AcCell::dash();
                           const AcCell cell = AcCell::text(formatDay(o.requiredDate->date()));
                           return isLate(o, values->today) ? cell.warning() : cell;
                       },
                       .sortKey = [](const PurchaseOrder &o) -> AcSortKey {
                           return o.requiredDate ? AcSortKey(o.requiredDate->date()) : AcSortKey(std::nullopt);
                       }});
    columns.push_back({.label = QStringLiteral("Total"),
                       .numeric = true,
                       .cell = [values](const PurchaseOrder &o) { return AcCell::amount(values->money, o.totalMinor); },
                       .sortKey = [](const PurchaseOrder &o) -> AcSortKey { return o.totalMinor; }});
    columns.push_back({.label = QStringLiteral("Bill"),
                       .cell = [values](const PurchaseOrder &o) {
                           const QString bill = billText(o, values->documents);
                           return bill.isEmpty() ? AcCell::dash() : AcCell::link(bill);
                       },
                       .sortKey = [values](const PurchaseOrder &o) -> AcSortKey { return billText(o, values->documents); }});
    columns.push_back({.label = QStringLiteral("Status"),
                       .cell = [](const PurchaseOrder &o) { return AcCell::badge(purchaseOrderBadge(o.status)); },
                       .sortKey = [](const PurchaseOrder &o) -> AcSortKey { return qint64(o.status); }});
    return columns;
}

} // namespace oz::accounting
