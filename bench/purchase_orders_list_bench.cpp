// A search keystroke on the purchase orders list over 5,000 orders and 10,000 purchase
// documents: the filtered rows handed to the table, the four figures, and the table repainted after
// a scroll step, which paints only the rows in view (some 15 of 5,000). Aim: a keystroke under 5 ms.
#include "accounting/src/ui/screens/purchase_orders/purchase_order_columns.h"
#include "accounting/src/ui/screens/purchase_orders/purchase_orders_rules.h"
#include "bench/screen_bench_main.h"

#include "accounting/src/ui/kit/ac_table.h"

#include <QListView>
#include <QScrollBar>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace oz::accounting;

// Order i links to bill 2 * i, so the bills must stay at least twice the orders for every link to
// find its document: the last linked order, 4998, points at b9996.
constexpr int kOrdersBenchOrders = 5'000;
constexpr int kOrdersBenchBills = 10'000;
// Read once at start, so the orders' dates, the cell values and the filter work from one day even
// when a run crosses midnight.
const QDate kOrdersBenchToday = QDate::currentDate();

// The columns hold these values through the shared pointer, and the benchmarks read the same maps
// for the filter and the figures. The contacts run s0 to s599, the range that i % 600 gives in
// ordersBenchOrders, so every order finds its supplier.
std::shared_ptr<PurchaseOrderCellValues> ordersBenchValues()
{
    auto values = std::make_shared<PurchaseOrderCellValues>();
    values->today = kOrdersBenchToday;
    for (int i = 0; i < 600; ++i) {
        Contact contact;
        contact.id = QStringLiteral("s%1").arg(i);
        contact.name = QStringLiteral("Supplier %1 Trading").arg(i);
        values->contacts.insert(contact.id, contact);
    }
    std::vector<TradeDocument> bills;
    bills.reserve(kOrdersBenchBills);
    for (int i = 0; i < kOrdersBenchBills; ++i) {
        TradeDocument made;
        made.id = QStringLiteral("b%1").arg(i);
        made.kind = DocumentKind::bill;
        // b0, b7, b14 and so on are voided, 1,429 of the 10,000. Some orders therefore link to a
        // voided bill: order 21 points at b42, and 42 is a multiple of 7.
        made.status = i % 7 == 0 ? DocumentStatus::voided : DocumentStatus::awaitingPayment;
        made.number = QStringLiteral("BILL-%1").arg(i);
        made.totalMinor = 10'000 + i;
        bills.push_back(std::move(made));
    }
    values->documents = purchaseDocumentMap(bills);
    return values;
}

std::vector<PurchaseOrder> ordersBenchOrders()
{
    const PurchaseOrderStatus statuses[] = {PurchaseOrderStatus::open, PurchaseOrderStatus::partiallyReceived,
                                            PurchaseOrderStatus::received, PurchaseOrderStatus::voided};
    std::vector<PurchaseOrder> orders;
    orders.reserve(kOrdersBenchOrders);
    for (int i = 0; i < kOrdersBenchOrders; ++i) {
        PurchaseOrder made;
        made.id = QStringLiteral("po%1").arg(i);
        // Padded to five digits, the numbers run from PO-00000 to PO-04999. All of them hold
        // "PO-0", while "PO-01" begins only the thousand from PO-01000 to PO-01999, so the typed
        // queries differ in how much they narrow the list.
        made.number = QStringLiteral("PO-%1").arg(i, 5, 10, QLatin1Char('0'));
        made.contactId = QStringLiteral("s%1").arg(i % 600);
        made.status = statuses[i % 4];
        made.date = QDateTime(kOrdersBenchToday.addDays(-(i % 500)), QTime());
        // From 30 days ago (i % 60 is 0) to 29 days ahead (59), so half of each sixty orders were
        // required before today.
        made.requiredDate = QDateTime(kOrdersBenchToday.addDays(i % 60 - 30), QTime());
        // Every third order has a bill, order 3 having b6; the others keep the id a new order
        // starts with.
        if (i % 3 == 0)
            made.billDocumentId = QStringLiteral("b%1").arg(i * 2);
        made.reference = QStringLiteral("REF-%1").arg(i);
        made.totalMinor = 50'000 + i;
        orders.push_back(std::move(made));
    }
    return orders;
}

// Orders, contacts and documents are built before the loop, so a round times only the filter and
// setRows. The table is not shown here, so its painting is no part of the figure.
void BM_OrdersSearchKeystroke(benchmark::State &state)
{
    const auto values = ordersBenchValues();
    const std::vector<PurchaseOrder> orders = ordersBenchOrders();
    AcTable<PurchaseOrder> table(purchaseOrderColumns(values), {.key = [](const PurchaseOrder &o) { return o.id; }});
    table.resize(1200, 600);
    table.setRows(orders);
    const QString typed[] = {QStringLiteral("p"), QStringLiteral("po-0"), QStringLiteral("po-01"), QStringLiteral("trading")};
    int next = 0;
    // The four queries take turns, so each round hands the table rows for a different text than
    // the round before.
    for (auto _ : state)
        table.setRows(filteredOrders(orders, {.query = typed[next++ % 4]}, values->documents, values->contacts, kOrdersBenchToday));
}
// Forty is a multiple of the four queries, so each is typed ten times and weighs the same in the
// mean.
BENCHMARK(BM_OrdersSearchKeystroke)->Unit(benchmark::kMillisecond)->Iterations(40);

void BM_OrdersFigures(benchmark::State &state)
{
    const auto values = ordersBenchValues();
    const std::vector<PurchaseOrder> orders = ordersBenchOrders();
    // DoNotOptimize keeps the compiler from dropping a result that nothing reads.
    for (auto _ : state)
        benchmark::DoNotOptimize(purchaseOrderFigures(orders, values->documents, kOrdersBenchToday));
}
BENCHMARK(BM_OrdersFigures)->Unit(benchmark::kMillisecond)->Iterations(40);

// A scroll step of 3 rows and a repaint of the rows' view: the counter is the rows it painted.
void BM_OrdersScrollStep(benchmark::State &state)
{
    const auto values = ordersBenchValues();
    AcTable<PurchaseOrder> table(purchaseOrderColumns(values), {.key = [](const PurchaseOrder &o) { return o.id; }});
    table.resize(1200, 600);
    table.setRows(ordersBenchOrders());
    // Shown and given a turn of the event loop before the bar is used: a scroll bar clamps its
    // value to its range, so without a range set by the layout the steps would move nothing.
    table.show();
    QCoreApplication::processEvents();
    QScrollBar *bar = table.body()->verticalScrollBar();
    int painted = 0;
    for (auto _ : state) {
        // Cleared each round, so the counter reports the rows of the last step alone, not a sum
        // over the rounds.
        table.resetPaintedRows();
        // Forty rounds move 120 rows on, far from the end of 5,000, so no step is cut short by the
        // bar's maximum.
        bar->setValue(bar->value() + 3 * kAcTableRowHeight);
        // repaint() paints before it returns, inside the timed round; update() would only post the
        // painting for a later turn of the event loop.
        table.body()->viewport()->repaint();
        painted = table.paintedRows();
    }
    state.counters["rows_painted"] = painted;
}
BENCHMARK(BM_OrdersScrollStep)->Unit(benchmark::kMillisecond)->Iterations(40);

} // namespace

int main(int argc, char **argv)
{
    return runScreenBenchmarks(argc, argv);
}
