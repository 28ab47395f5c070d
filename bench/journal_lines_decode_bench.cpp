// Decoding a books reply of 100,000 journal lines into JournalLine rows with the wire
// serializer. Reports rows per second (aim: above 200,000 on one core) and bytes per second.
#include "accounting/src/data/row_decoding.h"
#include "accounting/src/data/schema/journal_line.h"

#include "bench/run_as_the_program.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using oz::accounting::JournalLine;

constexpr int kLineCount = 100'000;

tk::Json makeLine(int i)
{
    const bool debit = i % 2 == 0;
    return {{"id", "jl-" + std::to_string(i)},
            {"entryId", "je-" + std::to_string(i / 4)},
            {"accountId", "acc-" + std::to_string(1000 + i % 60)},
            {"debitMinor", debit ? 12345 + i % 1000 : 0},
            {"creditMinor", debit ? 0 : 12345 + i % 1000},
            {"description", i % 3 == 0 ? tk::Json("Office supplies for March") : tk::Json()},
            {"contactId", i % 5 == 0 ? tk::Json("c-" + std::to_string(i % 200)) : tk::Json()},
            {"projectId", i % 7 == 0 ? tk::Json("p-" + std::to_string(i % 30)) : tk::Json()},
            {"taxCodeId", debit ? tk::Json("tc-sr") : tk::Json()},
            {"taxMinor", debit ? 617 : 0},
            {"taxDirection", debit ? tk::Json("purchases") : tk::Json()},
            {"lineOrder", i % 4},
            {"reconciliationId", i % 11 == 0 ? tk::Json("rc-" + std::to_string(i % 50)) : tk::Json()}};
}

const std::string &replyText()
{
    static const std::string text = [] {
        tk::Json lines = tk::Json::array();
        for (int i = 0; i < kLineCount; ++i)
            lines.push_back(makeLine(i));
        return tk::Json{{"result", std::move(lines)}, {"touched", tk::Json::array()}}.dump();
    }();
    return text;
}

void setRates(benchmark::State &state)
{
    state.counters["rows/s"] = benchmark::Counter(kLineCount, benchmark::Counter::kIsIterationInvariantRate);
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(replyText().size()));
}

// The whole path of a reply body: text to JSON tree to rows.
void DecodeJournalLinesReply(benchmark::State &state)
{
    const std::string &text = replyText();
    for (auto _ : state) {
        const tk::Json reply = tk::Json::parse(text);
        std::vector<JournalLine> lines = oz::accounting::rowsOf<JournalLine>(reply["result"]);
        benchmark::DoNotOptimize(lines.data());
    }
    setRates(state);
}

// The rows alone, from an already parsed reply.
void DecodeParsedJournalLines(benchmark::State &state)
{
    const tk::Json reply = tk::Json::parse(replyText());
    for (auto _ : state) {
        std::vector<JournalLine> lines = oz::accounting::rowsOf<JournalLine>(reply["result"]);
        benchmark::DoNotOptimize(lines.data());
    }
    setRates(state);
}

} // namespace

BENCHMARK(DecodeJournalLinesReply)->Unit(benchmark::kMillisecond);
BENCHMARK(DecodeParsedJournalLines)->Unit(benchmark::kMillisecond);
int main(int argc, char **argv)
{
    return runBenchmarksAsTheProgram(argc, argv);
}
