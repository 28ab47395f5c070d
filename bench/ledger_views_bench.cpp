// What the ledger pages compute on their largest inputs: the account ledger's switch between
// hiding and showing voided lines over 20,000 lines (aim: under 5 ms), a statement of 2,000
// lines built and painted once (aim: under 30 ms), and a trial balance of 5,000 accounts put in a
// table and its CSV rows (aim: under 30 ms).
#include "accounting/src/ui/kit/ac_table.h"
#include "accounting/src/ui/screens/accounts/ledger_view.h"
#include "accounting/src/ui/screens/reports/financial_statements.h"
#include "accounting/src/ui/screens/reports/statement_view.h"

#include "bench/screen_bench_main.h"

#include <benchmark/benchmark.h>

namespace {

using namespace oz::accounting;

// Builds 20,000 rows of 100 each with a running balance, so row i carries (i + 1) * 100 and the
// last one 2,000,000.
AccountLedger benchLedger()
{
    AccountLedger ledger;
    qint64 balance = 0;
    for (int i = 0; i < 20'000; ++i) {
        LedgerRow row;
        row.lineId = QString::number(i);
        row.debit = 100;
        balance += 100;
        row.balance = balance;
        // Every tenth row from row 0 on is voided, 2,000 in all. Their debits still count in the
        // running balance, so hiding them leaves steps of 200 between some neighbours.
        row.voided = i % 10 == 0;
        ledger.rows.push_back(row);
    }
    return ledger;
}

void BM_SwitchingVoidedLines(benchmark::State &state)
{
    // Built once outside the loop, so only ledgerViewOf is timed.
    const AccountLedger ledger = benchLedger();
    bool showVoided = false;
    for (auto _ : state) {
        LedgerView view = ledgerViewOf(ledger, showVoided);
        benchmark::DoNotOptimize(view);
        // Alternates the two directions, so the reported time is a mean of hiding and showing, not
        // the cost of either one.
        showVoided = !showVoided;
    }
}
BENCHMARK(BM_SwitchingVoidedLines)->Unit(benchmark::kMillisecond);

void BM_StatementOfTwoThousandLinesFirstPaint(benchmark::State &state)
{
    Account rent;
    rent.id = QStringLiteral("acc-rent");
    std::vector<StatementLine> lines{{.label = "Operating expenses", .kind = StatementLineKind::heading}};
    // Odd lines carry an account and even ones none, so both kinds of line are built and painted
    // in equal numbers. With the heading and the grand total the view gets 2,002 lines.
    for (int index = 0; index < 2000; ++index)
        lines.push_back({.label = QStringLiteral("Line %1").arg(index), .amount = index * 100, .account = index % 2 ? std::optional(rent) : std::nullopt});
    lines.push_back({.label = "Net profit", .amount = 1, .kind = StatementLineKind::grand});
    for (auto _ : state) {
        StatementView view(lines, Money(QStringLiteral("AED"), 2), {QStringLiteral("2025"), QStringLiteral("2024")});
        view.resize(1200, 600);
        view.show();
        // grab() renders the widget into a pixmap at once, so the paint falls inside the timed
        // iteration without a turn of the event loop. The view is new each round, which keeps
        // every paint a first one.
        benchmark::DoNotOptimize(view.grab());
    }
}
BENCHMARK(BM_StatementOfTwoThousandLinesFirstPaint)->Unit(benchmark::kMillisecond);

void BM_TrialBalanceOfFiveThousandAccounts(benchmark::State &state)
{
    TrialBalance balance;
    for (int index = 0; index < 5000; ++index) {
        Account account;
        account.id = QStringLiteral("acc-%1").arg(index);
        account.code = QString::number(10000 + index);
        account.name = QStringLiteral("Account %1").arg(index);
        // Codes run from 10000 to 14999, all of one length. Only the debit side is filled.
        balance.rows.push_back({.account = account, .debit = index, .credit = 0});
    }
    for (auto _ : state) {
        // The table is made afresh each round but never shown, so the figure covers filling it and
        // writing the CSV, not painting.
        AcTable<TrialBalanceRow> table({{.label = "Code", .cell = [](const TrialBalanceRow &row) { return AcCell::text(row.account.code); }}});
        table.setRows(balance.rows);
        benchmark::DoNotOptimize(trialBalanceCsv(balance, Money(QStringLiteral("AED"), 2)));
    }
}
BENCHMARK(BM_TrialBalanceOfFiveThousandAccounts)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runScreenBenchmarks(argc, argv);
}
