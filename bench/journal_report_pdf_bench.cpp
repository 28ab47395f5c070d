// A journal detail of 5,000 rows (all 14 of its columns, so landscape, narrations wrapping
// to two or three lines) laid out and written as PDF bytes, the theme already loaded (aim:
// under 3 s). The layout alone is reported too, as the share the first pass takes.
#include "accounting/src/ui/screens/journals_screen/journal_report_pdf.h"

#include "bench/journal_report_rows.h"
#include "bench/screen_bench_main.h"

#include <benchmark/benchmark.h>

namespace {

using namespace oz::accounting;

const Money kPdfBenchMoney(QStringLiteral("AED"), 2);

const JournalReportHeading kPdfBenchHeading{.companyName = QStringLiteral("Northwind Signs LLC"), .currencyCode = QStringLiteral("AED")};

void JournalReportPdfBytes(benchmark::State &state)
{
    const JournalReport report = benchJournalDetail(int(state.range(0)));
    (void)booksPdfTheme();
    for (auto _ : state) {
        QByteArray pdf = journalReportPdf(report, kPdfBenchHeading, kPdfBenchMoney);
        benchmark::DoNotOptimize(pdf.data());
    }
}

void JournalReportPdfLayout(benchmark::State &state)
{
    const JournalReport report = benchJournalDetail(int(state.range(0)));
    const PdfTheme &theme = booksPdfTheme();
    std::size_t pages = 0;
    for (auto _ : state) {
        PrintDocument document = layOutJournalReport(report, kPdfBenchHeading, kPdfBenchMoney, theme);
        pages = document.pages.size();
        benchmark::DoNotOptimize(document.pages.data());
    }
    state.counters["pages"] = double(pages);
}

} // namespace

BENCHMARK(JournalReportPdfBytes)->Arg(5'000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(JournalReportPdfLayout)->Arg(5'000)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char **argv)
{
    return runScreenBenchmarks(argc, argv);
}
