// One keystroke in a quantity cell of a purchase order of 20 and 200 lines: the editor reads
// the rows' texts again, recomputes every line and the totals with computeOrder and writes the
// amounts, the subtitle and the totals panel in place, then paints them (aim: under 4 ms for
// 200 lines). The books are on loopback and answer the settings, one account, one tax code and
// the order.
#include "accounting/src/ui/screens/purchase_orders/purchase_order_editor_screen.h"
#include "bench/editor_bench_books.h"

#include "bench/screen_bench_main.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <memory>

namespace {

using namespace oz::accounting;

bench::EditorBenchBooks orderBooks;

QByteArray orderOf(int lineCount)
{
    tk::Json lines = tk::Json::array();
    for (int i = 0; i < lineCount; ++i)
        lines.push_back({{"id", "l" + std::to_string(i)}, {"lineOrder", i}, {"productId", nullptr},
                         {"description", "Eco-solvent ink " + std::to_string(i)}, {"quantityOrdered", 1 + i % 7},
                         {"quantityReceived", 0}, {"unit", "box"}, {"unitPriceMinor", 4'500.125 + i}, {"taxMinor", 0},
                         {"amountMinor", 0}, {"taxCode", nullptr}, {"taxCodeId", "vat5"}, {"accountId", "purchases"}});
    const tk::Json order{{"id", "po1"}, {"number", "PO-0001"}, {"contactId", nullptr}, {"date", 20260301},
                         {"requiredDate", nullptr}, {"status", "open"}, {"totalMinor", 0}, {"paymentTermsDays", 30},
                         {"reference", nullptr}, {"notes", nullptr}, {"billDocumentId", nullptr}, {"createdBy", nullptr},
                         {"createdAt", "2026-03-01T09:00:00Z"}};
    const tk::Json bundle{{"order", order}, {"lines", lines}, {"contact", nullptr}, {"bill", nullptr}};
    return QByteArray::fromStdString(bundle.dump());
}

void KeystrokeInAnOrderQuantity(benchmark::State &state)
{
    if (!orderBooks.ready()) {
        state.SkipWithError("the books peer did not start");
        return;
    }
    orderBooks.books().answer(QStringLiteral("purchasing.load"), orderOf(int(state.range(0))));
    auto page = std::make_unique<PurchaseOrderEditorScreen>(orderBooks.ref(), QStringLiteral("po1"));
    page->resize(1440, 900);
    page->show();
    if (!QTest::qWaitFor([&] { return !page->loading(); }, 10'000)) {
        state.SkipWithError("the editor did not load");
        return;
    }
    QCoreApplication::processEvents();
    QLineEdit *cell = page->lines().front()->quantityInput();
    int keystroke = 0;
    for (auto _ : state) {
        cell->selectAll();
        QTest::keyClick(cell, Qt::Key(Qt::Key_1 + keystroke++ % 9));
        // The frame that shows the new amounts.
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(page->lines().front()->amountLabel()->text().size());
    }
}

} // namespace

BENCHMARK(KeystrokeInAnOrderQuantity)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return runScreenBenchmarks(argc, argv, [] { orderBooks.reset(); });
}
