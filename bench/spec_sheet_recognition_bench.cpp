// A spec sheet photographed at 2,000 × 1,500 with six sizes on it, read by the on-device
// recogniser through its channel and parsed into print specs, as the print spec editor does
// when a sheet is picked (aim: under 3 s from the call to the specs, the GUI thread never held
// longer than 8 ms). The first reading also loads the recogniser and its language data; the
// later ones show a warm reading. The GUI block is the longest gap between two turns of the
// event loop while the reading runs.
#include "bench/longest_gui_block.h"
#include "bench/screen_bench_main.h"
#include "runner/plugins/text_recognition_plugin.h"
#include "screens/task_panel/spec_sheet_rules.h"
#include "tests/support/wait_for.h"

#include <toolkit/channels/host_text_recognition.h>
#include <toolkit/engine/registrar.h>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <memory>

namespace {

const QStringList kSheetLines{
    QStringLiteral("Job 4471 - Marina Mall"), QStringLiteral("Banner 300 x 100 cm"), QStringLiteral("Window 120 x 80 cm"),
    QStringLiteral("Roll-up 85 x 200 cm"),    QStringLiteral("Flag 60 x 180 cm"),     QStringLiteral("Poster 50 x 70 cm"),
    QStringLiteral("Sticker 30 x 30 cm"),
};

QString writeSheet(const QString &path)
{
    QImage sheet(2000, 1500, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    QFont type(QStringLiteral("DejaVu Sans"));
    type.setPixelSize(56);
    painter.setFont(type);
    painter.setPen(Qt::black);
    for (int line = 0; line < kSheetLines.size(); ++line)
        painter.drawText(QRect(160, 160 + line * 160, 1700, 120), Qt::AlignLeft | Qt::AlignVCenter, kSheetLines[line]);
    painter.end();
    sheet.save(path, "PNG");
    return path;
}

struct Bench {
    QWidget view;
    QTemporaryDir folder;
    QString sheet;
};
std::unique_ptr<Bench> bench;

Bench &benchOnce()
{
    if (!bench) {
        bench = std::make_unique<Bench>();
        TextRecognitionPlugin::registerWith(tk::Registrar(QStringLiteral("BenchPlugin"), &bench->view));
        bench->sheet = writeSheet(bench->folder.filePath(QStringLiteral("sheet.png")));
    }
    return *bench;
}

void ReadASheet(benchmark::State &state)
{
    Bench &fixture = benchOnce();
    std::size_t specs = 0;
    qint64 longestBlockNs = 0;
    for (auto _ : state) {
        longestBlockNs = std::max(longestBlockNs, longestGuiBlockNs([&] {
            const QString text = oz::test::waitForTask(tk::host::recognizeText(fixture.sheet), std::chrono::seconds(60));
            specs = oz::parseSizesFromOcr(text, 1, QString(), 7).size();
        }));
    }
    state.counters["specs"] = double(specs);
    state.counters["gui_block_ms"] = double(longestBlockNs) / 1e6;
}

} // namespace

BENCHMARK(ReadASheet)->Name("FirstReading")->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ReadASheet)->Name("WarmReading")->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    return runScreenBenchmarks(argc, argv, [] { bench.reset(); });
}
