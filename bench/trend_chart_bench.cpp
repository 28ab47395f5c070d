// One hover move over the material reports' monthly trend: twelve months and five lines (four
// materials and "Other"), the pointer moving from dot to dot and the plot painted into an image
// as a repaint would (aim: under 2 ms), beside a fill of the same image as the yardstick. A line
// switched off and on again shows what drawing every line anew costs, as a recompute does.
#include "screens/reports/monthly_trend_chart.h"

#include "bench/screen_bench_main.h"

#include <QImage>

namespace {

using namespace oz;

std::vector<ReportMonthBucket> twelveMonthsOfSixMaterials()
{
    std::vector<ReportMonthBucket> months;
    for (int month = 1; month <= 12; ++month) {
        std::vector<std::pair<QString, double>> quantities;
        for (int material = 0; material < 6; ++material)
            quantities.emplace_back(QStringLiteral("m%1").arg(material), 10 + (month * 7 + material * 13) % 40);
        months.push_back({2025, month, QuantityByMaterial(std::move(quantities))});
    }
    return months;
}

MaterialLookups benchTrendLookups()
{
    return {.colour = [](const QString &) { return QRgb(0xFF2563EB); },
            .name = [](const QString &id) { return id; },
            .unit = [](const QString &) { return QString(); }};
}

void BM_TrendHoverMove(benchmark::State &state)
{
    MonthlyTrendChart chart(twelveMonthsOfSixMaterials(), benchTrendLookups(), ScreenTheme{});
    chart.resize(900, chart.height());
    QImage image(chart.plot()->size(), QImage::Format_ARGB32_Premultiplied);
    const qreal slot = chart.plot()->width() / 12.0;
    int step = 0;
    for (auto _ : state) {
        chart.hoverAt({slot * (step++ % 12) + slot / 2, 90});
        image.fill(Qt::white);
        chart.plot()->render(&image, {}, {}, {});
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_TrendHoverMove)->Unit(benchmark::kMillisecond);

void BM_TrendLinesRedrawn(benchmark::State &state)
{
    MonthlyTrendChart chart(twelveMonthsOfSixMaterials(), benchTrendLookups(), ScreenTheme{});
    chart.resize(900, chart.height());
    QImage image(chart.plot()->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        chart.toggleSeries(0);
        chart.toggleSeries(0);
        image.fill(Qt::white);
        chart.plot()->render(&image, {}, {}, {});
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_TrendLinesRedrawn)->Unit(benchmark::kMillisecond);

void BM_TrendImageFillYardstick(benchmark::State &state)
{
    QImage image(858, 180, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::white);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_TrendImageFillYardstick)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runScreenBenchmarks(argc, argv);
}
