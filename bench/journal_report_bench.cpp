// Building the general ledger and the account activity of a period of 20,000 and 200,000
// journal lines over 500 accounts, with default columns and sort. Reports the time per report
// and lines per second; the growth from 20k to 200k lines should be linear, or n log n where
// entries are sorted (aim: under 200 ms for 200,000 lines), beside a sort of the same lines in the
// ledger's order. The journal detail of 100,000 lines, grouped by account, as the report page
// builds it (aim: under 500 ms). Every report is built from the lines as the books client
// decodes them from the server's reply.
// Before anything that declares oz::accounting::qHash(DateSpan): row_value.h's hashes of plain
// values call qHash unqualified, and that declaration would hide Qt's.
#include "accounting/src/domain/ledger_reports.h"

#include "bench/run_as_the_program.h"
#include "core/wire/repeated_texts.h"

#include <toolkit/json/json_document.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <vector>

namespace {

using namespace oz::accounting;

constexpr int kAccountCount = 500;
constexpr int kLinesPerEntry = 4;

// Entries of four lines (two debits, two credits) on accounts spread over the chart, dated over
// one year in an order the server need not keep, with openings for every account.
JournalReportData makeData(int lineCount)
{
    JournalReportData data;
    data.lines.reserve(std::size_t(lineCount));
    constexpr std::array<AccountType, 5> kTypes{AccountType::asset, AccountType::liability, AccountType::equity,
                                                AccountType::income, AccountType::expense};
    for (int i = 0; i < lineCount; ++i) {
        const int entry = i / kLinesPerEntry;
        const int account = (i * 37 + entry * 11) % kAccountCount;
        const bool debit = i % kLinesPerEntry < 2;
        const qint64 amount = 1000 + (entry % 997) * 13;
        data.lines.push_back({.entryId = QStringLiteral("je-%1").arg(entry),
                              .number = QStringLiteral("JE-%1").arg(entry, 6, 10, QLatin1Char('0')),
                              .date = QDate(2025, 1, 1).addDays((entry * 7919) % 365),
                              .memo = QStringLiteral("Entry narration %1").arg(entry % 300),
                              .source = JournalSource(entry % 13),
                              .createdBy = QStringLiteral("dana"),
                              .lineId = QStringLiteral("jl-%1").arg(i),
                              .accountId = QStringLiteral("acc-%1").arg(account),
                              .accountCode = QString::number(1000 + account * 7),
                              .accountName = QStringLiteral("Account %1").arg(account),
                              .accountType = kTypes[std::size_t(account % 5)],
                              .description = i % 3 == 0 ? std::optional<QString>("Line description") : std::nullopt,
                              .debit = debit ? amount : 0,
                              .credit = debit ? 0 : amount,
                              .contactName = i % 5 == 0 ? std::optional<QString>("Client Co") : std::nullopt});
    }
    for (int account = 0; account < kAccountCount; ++account)
        data.openings.emplace_back(QStringLiteral("acc-%1").arg(account), DebitCredit{account * 100, account * 40});
    return data;
}

const JournalReportData &madeDataOf(int lineCount)
{
    static std::map<int, JournalReportData> made;
    auto found = made.find(lineCount);
    if (found == made.end())
        found = made.emplace(lineCount, makeData(lineCount)).first;
    return found->second;
}

// The reply of "reports.journalLines" for the same lines, as the server writes it.
tk::Json replyOf(const JournalReportData &data)
{
    tk::Json lines = tk::Json::array();
    for (const JournalReportLine &line : data.lines) {
        lines.push_back({{"entryId", line.entryId.toStdString()},
                         {"number", line.number.toStdString()},
                         {"date", line.date.year() * 10000 + line.date.month() * 100 + line.date.day()},
                         {"memo", line.memo.toStdString()},
                         {"source", std::string(oz::nameOf(line.source))},
                         {"status", "posted"},
                         {"reversalOfId", nullptr},
                         {"createdBy", line.createdBy->toStdString()},
                         {"lineId", line.lineId.toStdString()},
                         {"accountId", line.accountId.toStdString()},
                         {"accountCode", line.accountCode.toStdString()},
                         {"accountName", line.accountName.toStdString()},
                         {"accountType", std::string(oz::nameOf(line.accountType))},
                         {"description", line.description ? tk::Json(line.description->toStdString()) : tk::Json()},
                         {"debitMinor", line.debit},
                         {"creditMinor", line.credit},
                         {"taxMinor", line.tax},
                         {"contactId", nullptr},
                         {"contactName", line.contactName ? tk::Json(line.contactName->toStdString()) : tk::Json()},
                         {"projectId", nullptr},
                         {"projectCode", nullptr},
                         {"projectName", nullptr},
                         {"taxCode", nullptr}});
    }
    tk::Json openings = tk::Json::object();
    for (const auto &[accountId, position] : data.openings)
        openings[accountId.toStdString()] = {{"debit", position.debit}, {"credit", position.credit}};
    return {{"span", {{"start", 20250101}, {"end", 20251231}}}, {"lines", std::move(lines)}, {"openings", std::move(openings)}};
}

// The lines as the reports get them: the reply decoded as the books client decodes it, with the
// texts that repeat across lines shared.
const JournalReportData &dataOf(int lineCount)
{
    static std::map<int, JournalReportData> decoded;
    auto found = decoded.find(lineCount);
    if (found == decoded.end()) {
        const auto reply = tk::JsonDocument::parse(replyOf(madeDataOf(lineCount)).dump());
        const oz::RepeatedTexts repeatedTexts;
        found = decoded.emplace(lineCount, journalReportDataOf(reply->root())).first;
    }
    return found->second;
}

void buildReport(benchmark::State &state, JournalReportKind kind, DetailGrouping grouping = DetailGrouping::none)
{
    const JournalReportData &data = dataOf(int(state.range(0)));
    const JournalReportSpec spec =
        JournalReportSpec::initial(kind, DateSpan(QDate(2025, 1, 1), QDate(2025, 12, 31))).copyWith({.grouping = grouping});
    for (auto _ : state) {
        JournalReport report = buildJournalReport(data, spec);
        benchmark::DoNotOptimize(report.rows.data());
    }
    state.SetComplexityN(state.range(0));
    state.counters["lines/s"] = benchmark::Counter(double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate);
}

void GeneralLedger(benchmark::State &state)
{
    buildReport(state, JournalReportKind::generalLedger);
}

// The yardstick of the ledger: the lines put in its order (by account code, then date) by one
// stable sort of pointers to them, with no row built.
void SortOfTheLedgerKeys(benchmark::State &state)
{
    const JournalReportData &data = dataOf(int(state.range(0)));
    for (auto _ : state) {
        std::vector<const JournalReportLine *> lines;
        lines.reserve(data.lines.size());
        for (const JournalReportLine &line : data.lines)
            lines.push_back(&line);
        std::stable_sort(lines.begin(), lines.end(), [](const JournalReportLine *a, const JournalReportLine *b) {
            if (const int order = QString::compare(a->accountCode, b->accountCode); order != 0)
                return order < 0;
            return a->date < b->date;
        });
        benchmark::DoNotOptimize(lines.data());
    }
    state.counters["lines/s"] = benchmark::Counter(double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate);
}

void AccountActivity(benchmark::State &state)
{
    buildReport(state, JournalReportKind::accountActivity);
}

void JournalDetail(benchmark::State &state)
{
    buildReport(state, JournalReportKind::detail);
}

void JournalDetailByAccount(benchmark::State &state)
{
    buildReport(state, JournalReportKind::detail, DetailGrouping::account);
}

// Decoding the parsed reply into the builder's data, the step before every report, with the
// reply's repeated texts shared as the books client shares them.
void DecodeJournalLines(benchmark::State &state)
{
    const auto reply = tk::JsonDocument::parse(replyOf(madeDataOf(int(state.range(0)))).dump());
    for (auto _ : state) {
        const oz::RepeatedTexts repeatedTexts;
        JournalReportData data = journalReportDataOf(reply->root());
        benchmark::DoNotOptimize(data.lines.data());
    }
    state.SetComplexityN(state.range(0));
    state.counters["lines/s"] = benchmark::Counter(double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate);
}

} // namespace

BENCHMARK(DecodeJournalLines)->Arg(20'000)->Arg(200'000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(GeneralLedger)->Arg(20'000)->Arg(200'000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNLogN);
BENCHMARK(SortOfTheLedgerKeys)->Arg(20'000)->Arg(200'000)->Unit(benchmark::kMillisecond);
BENCHMARK(AccountActivity)->Arg(20'000)->Arg(200'000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNLogN);
BENCHMARK(JournalDetail)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(JournalDetailByAccount)->Arg(100'000)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return runBenchmarksAsTheProgram(argc, argv);
}
