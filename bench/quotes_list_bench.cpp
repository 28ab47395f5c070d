// A search keystroke on the quotes list over 5,000 quotes and 10,000 sales documents: the map of
// invoices rebuilt, the four figures over every quote, the filtered rows handed to the table.
// Aim: under 16 ms.
#include "accounting/src/ui/screens/quotes/quote_columns.h"
#include "accounting/src/ui/screens/quotes/quotes_rules.h"
#include "bench/screen_bench_main.h"

#include "accounting/src/ui/kit/ac_table.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace oz::accounting;

constexpr int kQuotesBenchQuotes = 5'000;
// Quote i links to document 2 * i, so this must stay at least twice the quotes: the last linked
// quote, 4995, points at d9990.
constexpr int kQuotesBenchSales = 10'000;
// One day for the whole run, shared by the dates made here and the figures that compare against
// it.
const QDate kQuotesBenchToday = QDate::currentDate();

std::vector<TradeDocument> quotesBenchSales()
{
    std::vector<TradeDocument> sales;
    sales.reserve(kQuotesBenchSales);
    for (int i = 0; i < kQuotesBenchSales; ++i) {
        TradeDocument made;
        made.id = QStringLiteral("d%1").arg(i);
        made.kind = DocumentKind::invoice;
        // Every ninth invoice is voided, 1,112 in all, and some quotes link to one: quote 45
        // points at d90.
        made.status = i % 9 == 0 ? DocumentStatus::voided : DocumentStatus::awaitingPayment;
        made.contactId = QStringLiteral("c%1").arg(i % 800);
        made.issueDate = QDateTime(kQuotesBenchToday.addDays(-(i % 400)), QTime());
        made.totalMinor = 10'000 + i;
        sales.push_back(std::move(made));
    }
    return sales;
}

std::vector<Quote> quotesBenchQuotes()
{
    // Open stands twice, so half of the quotes are open and a quarter each accepted and declined.
    const QuoteStatus statuses[] = {QuoteStatus::open, QuoteStatus::open, QuoteStatus::accepted, QuoteStatus::declined};
    std::vector<Quote> quotes;
    quotes.reserve(kQuotesBenchQuotes);
    for (int i = 0; i < kQuotesBenchQuotes; ++i) {
        Quote made;
        made.id = QStringLiteral("q%1").arg(i);
        // Padded to five digits, up to Q-04999: each number holds "Q-0", and "Q-01" begins only
        // Q-01000 to Q-01999.
        made.number = QStringLiteral("Q-%1").arg(i, 5, 10, QLatin1Char('0'));
        made.contactId = QStringLiteral("c%1").arg(i % 800);
        made.status = statuses[i % 4];
        made.date = QDateTime(kQuotesBenchToday.addDays(-(i % 500)), QTime());
        // From 20 days ago to 39 days ahead, so a third of each sixty quotes have an expiry date
        // before today.
        made.expiryDate = QDateTime(kQuotesBenchToday.addDays(i % 60 - 20), QTime());
        // Every fifth quote has an invoice, quote 5 having d10.
        if (i % 5 == 0)
            made.invoiceDocumentId = QStringLiteral("d%1").arg(i * 2);
        made.totalMinor = 50'000 + i;
        quotes.push_back(std::move(made));
    }
    return quotes;
}

void BM_SearchKeystroke(benchmark::State &state)
{
    const std::vector<TradeDocument> sales = quotesBenchSales();
    const std::vector<Quote> quotes = quotesBenchQuotes();
    // The columns share this object with the loop below, which replaces its documents in each
    // round.
    auto values = std::make_shared<QuoteCellValues>();
    // The 800 ids match the i % 800 of the quotes and the sales; change one and the others must
    // follow, or quotes lose their customer.
    for (int i = 0; i < 800; ++i) {
        Contact contact;
        contact.id = QStringLiteral("c%1").arg(i);
        contact.name = QStringLiteral("Customer %1 Signs").arg(i);
        values->contacts.insert(contact.id, contact);
    }
    AcTable<Quote> table(quoteColumns(values), {.key = [](const Quote &q) { return q.id; }});
    table.resize(1200, 600);
    table.setRows(quotes);
    const QString typed[] = {QStringLiteral("q"), QStringLiteral("q-0"), QStringLiteral("q-01"), QStringLiteral("signs")};
    int next = 0;
    for (auto _ : state) {
        // The map comes first, since the figures and the filter of the same round both read it.
        values->documents = salesDocumentMap(sales);
        benchmark::DoNotOptimize(quoteFigures(quotes, values->documents, kQuotesBenchToday));
        table.setRows(filteredQuotes(quotes, {.query = typed[next++ % 4]}, values->documents, values->contacts));
    }
}
// Ten rounds for each of the four queries, so none weighs more in the mean.
BENCHMARK(BM_SearchKeystroke)->Unit(benchmark::kMillisecond)->Iterations(40);

} // namespace

int main(int argc, char **argv)
{
    return runScreenBenchmarks(argc, argv);
}
