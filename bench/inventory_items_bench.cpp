// A keystroke in the search of the inventory's items over 10,000 items: the items filtered again
// and the rows handed to the table, as the page does on every change of the text (the figures
// are summed only when the books' lists change: that sum is measured apart); then the frame
// after it, with the rows it paints. Aims: under 10 ms a keystroke; a frame paints only the
// rows in view.
#include "accounting/src/ui/kit/ac_table.h"
#include "accounting/src/ui/screens/inventory/inventory_rules.h"
#include "accounting/src/ui/screens/inventory/item_columns.h"
#include "bench/screen_bench_main.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QListView>

#include <memory>

namespace {

using namespace oz::accounting;

constexpr int kInventoryItemCount = 10'000;

std::vector<Product> inventoryBenchItems()
{
    const ProductKind kinds[] = {ProductKind::stock, ProductKind::stock, ProductKind::stock, ProductKind::service, ProductKind::nonStock};
    std::vector<Product> items;
    items.reserve(kInventoryItemCount);
    for (int i = 0; i < kInventoryItemCount; ++i) {
        Product made;
        made.id = QStringLiteral("item-%1").arg(i);
        made.sku = QStringLiteral("VNL-%1").arg(i, 5, 10, QLatin1Char('0'));
        made.name = QStringLiteral("Vinyl roll %1 gloss 1370mm").arg(i);
        made.kind = kinds[i % 5];
        made.unit = QStringLiteral("m");
        made.salePriceMinor = 4'500 + i;
        made.reorderLevel = i % 4 == 0 ? 20 : 0;
        made.averageCost = 1'250.4 + i % 97;
        if (i % 3 == 0)
            made.barcode = QStringLiteral("62910415%1").arg(i, 5, 10, QLatin1Char('0'));
        made.isActive = i % 11 != 0;
        items.push_back(std::move(made));
    }
    return items;
}

DoubleMap inventoryBenchOnHand(const std::vector<Product> &items)
{
    DoubleMap onHand;
    for (std::size_t i = 0; i < items.size(); i += 2)
        onHand.emplace_back(items[i].id, double(i % 50) + 0.5);
    return onHand;
}

struct InventoryBenchPage {
    InventoryBenchPage()
        : items(inventoryBenchItems()), onHand(inventoryOnHandOf(inventoryBenchOnHand(items))), money(std::make_shared<Money>(QStringLiteral("AED"), 2)),
          table(inventoryItemColumns(money), {.noun = QStringLiteral("item"), .key = [](const ItemRow &row) { return row.item.id; }})
    {
        table.resize(1232, 420);
        table.show();
        table.setRows(listedItems(items, onHand, ItemFilter::all, {}));
        QCoreApplication::processEvents();
    }

    // What the page does with one more or one less letter typed.
    void keystroke(const QString &search) { table.setRows(listedItems(items, onHand, ItemFilter::all, search)); }

    std::vector<Product> items;
    InventoryOnHand onHand;
    std::shared_ptr<Money> money;
    AcTable<ItemRow> table;
};

const QString kInventoryBenchTyping[] = {QStringLiteral("v"), QStringLiteral("vn"), QStringLiteral("vnl-0"), QStringLiteral("vnl-01"),
                                         QStringLiteral("vnl-0"), QStringLiteral("vn")};

void BM_SearchKeystrokeRefiltersTheItems(benchmark::State &state)
{
    InventoryBenchPage page;
    int next = 0;
    for (auto _ : state)
        page.keystroke(kInventoryBenchTyping[next++ % 6]);
}
BENCHMARK(BM_SearchKeystrokeRefiltersTheItems)->Unit(benchmark::kMillisecond)->Iterations(60);

// The keystroke and the frame after it: the rows a frame paints, against the rows in view.
void BM_KeystrokeAndItsFrame(benchmark::State &state)
{
    InventoryBenchPage page;
    int next = 0;
    for (auto _ : state) {
        page.keystroke(kInventoryBenchTyping[next++ % 6]);
        page.table.resetPaintedRows();
        page.table.body()->viewport()->repaint();
    }
    state.counters["painted_rows"] = double(page.table.paintedRows());
    state.counters["rows_in_view"] = double(page.table.body()->viewport()->height() / kAcTableRowHeight + 1);
    state.counters["rows_listed"] = double(page.table.rows().size());
}
BENCHMARK(BM_KeystrokeAndItsFrame)->Unit(benchmark::kMillisecond)->Iterations(60);

// What a change of the books' lists adds: the on-hand map and the four figures over every item.
void BM_FiguresOverEveryItem(benchmark::State &state)
{
    const std::vector<Product> items = inventoryBenchItems();
    const DoubleMap onHand = inventoryBenchOnHand(items);
    for (auto _ : state)
        benchmark::DoNotOptimize(inventoryFigures(items, inventoryOnHandOf(onHand)));
}
BENCHMARK(BM_FiguresOverEveryItem)->Unit(benchmark::kMillisecond)->Iterations(60);

} // namespace

int main(int argc, char **argv)
{
    return runScreenBenchmarks(argc, argv);
}
