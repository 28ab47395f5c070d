// The journal report page's table over a journal detail of 100,000 rows in a 1280 x 720 window:
// the first paint of the table given the built report, and scroll steps of a screen each, with
// their median and 95th percentile and the rows each paints (only those in view). Aims: first
// paint under 100 ms, scroll p95 under 8 ms.
#include "accounting/src/ui/screens/journals_screen/journal_report_table.h"

#include "bench/counting_delegate.h"
#include "bench/journal_report_rows.h"
#include "bench/screen_bench_main.h"
#include "bench/task_body_cache.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QListView>
#include <QScrollBar>

namespace {

using namespace oz::accounting;

constexpr int kTableBenchRows = 100'000;

struct ReportTablePage {
    ReportTablePage() : report(std::make_shared<const JournalReport>(benchJournalDetail(kTableBenchRows)))
    {
        window.resize(1280, 720);
        window.show();
    }

    // The table, its body painting through a delegate that counts the rows it paints.
    JournalReportTable *open()
    {
        auto *table = new JournalReportTable([](const QString &) {}, &window);
        counting = new CountingDelegate(table->body()->itemDelegate());
        table->body()->setItemDelegate(counting);
        table->resize(window.size());
        table->show();
        return table;
    }

    Money money{QStringLiteral("AED"), 2};
    std::shared_ptr<const JournalReport> report;
    QWidget window;
    CountingDelegate *counting = nullptr;
};

void ReportTableFirstPaint(benchmark::State &state)
{
    ReportTablePage page;
    qint64 painted = 0;
    for (auto _ : state) {
        JournalReportTable *table = page.open();
        table->setReport(page.report, page.money);
        benchcache::paintNow(page.window);
        painted += page.counting->paints;
        state.PauseTiming();
        delete table;
        delete page.counting;
        state.ResumeTiming();
    }
    state.counters["rows_painted"] = double(painted) / double(state.iterations());
}

void ReportTableScrollStep(benchmark::State &state)
{
    ReportTablePage page;
    JournalReportTable *table = page.open();
    table->setReport(page.report, page.money);
    benchcache::paintNow(page.window);
    page.counting->paints = 0;
    benchcache::measureScrollSteps(state, *table->body());
    state.counters["rows_painted_per_step"] = double(page.counting->paints) / double(state.iterations());
    state.counters["rows_held"] = double(table->body()->model()->rowCount());
    delete table;
    delete page.counting;
}

} // namespace

BENCHMARK(ReportTableFirstPaint)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(ReportTableScrollStep)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);

int main(int argc, char **argv)
{
    return runScreenBenchmarks(argc, argv);
}
