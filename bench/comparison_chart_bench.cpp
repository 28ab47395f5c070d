// One frame of the reports' comparison chart: 24 periods of sales, costs and net at 1280 × 400,
// painted into an image as the chart paints its canvas on every growth frame and hover change
// (aim: under 2 ms), beside a fill of the same image as the yardstick.
#include "accounting/src/ui/kit/charts/comparison_painter.h"

#include "bench/screen_bench_main.h"

#include <QImage>
#include <QPainter>

namespace {

using namespace oz::accounting;

charts::ChartList<ComparisonPoint> twentyFourPeriods()
{
    std::vector<ComparisonPoint> points;
    for (int i = 0; i < 24; ++i) {
        const qint64 sales = 1'500'000 + (i * 37 % 11) * 180'000;
        points.push_back({QStringLiteral("M%1").arg(i + 1), QStringLiteral("Month %1").arg(i + 1), sales,
                          sales * 45 / 100, 350'000 + (i % 5) * 90'000});
    }
    return std::make_shared<const std::vector<ComparisonPoint>>(std::move(points));
}

void BM_ComparisonChartFrame(benchmark::State &state)
{
    QImage image(1280, 400, QImage::Format_ARGB32_Premultiplied);
    const charts::ComparisonPainter painter{twentyFourPeriods(), Money(QStringLiteral("AED"), 2), 7, 18, {}, 0.6};
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter canvas(&image);
        painter.paint(canvas, QSizeF(image.size()));
        canvas.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_ComparisonChartFrame)->Unit(benchmark::kMillisecond);

void BM_ImageFillYardstick(benchmark::State &state)
{
    QImage image(1280, 400, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::white);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_ImageFillYardstick)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runScreenBenchmarks(argc, argv);
}
