// Image bombs handed to the readers of pictures the user picks: an 875 KB PNG that inflates to
// 30,000 x 30,000 and a 1.5 MB TIFF of 40,000 x 40,000, read by the on-device text recogniser
// through its channel (as the print spec editor does) and by the barcode scanner (aim for each:
// refused in under a second, peak memory under 200 MB). "took_ms" is the time from the call to
// the refusal, "peak_rss_mb" the process's peak memory meanwhile, "refused" 1 when the reader
// refused the file, "file_kb" the bomb's size. The bombs are written in pieces first, never held.
#include "bench/peak_rss.h"
#include "bench/screen_bench_main.h"
#include "runner/plugins/text_recognition_plugin.h"
#include "screens/materials/barcode_scanner.h"
#include "tests/support/image_bomb.h"
#include "tests/support/wait_for.h"

#include <toolkit/channels/host_text_recognition.h>
#include <toolkit/channels/platform_exception.h>
#include <toolkit/engine/registrar.h>

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>

namespace {

struct Bombs {
    QWidget view;
    QTemporaryDir folder;
    QString png;
    QString tiff;
};
std::unique_ptr<Bombs> bombs;

Bombs &bombsOnce()
{
    if (!bombs) {
        bombs = std::make_unique<Bombs>();
        TextRecognitionPlugin::registerWith(tk::Registrar(QStringLiteral("BenchPlugin"), &bombs->view));
        bombs->png = bombs->folder.filePath(QStringLiteral("bomb.png"));
        oz::test::writePngBomb(bombs->png, 30000, 30000, true);
        bombs->tiff = bombs->folder.filePath(QStringLiteral("bomb.tiff"));
        oz::test::writeTiffBomb(bombs->tiff, 40000, 40000, true);
    }
    return *bombs;
}

// Runs `read` (true when the file was refused) and reports how it went.
void measure(benchmark::State &state, const QString &path, const std::function<bool()> &read)
{
    qint64 slowestNs = 0;
    double peakMb = 0;
    bool refused = true;
    for (auto _ : state) {
        resetPeakRss();
        QElapsedTimer clock;
        clock.start();
        refused = read() && refused;
        slowestNs = std::max(slowestNs, clock.nsecsElapsed());
        peakMb = std::max(peakMb, peakRssMb());
    }
    state.counters["took_ms"] = double(slowestNs) / 1e6;
    state.counters["peak_rss_mb"] = peakMb;
    state.counters["refused"] = refused ? 1 : 0;
    state.counters["file_kb"] = double(QFileInfo(path).size()) / 1024;
}

bool recogniserRefuses(const QString &path)
{
    try {
        (void)oz::test::waitForTask(tk::host::recognizeText(path), std::chrono::seconds(120));
        return false;
    } catch (const tk::PlatformException &) {
        return true;
    }
}

bool barcodeScannerRefuses(const QString &path)
{
    oz::BarcodeScanner scanner;
    std::optional<QString> reason;
    bool detected = false;
    QObject::connect(&scanner, &oz::BarcodeScanner::nothingFound, [&reason](const QString &said) { reason = said; });
    QObject::connect(&scanner, &oz::BarcodeScanner::detected, [&detected] { detected = true; });
    scanner.scanFile(path);
    (void)oz::test::waitUntil([&] { return reason.has_value() || detected; }, 120000);
    return reason.has_value();
}

void RecognisePngBomb(benchmark::State &state)
{
    const QString path = bombsOnce().png;
    measure(state, path, [&] { return recogniserRefuses(path); });
}

void RecogniseTiffBomb(benchmark::State &state)
{
    const QString path = bombsOnce().tiff;
    measure(state, path, [&] { return recogniserRefuses(path); });
}

void ScanPngBomb(benchmark::State &state)
{
    const QString path = bombsOnce().png;
    measure(state, path, [&] { return barcodeScannerRefuses(path); });
}

void ScanTiffBomb(benchmark::State &state)
{
    const QString path = bombsOnce().tiff;
    measure(state, path, [&] { return barcodeScannerRefuses(path); });
}

} // namespace

BENCHMARK(RecognisePngBomb)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(RecogniseTiffBomb)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ScanPngBomb)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ScanTiffBomb)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    return runScreenBenchmarks(argc, argv, [] { bombs.reset(); });
}
