// The materials CSV import's reading of a 10,000-row file: split and checked on the calling
// thread, and as the workspace does it, read, split and checked on a worker while the GUI
// thread's loop keeps turning. The longest the GUI thread worked without a turn of its loop is
// "gui_block_ms" (its own CPU time, the largest over all iterations), and "slowest_read_ms"
// the longest read from its start to the result on the GUI thread. "ReadA50MbCsvFileOnWorker" does
// the same with a file of 50 MB and 600,000 rows, past the size an import takes (aim: refused or
// imported in pages, the GUI thread never held over 16.7 ms), with "peak_rss_mb", the process's
// peak memory while it ran, and "refused" 1 when the file was refused whole.
#include "bench/longest_gui_block.h"
#include "bench/loop_wait.h"
#include "bench/peak_rss.h"
#include "utils/csv_reader.h"
#include "utils/material_csv_import.h"

#include <toolkit/async/process_setup.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <QCoro/QCoroTask>

#include <benchmark/benchmark.h>

#include <optional>

namespace {

constexpr int kCsvRowCount = 10'000;

QByteArray csvFile()
{
    const char *const types[] = {"running_meter", "Item Quantity", "l", "kg", "sqm", "pcs"};
    QByteArray text = "Name,Measure Type,Description,Min Stock Level\r\n";
    for (int row = 0; row < kCsvRowCount; ++row) {
        text += "Banner material " + QByteArray::number(row) + ',' + types[row % 6] + ',';
        text += row % 3 == 0 ? "\"Frontlit, 510 g/m\xC2\xB2, \"\"matt\"\"\"" : "Outdoor grade";
        text += ',' + QByteArray::number(row % 7 == 0 ? -1 : row % 40) + "\r\n";
    }
    return text;
}

const QByteArray &csvBytes()
{
    static const QByteArray bytes = csvFile();
    return bytes;
}

QSet<QString> heldCsvNames()
{
    QSet<QString> names;
    for (int held = 0; held < 500; ++held)
        names.insert(QStringLiteral("held material %1").arg(held));
    return names;
}

void SplitCsv(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(oz::CsvReader::read(csvBytes()));
    state.counters["rows/s"] = benchmark::Counter(kCsvRowCount, benchmark::Counter::kIsIterationInvariantRate);
}

void ReadAndCheckCsv(benchmark::State &state)
{
    const QSet<QString> held = heldCsvNames();
    for (auto _ : state)
        benchmark::DoNotOptimize(oz::MaterialCsvImport::read(csvBytes(), held));
    state.counters["rows/s"] = benchmark::Counter(kCsvRowCount, benchmark::Counter::kIsIterationInvariantRate);
}

// Also how long the read took from its start to the coroutine's resuming with the result.
QCoro::Task<> readCsvFile(QString path, QSet<QString> held, std::optional<oz::MaterialCsvImport> *result, qint64 *tookNs, LoopWait *wait)
{
    QElapsedTimer clock;
    clock.start();
    oz::MaterialCsvImport read = co_await oz::MaterialCsvImport::readFile(std::move(path), std::move(held));
    *tookNs = clock.nsecsElapsed();
    *result = std::move(read);
    wait->check();
}

void readCsvFileOnWorker(benchmark::State &state, const QByteArray &bytes)
{
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("materials.csv")));
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    file.close();
    const QSet<QString> held = heldCsvNames();
    qint64 longestNs = 0;
    qint64 slowestNs = 0;
    double peakMb = 0;
    std::size_t accepted = 0;
    bool refused = false;
    for (auto _ : state) {
        resetPeakRss();
        std::optional<oz::MaterialCsvImport> result;
        qint64 tookNs = 0;
        LoopWait wait;
        longestNs = std::max(longestNs, longestGuiBlockNs([&] {
            QCoro::Task<> reading = readCsvFile(file.fileName(), held, &result, &tookNs, &wait);
            if (!wait.until([&] { return result.has_value(); }, std::chrono::seconds(30)))
                state.SkipWithError("the file was not read");
            accepted = result ? result->rows.size() : 0;
            refused = result && result->fault;
        }));
        slowestNs = std::max(slowestNs, tookNs);
        peakMb = std::max(peakMb, peakRssMb());
    }
    state.counters["gui_block_ms"] = double(longestNs) / 1e6;
    state.counters["slowest_read_ms"] = double(slowestNs) / 1e6;
    state.counters["accepted_rows"] = double(accepted);
    state.counters["peak_rss_mb"] = peakMb;
    state.counters["refused"] = refused ? 1 : 0;
}

void ReadCsvFileOnWorker(benchmark::State &state)
{
    readCsvFileOnWorker(state, csvBytes());
}

void ReadA50MbCsvFileOnWorker(benchmark::State &state)
{
    QByteArray bytes = "name,measure_type,description,min_stock_level\n";
    bytes.reserve(50 * 1024 * 1024);
    for (int row = 0; bytes.size() < 50 * 1024 * 1024; ++row)
        bytes += "Banner material " + QByteArray::number(row) + ",running_meter,Frontlit 510 g/m2 for outdoor banners and signs,"
                 + QByteArray::number(row % 40) + '\n';
    readCsvFileOnWorker(state, bytes);
}

} // namespace

BENCHMARK(SplitCsv)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadAndCheckCsv)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadCsvFileOnWorker)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ReadA50MbCsvFileOnWorker)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

int main(int argc, char **argv)
{
    tk::setUpProcess();
    QCoreApplication app(argc, argv); // the worker's result comes back through the event loop
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
