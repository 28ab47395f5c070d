// One keystroke in a quantity cell of a supplier's bill of 20 and 200 lines read from a scan:
// the editor builds the document's input again, recomputes every line and the totals with the
// client's math and updates the amounts, subtitle and totals panel in place (aim: under 8 ms for
// 200 lines). The books are on loopback and answer the settings, one account and one tax code.
#include "accounting/src/data/schema/account.h"
#include "accounting/src/data/schema/tax_code.h"
#include "accounting/src/data/wire_serializer.h"
#include "accounting/src/providers/accounting_scope.h"
#include "accounting/src/ui/screens/documents/document_editor_screen.h"
#include "tests/app/accounting/ui/books_peer.h"

#include "bench/screen_bench_main.h"

#include <toolkit/state/provider_container.h>

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <memory>

namespace {

using namespace oz::accounting;

std::unique_ptr<test::BooksPeer> benchBooks;
std::unique_ptr<tk::ProviderContainer> benchContainer;

template<typename Row>
QByteArray oneRowJson(const Row &row)
{
    tk::Json list = tk::Json::array();
    list.push_back(row.toJson(wireSerializer()));
    return QByteArray::fromStdString(list.dump());
}

void answerTheBooks(test::BooksPeer &books)
{
    BookSettings settings;
    settings.setupComplete = true;
    books.answer(QStringLiteral("settings.load"), test::settingsResult(settings));
    Account purchases;
    purchases.id = QStringLiteral("purchases");
    purchases.code = QStringLiteral("5000");
    purchases.name = QStringLiteral("Purchases");
    purchases.subtype = AccountSubtype::costOfSales;
    purchases.isActive = true;
    purchases.createdAt = QDateTime(QDate(2025, 1, 1), QTime());
    books.answer(QStringLiteral("chart.accounts"), oneRowJson(purchases));
    TaxCode standard;
    standard.id = QStringLiteral("vat5");
    standard.code = QStringLiteral("SR");
    standard.name = QStringLiteral("Standard");
    standard.rate = 5;
    standard.isActive = true;
    standard.createdAt = purchases.createdAt;
    books.answer(QStringLiteral("chart.taxCodes"), oneRowJson(standard));
}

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

// Made on the first benchmark, once the application stands.
bool booksReady()
{
    if (benchBooks)
        return benchBooks->started();
    benchBooks = std::make_unique<test::BooksPeer>();
    if (!benchBooks->started())
        return false;
    answerTheBooks(*benchBooks);
    benchContainer = std::make_unique<tk::ProviderContainer>(std::vector{sessionProvider.overrideWithValue(benchBooks->session())});
    return true;
}

void KeystrokeInAQuantity(benchmark::State &state)
{
    if (!booksReady()) {
        state.SkipWithError("the books peer did not start");
        return;
    }
    auto page = std::make_unique<DocumentEditorScreen>(benchContainer->ref(),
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
    return runScreenBenchmarks(argc, argv, [] {
        benchContainer.reset();
        benchBooks.reset();
    });
}
