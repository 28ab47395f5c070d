// A list of 5,000 materials through MaterialRepo::getAllMaterials over loopback HTTP, as the
// materials page loads it: the wall time from request to records, and what the GUI thread spends
// of it, its CPU time per list ("gui_cpu_ms") and the longest it went without a turn of its event
// loop ("gui_block_ms", the largest over all iterations). The loopback server runs on the GUI
// thread too, so both GUI figures include writing the reply out.
#include "core/repositories/material_repo.h"
#include "tests/app/core/testing/material_json.h"
#include "tests/app/core/testing/transport_fixture.h"
#include "tests/support/event_loop_probe.h"
#include "tests/support/test_sandbox.h"

#include <toolkit/async/process_setup.h>

#include <QCoro/QCoroTask>
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <ctime>
#include <optional>

namespace {

constexpr int kMaterialCount = 5'000;

double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

QCoro::Task<> loadList(const oz::MaterialRepo &repo, std::optional<std::size_t> *loaded, QEventLoop *loop)
{
    const std::vector<oz::MaterialModel> materials = co_await repo.getAllMaterials();
    *loaded = materials.size();
    loop->quit();
}

void FetchMaterialList(benchmark::State &state)
{
    oz::test::TransportFixture fixture;
    fixture.server.route("GET", QStringLiteral("/material/materials"),
                         oz::test::ScriptedReply::json(200, oz::test::materialListReply(kMaterialCount)));
    const oz::MaterialRepo repo;
    double guiCpuMs = 0;
    qint64 longestGapMs = 0;
    for (auto _ : state) {
        oz::test::EventLoopProbe probe;
        QEventLoop loop;
        QTimer::singleShot(30000, &loop, &QEventLoop::quit);
        std::optional<std::size_t> loaded;
        const double cpuBefore = threadCpuMs();
        QCoro::Task<> load = loadList(repo, &loaded, &loop);
        if (!loaded)
            loop.exec();
        guiCpuMs += threadCpuMs() - cpuBefore;
        longestGapMs = std::max<qint64>(longestGapMs, probe.longestGap().count());
        if (loaded != std::size_t(kMaterialCount))
            state.SkipWithError("the list did not arrive whole");
    }
    state.counters["gui_cpu_ms"] = benchmark::Counter(guiCpuMs, benchmark::Counter::kAvgIterations);
    state.counters["gui_block_ms"] = double(longestGapMs);
}

} // namespace

// Warmed up: the first lists start the worker pool and grow the parsers' buffers.
BENCHMARK(FetchMaterialList)->Unit(benchmark::kMillisecond)->UseRealTime()->MinWarmUpTime(0.5);

int main(int argc, char **argv)
{
    tk::setUpProcess(); // as the program starts, so the records are made and freed at its cost
    QCoreApplication app(argc, argv); // the loopback server, the transport and the probe need an event loop
    const oz::test::TestSandbox sandbox; // as the tests: nothing of the developer's home is read
    sandbox.enter();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
