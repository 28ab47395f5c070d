// A build of the contacts directory's Customers pivot with a customer filter set, over 10,000
// contacts, 20,000 sales documents and 2,000 quotes: the facts about invoices and quotes made in
// one pass each, the four figures, the filtered rows handed to the table. Aim: under 30 ms.
#include "accounting/src/ui/screens/contacts/contact_columns.h"
#include "accounting/src/ui/screens/contacts/contacts_rules.h"
#include "bench/screen_bench_main.h"

#include "accounting/src/ui/kit/ac_table.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace oz::accounting;

constexpr int kContactCount = 10'000;
constexpr int kSalesCount = 20'000;
constexpr int kQuoteCount = 2'000;
// Read once, before main, so the fixtures and the rules work from the same day even if a run
// passes midnight. The dates below are offsets from it, so documents have the same ages whatever
// day the benchmark runs.
const QDate kContactsBenchToday = QDate::currentDate();

std::vector<Contact> contactsBenchContacts()
{
    // With customer standing twice, half the contacts are plain customers, a quarter suppliers and
    // a quarter both.
    const ContactKind kinds[] = {ContactKind::customer, ContactKind::customer, ContactKind::supplier, ContactKind::both};
    std::vector<Contact> contacts;
    contacts.reserve(kContactCount);
    for (int i = 0; i < kContactCount; ++i) {
        Contact made;
        made.id = QStringLiteral("c%1").arg(i);
        made.name = QStringLiteral("Contact %1 Signs LLC").arg(i);
        made.kind = kinds[i % 4];
        made.email = QStringLiteral("accounts%1@example.com").arg(i);
        // The counter is padded to 11 digits, so each number is unique and 15 characters long:
        // contact 42 gets 100000000000042.
        made.taxNumber = QStringLiteral("1000%1").arg(i, 11, 10, QLatin1Char('0'));
        made.paymentTermsDays = 30;
        made.isActive = i % 10 != 0;
        if (i % 3 == 0)
            made.priceListId = QStringLiteral("pl-%1").arg(i % 5);
        contacts.push_back(std::move(made));
    }
    return contacts;
}

std::vector<TradeDocument> contactsBenchSales()
{
    const DocumentStatus statuses[] = {DocumentStatus::draft, DocumentStatus::awaitingPayment, DocumentStatus::partiallyPaid,
                                       DocumentStatus::paid, DocumentStatus::voided};
    std::vector<TradeDocument> sales;
    sales.reserve(kSalesCount);
    for (int i = 0; i < kSalesCount; ++i) {
        TradeDocument made;
        made.id = QStringLiteral("d%1").arg(i);
        made.kind = i % 7 == 0 ? DocumentKind::creditNote : DocumentKind::invoice;
        made.status = statuses[i % 5];
        // 7 shares no factor with 10,000, so the step reaches every contact once before it
        // repeats, and each gets exactly two documents, i and i + 10,000. As 400 and 5 both divide
        // 10,000, the two have the same dates and status. Another kContactCount can upset this
        // even spread.
        made.contactId = QStringLiteral("c%1").arg((i * 7) % kContactCount);
        made.issueDate = QDateTime(kContactsBenchToday.addDays(-(i % 400)), QTime());
        // Due 30 days after issue: from 30 days ahead, at i % 400 = 0, back to 369 days ago, at
        // 399.
        made.dueDate = QDateTime(kContactsBenchToday.addDays(30 - (i % 400)), QTime());
        made.totalMinor = 10'000 + i;
        sales.push_back(std::move(made));
    }
    return sales;
}

std::vector<Quote> contactsBenchQuotes()
{
    std::vector<Quote> quotes;
    quotes.reserve(kQuoteCount);
    for (int i = 0; i < kQuoteCount; ++i) {
        Quote made;
        made.id = QStringLiteral("q%1").arg(i);
        // 13 shares no factor with 10,000 either, so the 2,000 quotes fall on 2,000 different
        // contacts.
        made.contactId = QStringLiteral("c%1").arg((i * 13) % kContactCount);
        made.status = QuoteStatus::open;
        // Runs from 20 days ago to 39 days ahead. The first 20 of each 60 lie before today, 680
        // quotes in all, and their status is still open.
        made.expiryDate = QDateTime(kContactsBenchToday.addDays(i % 60 - 20), QTime());
        quotes.push_back(std::move(made));
    }
    return quotes;
}

QHash<QString, qint64> contactsBenchBalances()
{
    QHash<QString, qint64> balances;
    // For even i the remainder i % 6 is 0, 2 or 4, so c6 gets -2,000, c8 gets 0 and c10 gets
    // 2,000. Odd contacts have no entry at all.
    for (int i = 0; i < kContactCount; i += 2)
        balances.insert(QStringLiteral("c%1").arg(i), (i % 6) * 1'000 - 2'000);
    return balances;
}

void BM_CustomersPivotWithAFilterSet(benchmark::State &state)
{
    const std::vector<Contact> contacts = contactsBenchContacts();
    const std::vector<TradeDocument> sales = contactsBenchSales();
    const std::vector<Quote> quotes = contactsBenchQuotes();
    // The columns are given this same object, so the loop can put new facts into it without making
    // the columns or the table again.
    auto values = std::make_shared<ContactCellValues>();
    values->balances = contactsBenchBalances();
    AcTable<Contact> table(contactColumns(true, values), {.key = [](const Contact &c) { return c.id; }});
    table.resize(1200, 600);
    table.setRows(contacts);
    const ContactsFilter filters[] = {
        {.kind = ContactKind::customer, .balance = ContactBalanceFilter::owes},
        {.kind = ContactKind::customer, .activity = ContactActivityFilter::recent},
        {.kind = ContactKind::customer, .openQuotesOnly = true},
        {.kind = ContactKind::customer, .balance = ContactBalanceFilter::overdue, .priceList = QString()}};
    int next = 0;
    for (auto _ : state) {
        const CustomerFacts facts = customerFacts(sales, quotes, kContactsBenchToday);
        // Set before the rows are handed over, so the cells' values and the filtering come from
        // the same facts.
        values->lastInvoice = facts.lastInvoice;
        benchmark::DoNotOptimize(contactFigures(contacts, values->balances));
        // The filters take turns, so 40 iterations run each one ten times and the reported time is
        // the mean of the four. A filter that grows slow shows only as a quarter of its extra
        // cost.
        table.setRows(listedContacts(contacts, filters[next++ % 4], values->balances, facts, kContactsBenchToday));
    }
}
BENCHMARK(BM_CustomersPivotWithAFilterSet)->Unit(benchmark::kMillisecond)->Iterations(40);

// The facts about the invoices and quotes alone: the one pass over each list.
void BM_CustomerFactsAlone(benchmark::State &state)
{
    // The same lists as the pivot's benchmark uses, so this time can be set against the whole
    // build's to see the share the facts take.
    const std::vector<TradeDocument> sales = contactsBenchSales();
    const std::vector<Quote> quotes = contactsBenchQuotes();
    for (auto _ : state)
        benchmark::DoNotOptimize(customerFacts(sales, quotes, kContactsBenchToday));
}
BENCHMARK(BM_CustomerFactsAlone)->Unit(benchmark::kMillisecond)->Iterations(40);

} // namespace

int main(int argc, char **argv)
{
    return runScreenBenchmarks(argc, argv);
}
