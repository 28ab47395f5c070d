/*
 * Sorts, counts and exports a list of orders without touching a widget or keeping state. Callers
 * first index the purchase documents with purchaseDocumentMap(); the tabs, figures and export rows
 * then find each order's bill through that map. `today` is passed in rather than read here, so a
 * list and its figures can be worked out for the same day.
 */
#include "accounting/src/ui/screens/purchase_orders/purchase_orders_rules.h"

#include "accounting/src/data/dates.h"
#include "accounting/src/domain/day_text.h"
#include "accounting/src/ui/screens/purchase_orders/purchase_order_rules.h"
#include "accounting/src/ui/screens/trade/trade_search.h"

#include <array>

namespace oz::accounting {
namespace {

// The tabs overlap: a late order also passes "Awaiting delivery", and also "Not billed" while it
// has no live bill. The return after the switch lets a value outside the enum keep every order.
bool passesOrderTab(const PurchaseOrder &order, PurchaseOrderTab tab, const PurchaseDocumentMap &documents, QDate today)
{
    switch (tab) {
    case PurchaseOrderTab::all:
        return true;
    case PurchaseOrderTab::awaiting:
        return isAwaitingDelivery(order);
    case PurchaseOrderTab::late:
        return isLate(order, today);
    case PurchaseOrderTab::received:
        return order.status == PurchaseOrderStatus::received;
    case PurchaseOrderTab::unbilled:
        return order.status != PurchaseOrderStatus::voided && !liveBillOf(order, documents);
    case PurchaseOrderTab::voided:
        return order.status == PurchaseOrderStatus::voided;
    }
    return true;
}

} // namespace

// If two documents share an id, the later one replaces the earlier.
PurchaseDocumentMap purchaseDocumentMap(const std::vector<TradeDocument> &documents)
{
    PurchaseDocumentMap map;
    map.reserve(qsizetype(documents.size()));
    for (const TradeDocument &document : documents)
        map.insert(document.id, document);
    return map;
}

// The pointer leads into `documents`, so it is valid only while that map exists and is not
// changed. An order whose bill id is not in the map counts as not billed.
const TradeDocument *liveBillOf(const PurchaseOrder &order, const PurchaseDocumentMap &documents)
{
    if (!order.billDocumentId)
        return nullptr;
    const auto found = documents.constFind(*order.billDocumentId);
    return found == documents.constEnd() || found->status == DocumentStatus::voided ? nullptr : &*found;
}

QString billText(const PurchaseOrder &order, const PurchaseDocumentMap &documents)
{
    const TradeDocument *bill = liveBillOf(order, documents);
    if (!bill)
        return {};
    return bill->number.value_or(QStringLiteral("Draft"));
}

// The enum value is the index into the labels, so both must keep the same order: `all` is 0 and
// `voided` is 5, the last entry. A new tab needs its label at the same position.
QString label(PurchaseOrderTab tab)
{
    constexpr std::array<const char *, 6> kLabels{"All", "Awaiting delivery", "Late", "Received", "Not billed", "Void"};
    return QString::fromLatin1(kLabels[std::size_t(tab)]);
}

bool isAwaitingDelivery(const PurchaseOrder &order)
{
    return order.status == PurchaseOrderStatus::open || order.status == PurchaseOrderStatus::partiallyReceived;
}

// Tab and search must both match. The tab is tested first, so the search runs only for orders that
// belong to it.
std::vector<PurchaseOrder> filteredOrders(const std::vector<PurchaseOrder> &orders, const PurchaseOrdersFilter &filter,
                                          const PurchaseDocumentMap &documents, const QHash<QString, Contact> &contacts,
                                          QDate today)
{
    std::vector<PurchaseOrder> kept;
    for (const PurchaseOrder &order : orders)
        if (passesOrderTab(order, filter.tab, documents, today) && tradeSearchFinds(order, filter.query, contacts))
            kept.push_back(order);
    return kept;
}

// The four figures are counted independently, so one order can add to several. A part-received
// order dated this month and past its required date raises awaiting, late and orderedThisMonth,
// and its total goes into all three sums.
PurchaseOrderFigures purchaseOrderFigures(const std::vector<PurchaseOrder> &orders, const PurchaseDocumentMap &documents,
                                          QDate today)
{
    // For any day in May this is the key of 1 May. There is no upper limit, so an order dated
    // after today counts towards this month as well.
    const int monthStart = dayKey(QDate(today.year(), today.month(), 1));
    PurchaseOrderFigures figures;
    for (const PurchaseOrder &order : orders) {
        if (isAwaitingDelivery(order)) {
            ++figures.awaiting;
            figures.awaitingTotal += order.totalMinor;
        }
        if (isLate(order, today)) {
            ++figures.late;
            figures.lateTotal += order.totalMinor;
        }
        // Narrower than the "Not billed" tab, which also keeps orders whose goods have not fully
        // arrived.
        if (order.status == PurchaseOrderStatus::received && !liveBillOf(order, documents)) {
            ++figures.receivedUnbilled;
            figures.receivedUnbilledTotal += order.totalMinor;
        }
        if (order.status != PurchaseOrderStatus::voided && dayKey(order.date) >= monthStart) {
            ++figures.orderedThisMonth;
            figures.orderedThisMonthTotal += order.totalMinor;
        }
    }
    return figures;
}

QString orderCountNote(int count)
{
    return QString::number(count) + (count == 1 ? QStringLiteral(" order") : QStringLiteral(" orders"));
}

// Writes the orders in the order given, so a filtered list exports as filtered. Each row's cells
// must follow the sequence of the headings. The status text comes from the badge, so the export
// and the pill use the same word; a missing reference, required date or live bill leaves its cell
// empty.
std::vector<AcCsvRow> purchaseOrdersCsvRows(const std::vector<PurchaseOrder> &orders, const PurchaseDocumentMap &documents,
                                            const QHash<QString, Contact> &contacts, const Money &money)
{
    std::vector<AcCsvRow> rows;
    // One more than the orders, for the header row.
    rows.reserve(orders.size() + 1);
    rows.push_back({QStringLiteral("Number"), QStringLiteral("Supplier"), QStringLiteral("Reference"), QStringLiteral("Date"),
                    QStringLiteral("Required by"), QStringLiteral("Total"), QStringLiteral("Status"), QStringLiteral("Bill")});
    for (const PurchaseOrder &order : orders)
        rows.push_back({order.number, tradeContactName(order, contacts), order.reference.value_or(QString()),
                        formatDay(order.date.date()), order.requiredDate ? formatDay(order.requiredDate->date()) : QString(),
                        money.editable(order.totalMinor), purchaseOrderBadge(order.status).label, billText(order, documents)});
    return rows;
}

} // namespace oz::accounting
