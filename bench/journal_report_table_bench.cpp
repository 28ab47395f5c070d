// The report page's table over a journal detail of 100,000 rows: the first paint of the table
// given all of them, and a scroll step, with the rows each paints (only those in view).
#include "accounting/src/domain/journal_report_text.h"
#include "accounting/src/ui/kit/ac_table.h"

#include "bench/journal_report_rows.h"
#include "bench/screen_bench_main.h"

#include <benchmark/benchmark.h>

#include <QListView>
#include <QScrollBar>

namespace {

using namespace oz::accounting;

constexpr int kTableBenchRows = 100'000;

struct ReportTablePage {
    ReportTablePage() : report(benchJournalDetail(kTableBenchRows))
    {
        window.resize(1280, 720);
        window.show();
    }

    AcTable<ReportRow> *open()
    {
        std::vector<AcColumn<ReportRow>> shown;
        for (std::size_t index = 0; index < report.columns.size(); ++index) {
            const JournalColumn column = report.columns[index];
            shown.push_back({.label = label(column), .flex = flex(column), .numeric = alignEnd(column),
                             .cell = [this, index, column](const ReportRow &row) {
                                 return AcCell::text(journalRowCellText(row, index, column, money));
                             }});
        }
        auto *table = new AcTable<ReportRow>(std::move(shown), {.onTap = [](const ReportRow &) {}, .noun = QStringLiteral("row")}, &window);
        table->resize(window.size());
        table->show();
        return table;
    }

    static void paint(AcTable<ReportRow> *table)
    {
        QCoreApplication::processEvents();
        table->repaint();
    }

    Money money{QStringLiteral("AED"), 2};
    JournalReport report;
    QWidget window;
};

void ReportTableFirstPaint(benchmark::State &state)
{
    ReportTablePage page;
    qint64 painted = 0;
    for (auto _ : state) {
        AcTable<ReportRow> *table = page.open();
        table->resetPaintedRows();
        table->setRows(page.report.rows);
        ReportTablePage::paint(table);
        painted += table->paintedRows();
        state.PauseTiming();
        delete table;
        state.ResumeTiming();
    }
    state.counters["rows_painted"] = double(painted) / double(state.iterations());
}

void ReportTableScrollStep(benchmark::State &state)
{
    ReportTablePage page;
    AcTable<ReportRow> *table = page.open();
    table->setRows(page.report.rows);
    ReportTablePage::paint(table);
    QScrollBar *bar = table->body()->verticalScrollBar();
    int step = 0;
    qint64 painted = 0;
    for (auto _ : state) {
        table->resetPaintedRows();
        bar->setValue((++step % 200) * bar->maximum() / 200);
        table->body()->viewport()->repaint();
        painted += table->paintedRows();
    }
    state.counters["rows_painted_per_step"] = double(painted) / double(state.iterations());
    state.counters["rows_held"] = double(table->rows().size());
}

} // namespace

BENCHMARK(ReportTableFirstPaint)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(ReportTableScrollStep)->Unit(benchmark::kMillisecond)->Iterations(100);

int main(int argc, char **argv)
{
    return runScreenBenchmarks(argc, argv);
}
