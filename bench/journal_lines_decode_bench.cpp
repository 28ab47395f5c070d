// A books reply of 100,000 journal lines: decoding it into JournalLine rows from the reply's
// bytes, as the books client does on its worker thread (rows per second, aim: above 200,000 on
// one core; and bytes per second), and how long the GUI thread is blocked while a loopback
// server's reply of that size comes through BooksApi into the ledger service's rows (aim: at
// most 8 ms).
#include "accounting/src/data/remote/books_api.h"
#include "accounting/src/data/remote/books_reply.h"
#include "accounting/src/data/row_decoding.h"
#include "accounting/src/data/schema/journal_line.h"
#include "accounting/src/services/ledger_service.h"

#include "tests/support/fake_server.h"
#include "tests/support/wait_for.h"

#include "bench/longest_gui_block.h"

#include <toolkit/async/process_setup.h>

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QThread>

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

const QByteArray &replyBody()
{
    static const QByteArray body = [] {
        tk::Json lines = tk::Json::array();
        for (int i = 0; i < kLineCount; ++i)
            lines.push_back(makeLine(i));
        return QByteArray::fromStdString(tk::Json{{"result", std::move(lines)}, {"touched", tk::Json::array()}}.dump());
    }();
    return body;
}

// The rows of a reply body, by the books client's own path.
std::vector<JournalLine> rowsOfBody(const QByteArray &body)
{
    auto decode = &oz::accounting::rowsOf<JournalLine>;
    const oz::accounting::DecodedBooksReply decoded = oz::accounting::decodeBooksReply(200, body, false, decode);
    return std::move(*std::static_pointer_cast<std::vector<JournalLine>>(decoded.value));
}

void DecodeJournalLinesReply(benchmark::State &state)
{
    const QByteArray &body = replyBody();
    for (auto _ : state) {
        std::vector<JournalLine> lines = rowsOfBody(body);
        benchmark::DoNotOptimize(lines.data());
    }
    state.counters["rows/s"] = benchmark::Counter(kLineCount, benchmark::Counter::kIsIterationInvariantRate);
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(body.size()));
}

// The loopback server answers from a thread of its own, so that writing its replies does not
// count as the client's time on the GUI thread.
struct LoopbackBooks {
    LoopbackBooks()
    {
        server.route("POST", QStringLiteral("/accounting/rpc/ledger.linesOf"),
                     oz::test::ScriptedReply::json(200, replyBody()));
        serverThread.start();
        server.moveToThread(&serverThread);
    }
    ~LoopbackBooks()
    {
        QMetaObject::invokeMethod(
            &server, [this] { server.moveToThread(QCoreApplication::instance()->thread()); },
            Qt::BlockingQueuedConnection);
        serverThread.quit();
        serverThread.wait();
    }

    QThread serverThread;
    oz::test::FakeServer server;
    oz::accounting::BooksApi api{server.baseUrl().toString(), QStringLiteral("t")};
    oz::accounting::LedgerService ledger{api};
};

void JournalLinesReplyBlocksTheGuiThread(benchmark::State &state)
{
    LoopbackBooks books;
    qint64 longestNs = 0;
    std::size_t rows = 0;
    for (auto _ : state) {
        // Kept past the measure, as a screen keeps its rows: freeing them is not the reply's cost.
        std::vector<JournalLine> lines;
        const qint64 longest = longestGuiBlockNs([&] {
            auto loading = books.ledger.linesOf(QStringLiteral("je-1"));
            lines = oz::test::waitForTask(std::move(loading), std::chrono::seconds(60));
        });
        longestNs = std::max(longestNs, longest);
        rows = lines.size();
    }
    state.counters["rows"] = double(rows);
    state.counters["longest block ms"] = double(longestNs) / 1e6;
}

} // namespace

BENCHMARK(DecodeJournalLinesReply)->Unit(benchmark::kMillisecond);
BENCHMARK(JournalLinesReplyBlocksTheGuiThread)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char **argv)
{
    tk::setUpProcess(); // as the program starts, so the rows are made and freed at its cost
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
