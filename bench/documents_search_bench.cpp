// A keystroke in the search of a documents list of 10,000 documents: the list filtered again,
// the four figures computed again over the whole side, and the filtered rows handed to the
// table, as the page does on every change of the text. Aim: under 16 ms, one frame.
#include "accounting/src/ui/screens/documents/document_columns.h"
#include "accounting/src/ui/screens/documents/documents_rules.h"
#include "bench/screen_bench_main.h"

#include "accounting/src/ui/kit/ac_table.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace oz::accounting;

// Times what one change of the search text costs over a fixed set of made-up documents and
// contacts. The first benchmark computes the figures, filters the documents and gives the result
// to a table; the second runs only the two rule functions. Both build their data before the timed
// loop. Everything is derived from the loop index and one fixed day, so runs on different days do
// the same work.
constexpr int kDocumentCount = 10'000;
const QDate kBenchToday(2025, 6, 15);

std::vector<TradeDocument> benchDocuments()
{
    // Invoice stands twice, so half the documents are invoices. Four kinds against five statuses
    // share no factor, so all 20 pairs occur within every 20 documents.
    const DocumentKind kinds[] = {DocumentKind::invoice, DocumentKind::invoice, DocumentKind::creditNote,
                                  DocumentKind::receipt};
    const DocumentStatus statuses[] = {DocumentStatus::draft, DocumentStatus::awaitingPayment,
                                       DocumentStatus::partiallyPaid, DocumentStatus::paid, DocumentStatus::voided};
    std::vector<TradeDocument> documents;
    documents.reserve(kDocumentCount);
    for (int i = 0; i < kDocumentCount; ++i) {
        TradeDocument made;
        made.id = QStringLiteral("doc-%1").arg(i);
        made.kind = kinds[i % 4];
        made.status = statuses[i % 5];
        // Drafts carry no number: every fifth document, 2,000 in all. Index 7 becomes INV-000007.
        if (made.status != DocumentStatus::draft)
            made.number = QStringLiteral("INV-%1").arg(i, 6, 10, QLatin1Char('0'));
        // The 400 must match the count in benchContacts, or some documents would point to a
        // contact that is not in the map.
        made.contactId = QStringLiteral("c%1").arg(i % 400);
        made.reference = QStringLiteral("PO %1").arg(i * 7);
        made.issueDate = QDateTime(kBenchToday.addDays(-(i % 365)), QTime());
        // Due 30 days after issue, so indexes whose remainder by 365 is above 30 fall due before
        // the bench day. Index 31 was due on 14 June 2025.
        made.dueDate = QDateTime(kBenchToday.addDays(30 - (i % 365)), QTime());
        made.totalMinor = 10'000 + i;
        // Totals start at 10,000, so a part payment of 5,000 always stays below the total.
        made.paidMinor = made.status == DocumentStatus::partiallyPaid ? 5'000 : 0;
        made.updatedAt = QDateTime(kBenchToday.addDays(-(i % 60)), QTime(9, 0));
        documents.push_back(std::move(made));
    }
    return documents;
}

QHash<QString, Contact> benchContacts()
{
    QHash<QString, Contact> contacts;
    for (int i = 0; i < 400; ++i) {
        Contact made;
        made.id = QStringLiteral("c%1").arg(i);
        made.name = QStringLiteral("Customer %1 Signs LLC").arg(i);
        contacts.insert(made.id, made);
    }
    return contacts;
}

void BM_SearchKeystrokeRefiltersAndRecomputesTheFigures(benchmark::State &state)
{
    const std::vector<TradeDocument> documents = benchDocuments();
    const QHash<QString, Contact> contacts = benchContacts();
    const QDateTime now(kBenchToday, QTime(12, 0));
    // Filled before the columns are made, and shared with them by pointer.
    auto values = std::make_shared<DocumentCellValues>();
    values->contacts = contacts;
    values->today = kBenchToday;
    AcTable<TradeDocument> table(documentColumns(true, values), {.key = [](const TradeDocument &d) { return d.id; }});
    table.resize(1200, 600);
    table.setRows(documents);
    // The texts narrow as typing does: 111 contact names contain "customer 1" in any case of
    // letters, and 11 contain "customer 12".
    const QString queries[] = {QStringLiteral("c"), QStringLiteral("cu"), QStringLiteral("customer 1"),
                               QStringLiteral("customer 12")};
    int next = 0;
    for (auto _ : state) {
        // The 40 iterations use each text ten times, and no two neighbouring iterations use the
        // same one.
        const DocumentsFilter filter{.query = queries[next++ % 4]};
        // Takes the full list rather than the filtered one, so its input is the same for every
        // text.
        const DocumentFigures figures = documentFigures(documents, now, kBenchToday);
        table.setRows(filteredDocuments(documents, filter, contacts, kBenchToday));
        benchmark::DoNotOptimize(figures);
    }
}
BENCHMARK(BM_SearchKeystrokeRefiltersAndRecomputesTheFigures)->Unit(benchmark::kMillisecond)->Iterations(40);

// The same without the table: what the rules alone cost.
void BM_FilterAndFiguresAlone(benchmark::State &state)
{
    const std::vector<TradeDocument> documents = benchDocuments();
    const QHash<QString, Contact> contacts = benchContacts();
    const QDateTime now(kBenchToday, QTime(12, 0));
    for (auto _ : state) {
        // One fixed text here, while the benchmark above cycles through four, so the difference
        // between the two is only roughly the table's share.
        const DocumentsFilter filter{.query = QStringLiteral("customer 1")};
        benchmark::DoNotOptimize(documentFigures(documents, now, kBenchToday));
        benchmark::DoNotOptimize(filteredDocuments(documents, filter, contacts, kBenchToday));
    }
}
BENCHMARK(BM_FilterAndFiguresAlone)->Unit(benchmark::kMillisecond)->Iterations(40);

} // namespace

int main(int argc, char **argv)
{
    return runScreenBenchmarks(argc, argv);
}
