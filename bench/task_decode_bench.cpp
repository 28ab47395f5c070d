// Decoding and encoding a "tasks" reply of 10,000 tasks with print specs and assignees.
// Reports tasks per second and bytes per second (Google Benchmark prints the latter as B/s), on
// the calling thread and as the program does it, on the worker pool, beside the parse alone of
// the same bytes by the reader's parser and by tk::Json, and how long the GUI thread is held
// when the reply comes over loopback HTTP and is decoded off it.
#include "core/api/http_transport.h"
#include "core/api/reply_decoding.h"
#include "core/models/task.h"
#include "core/wire/decode_list_of.h"
#include "core/wire/repeated_texts.h"
#include "tests/support/event_loop_probe.h"
#include "tests/support/fake_server.h"

#include <toolkit/async/process_setup.h>
#include <toolkit/json/json_document.h>

#include <QCoro/QCoroTask>
#include <QCoreApplication>
#include <QTest>

#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kTaskCount = 10'000;

tk::Json makeTask(int id)
{
    const char *const statuses[] = {"pending", "designing", "waitingPrinting", "printing", "finishing", "completed"};
    const std::string day = std::to_string(10 + id % 18);
    tk::Json specs = tk::Json::array();
    for (int s = 0; s < 1 + id % 3; ++s) {
        specs.push_back({{"id", id * 10 + s},
                         {"ref", "Design " + std::to_string(s + 1) + " for job " + std::to_string(id)},
                         {"size", std::to_string(60 + s * 20) + "\u00D7" + std::to_string(40 + s * 10) + " cm"},
                         {"quantity", 1 + s * 4},
                         {"attachmentId", s == 0 ? tk::Json(id * 3) : tk::Json()},
                         {"taskId", id}});
    }
    tk::Json assignees = tk::Json::array();
    for (int a = 0; a < 1 + id % 3; ++a)
        assignees.push_back({{"id", "6f1c2a0e-54b1-4c3e-9d7a-00000000000" + std::to_string(a)}, {"name", "Member"}});
    return {{"id", id},
            {"name", "Shop front banner " + std::to_string(id)},
            {"description", "Full-colour vinyl banner with eyelets every 50 cm, client artwork v3"},
            {"dueDate", "2024-03-" + day + "T17:00:00.000Z"},
            {"productionDuration", 90 + id % 60},
            {"printerId", id % 4 == 0 ? tk::Json("printer-" + std::to_string(id % 7)) : tk::Json()},
            {"materialId", "material-" + std::to_string(id % 40)},
            {"productionStartTime", "2024-03-" + day + "T08:30:00.000Z"},
            {"workActivityLogs", {{{"id", id * 2}}, {{"id", id * 2 + 1}}}},
            {"runs", 1 + id % 2},
            {"productionQuantity", "12.5"},
            {"priority", 1 + id % 3},
            {"stockTransactions", {{{"id", "st-" + std::to_string(id)}}}},
            {"actualProductionStartTime", id % 5 == 0 ? tk::Json("2024-03-" + day + "T09:12:44.123456Z") : tk::Json()},
            {"status", statuses[id % 6]},
            {"assignees", assignees},
            {"project", {{"id", "project-" + std::to_string(id % 300)}, {"name", "Client project"}}},
            {"dateCompleted", nullptr},
            {"progressLogs", {{{"id", id}}}},
            {"updatedAt", "2024-03-" + day + "T10:00:00.000Z"},
            {"createdAt", "2024-03-01T09:00:00.000Z"},
            {"created", "2024-03-01T09:00:00.000Z"},
            {"ref", "REF-" + std::to_string(id)},
            {"size", nullptr},
            {"quantity", 2},
            {"billingStatus", "quoteGiven"},
            {"messageCount", id % 12},
            {"lastMessageId", id * 7},
            {"firstMessageId", id * 5},
            {"unreadCount", id % 3},
            {"printSpecs", specs},
            {"productOptions", {{"finish", "matte"}, {"eyelets", "yes"}}},
            {"isReprint", id % 9 == 0}};
}

const std::string &replyText()
{
    static const std::string text = [] {
        tk::Json tasks = tk::Json::array();
        for (int id = 1; id <= kTaskCount; ++id)
            tasks.push_back(makeTask(id));
        return tasks.dump();
    }();
    return text;
}

// As the program reads a list of records: each built in its slot.
std::vector<oz::Task> decode(const tk::JsonNode &reply)
{
    return oz::decodeListOf(reply, "Task list", &oz::Task::fromJson);
}

const QByteArray &replyBytes()
{
    static const QByteArray bytes = QByteArray::fromStdString(replyText());
    return bytes;
}

void setRates(benchmark::State &state, std::size_t bytes)
{
    state.counters["tasks/s"] = benchmark::Counter(kTaskCount, benchmark::Counter::kIsIterationInvariantRate);
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(bytes));
}

// The whole path of a reply body: bytes to parsed document to records.
void DecodeTasksReply(benchmark::State &state)
{
    // Made before the timing starts: a first round that includes it is so long that the
    // library would time one round per repetition, a cold one.
    const QByteArray &bytes = replyBytes();
    for (auto _ : state) {
        std::vector<oz::Task> tasks = oz::decodeBody(bytes, "Task list", &decode);
        benchmark::DoNotOptimize(tasks.data());
    }
    setRates(state, replyText().size());
}

// The whole path as the program takes it: parsed and decoded on the worker pool, whose threads
// allocate from arenas of their own, and the records freed on this thread, as the GUI thread
// frees them. Wall time: the work is another thread's.
void DecodeTasksReplyOnWorker(benchmark::State &state)
{
    const QByteArray &bytes = replyBytes();
    for (auto _ : state) {
        std::vector<oz::Task> tasks = QCoro::waitFor(oz::decodeReply(bytes, "Task list", &decode));
        benchmark::DoNotOptimize(tasks.data());
    }
    setRates(state, replyText().size());
}

// The reader's parse alone of the same bytes: the yardstick for the whole path.
void ParseReplyWithReader(benchmark::State &state)
{
    const std::string &text = replyText();
    for (auto _ : state) {
        const auto document = tk::JsonDocument::parse(text);
        benchmark::DoNotOptimize(document.get());
    }
    setRates(state, replyText().size());
}

// tk::Json's parse alone of the same bytes: what the path cost at least when it built a tree.
void ParseReplyToJsonTree(benchmark::State &state)
{
    const std::string &text = replyText();
    for (auto _ : state) {
        const tk::Json tree = tk::Json::parse(text);
        benchmark::DoNotOptimize(tree.size());
    }
    setRates(state, replyText().size());
}

// The records alone, from an already parsed reply, repeated texts shared as decodeBody does.
void DecodeParsedTasks(benchmark::State &state)
{
    const auto document = tk::JsonDocument::parse(replyText());
    for (auto _ : state) {
        const oz::RepeatedTexts repeatedTexts;
        std::vector<oz::Task> tasks = decode(document->root());
        benchmark::DoNotOptimize(tasks.data());
    }
    setRates(state, replyText().size());
}

// The freeing alone of one reply's records, which every round above includes.
void FreeDecodedTasks(benchmark::State &state)
{
    const auto document = tk::JsonDocument::parse(replyText());
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<std::vector<oz::Task>> tasks;
        {
            const oz::RepeatedTexts repeatedTexts;
            tasks.emplace(decode(document->root()));
        }
        state.ResumeTiming();
        tasks.reset();
    }
    setRates(state, replyText().size());
}

QCoro::Task<> fetchAndDecode(oz::HttpTransport &transport, QUrl url, std::optional<std::size_t> *decoded)
{
    // Named: GCC 12 destroys a braced-list argument of a co_await expression twice.
    oz::HttpRequest request{.method = "GET", .url = std::move(url)};
    oz::HttpResponse response = co_await transport.send(std::move(request));
    const std::vector<oz::Task> tasks = co_await oz::decodeReply(std::move(response.body), "Task list", &decode);
    *decoded = tasks.size();
}

// A 10,000-task reply over loopback HTTP, decoded off the GUI thread: the longest the GUI
// thread's event loop went without a turn is reported as "gui_block_ms" (the largest over all
// iterations).
void FetchTasksReplyOffGuiThread(benchmark::State &state)
{
    oz::test::FakeServer server;
    server.route("GET", QStringLiteral("/tasks"), oz::test::ScriptedReply::json(200, replyBytes()));
    oz::HttpTransport transport;
    qint64 longest = 0;
    for (auto _ : state) {
        oz::test::EventLoopProbe probe;
        std::optional<std::size_t> decoded;
        QCoro::Task<> fetch = fetchAndDecode(transport, server.baseUrl().resolved(QUrl("/tasks")), &decoded);
        if (!QTest::qWaitFor([&] { return decoded.has_value(); }, 30000))
            state.SkipWithError("the reply did not arrive");
        longest = std::max<qint64>(longest, probe.longestGap().count());
    }
    state.counters["gui_block_ms"] = double(longest);
    setRates(state, replyText().size());
}

// Records back to a request body's text.
void EncodeTasks(benchmark::State &state)
{
    const std::vector<oz::Task> tasks = oz::decodeBody(replyBytes(), "Task list", &decode);
    std::size_t bytes = 0;
    for (auto _ : state) {
        tk::Json body = tk::Json::array();
        for (const oz::Task &task : tasks)
            body.push_back(task.toJson());
        const std::string text = body.dump();
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    setRates(state, bytes);
}

} // namespace

// A second of rounds before each is timed: the first rounds after the reply's text is built
// grow the heap and fault its pages in, and took up to half as long again as the rest (46
// against 30 ms in one run), which a long-running program pays once.
constexpr double kWarmUpSeconds = 1.0;

BENCHMARK(DecodeTasksReply)->Unit(benchmark::kMillisecond)->MinWarmUpTime(kWarmUpSeconds);
BENCHMARK(DecodeTasksReplyOnWorker)->Unit(benchmark::kMillisecond)->UseRealTime()->MinWarmUpTime(kWarmUpSeconds);
BENCHMARK(ParseReplyWithReader)->Unit(benchmark::kMillisecond)->MinWarmUpTime(kWarmUpSeconds);
BENCHMARK(ParseReplyToJsonTree)->Unit(benchmark::kMillisecond)->MinWarmUpTime(kWarmUpSeconds);
BENCHMARK(DecodeParsedTasks)->Unit(benchmark::kMillisecond)->MinWarmUpTime(kWarmUpSeconds);
BENCHMARK(FreeDecodedTasks)->Unit(benchmark::kMillisecond)->MinWarmUpTime(kWarmUpSeconds);
BENCHMARK(FetchTasksReplyOffGuiThread)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(EncodeTasks)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    tk::setUpProcess(); // as the program starts, so the records are made and freed at its cost
    QCoreApplication app(argc, argv); // the loopback server, the transport and the probe need an event loop
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
