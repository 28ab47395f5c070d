// One keystroke in a quantity cell of a purchase order of 20 and 200 lines: the editor reads
// the rows' texts again, recomputes every line and the totals with computeOrder and writes the
// amounts, the subtitle and the totals panel in place, then paints them (aim: under 4 ms for
// 200 lines). The
// books are on loopback and answer the settings, one account, one tax code and the order.
#include "accounting/src/data/schema/account.h"
#include "accounting/src/data/schema/tax_code.h"
#include "accounting/src/data/wire_serializer.h"
#include "accounting/src/providers/accounting_scope.h"
#include "accounting/src/ui/screens/purchase_orders/purchase_order_editor_screen.h"
#include "tests/app/accounting/ui/books_peer.h"

#include "bench/screen_bench_main.h"

#include <toolkit/state/provider_container.h>

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <memory>

namespace {

using namespace oz::accounting;

std::unique_ptr<test::BooksPeer> orderBooks;
std::unique_ptr<tk::ProviderContainer> orderContainer;

template<typename Row>
QByteArray orderRowJson(const Row &row)
{
    tk::Json list = tk::Json::array();
    list.push_back(row.toJson(wireSerializer()));
    return QByteArray::fromStdString(list.dump());
}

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

void answerTheOrderBooks(test::BooksPeer &books)
{
    BookSettings settings;
    settings.setupComplete = true;
    books.answer(QStringLiteral("settings.load"), test::settingsResult(settings));
    books.answer(QStringLiteral("settings.accountIdFor"), "\"purchases\"");
    Account purchases;
    purchases.id = QStringLiteral("purchases");
    purchases.code = QStringLiteral("5000");
    purchases.name = QStringLiteral("Purchases");
    purchases.subtype = AccountSubtype::costOfSales;
    purchases.isActive = true;
    purchases.createdAt = QDateTime(QDate(2025, 1, 1), QTime());
    books.answer(QStringLiteral("chart.accounts"), orderRowJson(purchases));
    TaxCode standard;
    standard.id = QStringLiteral("vat5");
    standard.code = QStringLiteral("SR");
    standard.name = QStringLiteral("Standard");
    standard.rate = 5;
    standard.isActive = true;
    standard.createdAt = purchases.createdAt;
    books.answer(QStringLiteral("chart.taxCodes"), orderRowJson(standard));
}

// Made on the first benchmark, once the application stands.
bool orderBooksReady()
{
    if (orderBooks)
        return orderBooks->started();
    orderBooks = std::make_unique<test::BooksPeer>();
    if (!orderBooks->started())
        return false;
    answerTheOrderBooks(*orderBooks);
    orderContainer = std::make_unique<tk::ProviderContainer>(std::vector{sessionProvider.overrideWithValue(orderBooks->session())});
    return true;
}

void KeystrokeInAnOrderQuantity(benchmark::State &state)
{
    if (!orderBooksReady()) {
        state.SkipWithError("the books peer did not start");
        return;
    }
    orderBooks->answer(QStringLiteral("purchasing.load"), orderOf(int(state.range(0))));
    auto page = std::make_unique<PurchaseOrderEditorScreen>(orderContainer->ref(), QStringLiteral("po1"));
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
    return runScreenBenchmarks(argc, argv, [] {
        orderContainer.reset();
        orderBooks.reset();
    });
}
