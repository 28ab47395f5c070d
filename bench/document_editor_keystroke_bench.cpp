// One keystroke in a quantity cell of a supplier's bill of 20 and 200 lines read from a scan:
// the editor builds the document's input again, recomputes every line and the totals with the
// client's math and updates the amounts, subtitle and totals panel in place (aim: under 8 ms for
// 200 lines). The books are on loopback and answer the settings, one account and one tax code.
#include "accounting/src/ui/screens/documents/document_editor_screen.h"
#include "bench/editor_bench_books.h"

#include "bench/screen_bench_main.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <memory>

namespace {

using namespace oz::accounting;

bench::EditorBenchBooks benchBooks;

BillScan scanOf(int lineCount)
{
    BillScan scan;
    scan.issueDate = QDate(2026, 3, 3);
    for (int i = 0; i < lineCount; ++i)
        scan.lines.push_back({.description = QStringLiteral("Banner stand %1").arg(i),
                              .quantity = double(1 + i % 7),
                              .unitPriceMinor = 6'000 + i,
                              .discountPercent = double(i % 3),
                              .accountId = QStringLiteral("purchases"),
                              .taxCodeId = QStringLiteral("vat5")});
    return scan;
}

void KeystrokeInAQuantity(benchmark::State &state)
{
    if (!benchBooks.ready()) {
        state.SkipWithError("the books peer did not start");
        return;
    }
    auto page = std::make_unique<DocumentEditorScreen>(benchBooks.ref(),
                                                       DocumentEditorArgs{.kind = DocumentKind::bill, .scan = scanOf(int(state.range(0)))});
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
        benchmark::DoNotOptimize(page->lines().front()->amountLabel()->text().size());
    }
}

} // namespace

BENCHMARK(KeystrokeInAQuantity)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return runScreenBenchmarks(argc, argv, [] { benchBooks.reset(); });
}
