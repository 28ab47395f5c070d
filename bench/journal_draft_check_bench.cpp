// What one keystroke in the manual journal editor recomputes: the checks of every line, the
// totals, the status texts and the balancing suggestions, for entries of 20 and 200 lines over
// a chart of 300 accounts, unbalanced by one line so that suggestions are made (aim: under
// 4 ms for 200 lines).
#include "accounting/src/domain/journal_draft_check.h"

#include "bench/run_as_the_program.h"

#include <benchmark/benchmark.h>

namespace {

using namespace oz::accounting;

constexpr int kChartSize = 300;

QHash<QString, Account> chartOf(int size)
{
    QHash<QString, Account> accounts;
    for (int i = 0; i < size; ++i) {
        Account account;
        account.id = QStringLiteral("acc-%1").arg(i);
        account.code = QString::number(1000 + i);
        account.name = QStringLiteral("Account %1").arg(i);
        account.isActive = i % 50 != 49;
        accounts.insert(account.id, account);
    }
    return accounts;
}

// Debits and credits in pairs, the last line blank, one credit short by 12.34.
std::vector<JournalDraftLine> linesOf(int count)
{
    std::vector<JournalDraftLine> lines;
    for (int i = 0; i + 1 < count; ++i) {
        const QString amount = QStringLiteral("%1.%2").arg(100 + i * 7).arg(i % 100, 2, 10, QLatin1Char('0'));
        const bool debit = i % 2 == 0;
        lines.push_back({.debit = debit ? amount : QString(),
                         .credit = debit ? QString() : amount,
                         .accountId = QStringLiteral("acc-%1").arg((i * 13) % 49)});
    }
    lines.push_back({});
    return lines;
}

void CheckJournalDraft(benchmark::State &state)
{
    const QHash<QString, Account> accounts = chartOf(kChartSize);
    std::vector<JournalDraftLine> lines = linesOf(int(state.range(0)));
    const Money money(QStringLiteral("AED"), 2);
    int keystroke = 0;
    for (auto _ : state) {
        // A keystroke changes one amount.
        lines.front().debit = QStringLiteral("1%1.00").arg(keystroke++ % 10);
        JournalDraftCheck check = checkJournalDraft(lines, accounts, money);
        benchmark::DoNotOptimize(check.suggestions.data());
    }
}

} // namespace

BENCHMARK(CheckJournalDraft)->Arg(20)->Arg(200)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    return runBenchmarksAsTheProgram(argc, argv);
}
