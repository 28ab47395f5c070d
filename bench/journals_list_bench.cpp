// A search keystroke on the journal entries list over 1,000 loaded entries (the most the
// server sends): the filtered rows handed to the table. Aim: under 5 ms.
#include "accounting/src/ui/screens/journals_screen/journal_entry_columns.h"
#include "accounting/src/ui/screens/journals_screen/journals_rules.h"
#include "bench/screen_bench_main.h"

#include "accounting/src/ui/kit/ac_table.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace oz::accounting;

constexpr int kJournalsBenchEntries = 1'000;

void BM_JournalsSearchKeystroke(benchmark::State &state)
{
    // The columns and this function share one values object, so the totals inserted below under
    // each entry's id are in place before the table is built.
    auto values = std::make_shared<JournalEntryCellValues>();
    std::vector<JournalEntry> entries;
    entries.reserve(kJournalsBenchEntries);
    for (int i = 0; i < kJournalsBenchEntries; ++i) {
        JournalEntry made;
        made.id = QStringLiteral("e%1").arg(i);
        made.number = QStringLiteral("JE-%1").arg(i, 5, 10, QLatin1Char('0'));
        // A null time with a valid date gives midnight, and each entry is a day older than the one
        // before, so the list runs newest first.
        made.date = QDateTime(QDate::currentDate().addDays(-i), QTime());
        made.memo = QStringLiteral("Office rent and service charge, instalment %1").arg(i);
        made.source = JournalSource(i % 13);
        made.createdBy = QStringLiteral("Maya Haddad");
        // The id is read here, before the entry is moved into the vector.
        values->totals.insert(made.id, 10'000 + i);
        entries.push_back(std::move(made));
    }
    AcTable<JournalEntry> table(journalEntryColumns(values), {.key = [](const JournalEntry &e) { return e.id; }});
    table.resize(1200, 600);
    // Filling the table before the loop means that even the first timed keystroke replaces a full
    // list.
    table.setRows(entries);
    // Numbers run from JE-00000 to JE-00999: all start with JE-0, but only the hundred from
    // JE-00100 to JE-00199 start with JE-001. Every memo contains "rent ".
    const QString typed[] = {QStringLiteral("j"), QStringLiteral("je-0"), QStringLiteral("je-001"), QStringLiteral("rent ")};
    int next = 0;
    for (auto _ : state) {
        // The sources are gathered from all entries, not the filtered ones, and count towards the
        // keystroke's time.
        benchmark::DoNotOptimize(presentSources(entries));
        table.setRows(filteredEntries(entries, {.query = typed[next++ % 4]}));
    }
}
// Forty iterations run each of the four queries ten times; a count not divisible by four would
// weight the mean towards the earlier ones.
BENCHMARK(BM_JournalsSearchKeystroke)->Unit(benchmark::kMillisecond)->Iterations(40);

} // namespace

int main(int argc, char **argv)
{
    return runScreenBenchmarks(argc, argv);
}
