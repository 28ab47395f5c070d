// The barcode export of 500 codes: the grid at a phone's width paints only the labels in view
// (counters: labels painted a frame against labels in view), and the 500-label PDF sheet is
// drawn on a worker while the GUI thread keeps turning (aim: under 2 s; the longest block of
// the GUI thread meanwhile is a counter).
#include "bench/longest_gui_block.h"
#include "bench/screen_bench_main.h"
#include "core/theme/app_fonts.h"
#include "screens/materials/barcode_export_screen.h"
#include "screens/materials/barcode_label_delegate.h"
#include "screens/materials/barcode_sheet_pdf.h"
#include "tests/app/screens/materials/stock_pages/numbered_codes.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QEventLoop>
#include <QtConcurrent/QtConcurrentRun>

namespace {

void BarcodeGridFrame(benchmark::State &state)
{
    oz::ExportBarcodesScreen page(oz::test::numberedCodes(500));
    page.resize(390, 844);
    page.show();
    QCoreApplication::processEvents();
    oz::BarcodeList *grid = page.grid();
    const int before = grid->labels()->paintedLabels();
    qint64 frames = 0;
    for (auto _ : state) {
        grid->viewport()->repaint();
        ++frames;
    }
    state.counters["labels_painted_per_frame"] = double(grid->labels()->paintedLabels() - before) / double(std::max<qint64>(1, frames));
    state.counters["labels_in_view"] = 3.0 * grid->viewport()->height() / double(grid->labels()->cellSize().height());
}

void BarcodeSheetOffTheGuiThread(benchmark::State &state)
{
    oz::AppFonts::load();
    const QFont font = oz::AppFonts::brand(12, 400);
    const QStringList codes = oz::test::numberedCodes(int(state.range(0)));
    qint64 longest = 0;
    for (auto _ : state) {
        longest = std::max(longest, longestGuiBlockNs([&] {
            QFutureWatcher<QByteArray> watcher;
            QEventLoop loop;
            QObject::connect(&watcher, &QFutureWatcher<QByteArray>::finished, &loop, &QEventLoop::quit);
            watcher.setFuture(QtConcurrent::run([&] { return oz::barcodeSheetPdf(codes, font); }));
            if (!watcher.isFinished())
                loop.exec();
            benchmark::DoNotOptimize(watcher.result().size());
        }));
    }
    state.counters["longest_gui_block_ms"] = double(longest) / 1e6;
}

} // namespace

BENCHMARK(BarcodeGridFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BarcodeSheetOffTheGuiThread)->Arg(500)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    return runScreenBenchmarks(argc, argv);
}
