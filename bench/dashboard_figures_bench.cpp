// What the accounting dashboard recomputes at each render: its five figures and the list of
// what needs attention, over 20,000 documents (a third of them open, some overdue or due this
// week, some drafts), 5,000 products against their quantities on hand and 40 tax periods
// (aim: under 15 ms).
#include "accounting/src/ui/screens/dashboard/dashboard_figures.h"

#include "bench/run_as_the_program.h"

#include <benchmark/benchmark.h>

namespace {

using namespace oz::accounting;

// A fixed day, so the number of overdue and soon due documents is the same on every run.
const QDate kBenchToday(2026, 5, 10);

// Makes one side of the books, sales or purchases. The id prefix keeps the two lists' ids apart,
// and the fields follow from the index alone, so each call gives the same documents.
std::vector<TradeDocument> benchDocuments(bool sales, int count)
{
    static const DocumentStatus statuses[] = {DocumentStatus::paid, DocumentStatus::awaitingPayment, DocumentStatus::partiallyPaid,
                                              DocumentStatus::paid, DocumentStatus::draft, DocumentStatus::voided};
    std::vector<TradeDocument> documents;
    documents.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        TradeDocument document;
        document.id = QStringLiteral("%1-%2").arg(sales ? "s" : "p").arg(i);
        document.kind = sales ? (i % 25 == 0 ? DocumentKind::creditNote : DocumentKind::invoice) : DocumentKind::bill;
        // Of each six documents, two are paid, two open (awaiting payment or partially paid), one
        // is a draft and one voided.
        document.status = statuses[i % 6];
        if (document.status != DocumentStatus::draft)
            document.number = QStringLiteral("N-%1").arg(i);
        document.contactId = QStringLiteral("c-%1").arg(i % 800);
        // From 60 days ago to 29 days ahead. 6 divides 90, so status and due date go together: of
        // each 90 documents 30 are open, and 20 of those were due before today.
        document.dueDate = QDateTime(kBenchToday.addDays(i % 90 - 60), QTime());
        document.totalMinor = 10000 + i * 37;
        // Totals start at 10,000, so 5,000 stays below the total and leaves something to pay.
        document.paidMinor = document.status == DocumentStatus::partiallyPaid ? 5000 : 0;
        documents.push_back(std::move(document));
    }
    return documents;
}

void WorkOutTheDashboard(benchmark::State &state)
{
    const std::vector<TradeDocument> sales = benchDocuments(true, 10000);
    const std::vector<TradeDocument> purchases = benchDocuments(false, 10000);
    std::vector<Product> products;
    DoubleMap onHand;
    for (int i = 0; i < 5000; ++i) {
        Product product;
        product.id = QStringLiteral("p-%1").arg(i);
        product.sku = QStringLiteral("SKU-%1").arg(i);
        product.name = QStringLiteral("Product %1").arg(i);
        product.unit = QStringLiteral("m²");
        product.kind = i % 5 == 0 ? ProductKind::service : ProductKind::stock;
        product.reorderLevel = i % 3 == 0 ? 0 : 20;
        // 40 is a multiple of 5, so each inactive product is also a service, and the stock
        // products are all active.
        product.isActive = i % 40 != 0;
        products.push_back(product);
        // Quantities cycle from 0 to 59 against a reorder level of 0 or 20: p-7 is stock with 7 on
        // hand and a level of 20, while p-26 has 26 and is above it.
        onHand.emplace_back(product.id, double(i % 60));
    }
    std::vector<TaxPeriod> periods;
    for (int i = 0; i < 40; ++i) {
        // Quarters, newest first. The first runs from 1 April to 30 June 2026, holds today and is
        // due on 28 July; the second was due on 28 April, before today.
        const QDate start = QDate(2026, 4, 1).addMonths(-3 * i);
        periods.push_back({.span = DateSpan(start, start.addMonths(3).addDays(-1)), .dueDate = start.addMonths(3).addDays(27)});
    }
    QHash<QString, Contact> contacts;
    // Must cover the i % 800 of benchDocuments, so that each document's contact is found here.
    for (int i = 0; i < 800; ++i) {
        Contact contact;
        contact.id = QStringLiteral("c-%1").arg(i);
        contact.name = QStringLiteral("Customer %1").arg(i);
        contacts.insert(contact.id, contact);
    }
    const QHash<QString, qint64> balances{{QStringLiteral("bank"), 1250000}};
    BookSettings settings;
    settings.companyName = QStringLiteral("Acme Signs");
    ProfitAndLoss results;
    results.revenue.total = 54550000;
    results.costOfSales.total = 18400000;
    // What is passed by address stays owned by this function and has to outlive the loop. All of
    // it is built beforehand, so only the figures are timed.
    const DashboardInputs inputs{.settings = settings,
                                 .balances = &balances,
                                 .cashAccounts = std::vector<Account>{},
                                 .sales = &sales,
                                 .purchases = &purchases,
                                 .profitAndLoss = results,
                                 .taxPeriods = &periods,
                                 .products = &products,
                                 .onHand = &onHand,
                                 .contacts = &contacts,
                                 .today = kBenchToday};
    std::size_t items = 0;
    for (auto _ : state) {
        const DashboardFigures figures = dashboardFigures(inputs);
        // Kept for the counter after the loop. The inputs don't change, so a different count
        // between runs points to changed fixtures or rules.
        items = figures.items.size();
        benchmark::DoNotOptimize(figures.kpis.data());
    }
    state.counters["items"] = double(items);
}

} // namespace

// No iteration count is set, so the library picks one that runs long enough to measure.
BENCHMARK(WorkOutTheDashboard)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return runBenchmarksAsTheProgram(argc, argv);
}
