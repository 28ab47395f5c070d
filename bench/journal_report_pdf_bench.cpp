// A journal detail of 5,000 rows (all 14 of its columns, so landscape, narrations wrapping
// to two or three lines) laid out and written as PDF bytes, the theme already loaded (aim:
// under 3 s, and at most twice QPdfWriter drawing the same runs of text plainly). The layout alone
// is reported too, as the share the first pass takes.
#include "accounting/src/ui/screens/journals_screen/journal_report_pdf.h"

#include "bench/journal_report_rows.h"
#include "bench/screen_bench_main.h"

#include "accounting/src/ui/pdf/pdf_theme.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <variant>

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

// The yardstick: the same runs of text on the same pages, each drawn plainly at its baseline in
// one font by QPdfWriter, with no fills, rules or letter spacing.
void PlainPdfWriterOfTheSameText(benchmark::State &state)
{
    const JournalReport report = benchJournalDetail(int(state.range(0)));
    const PdfTheme &theme = booksPdfTheme();
    const PrintDocument document = layOutJournalReport(report, kPdfBenchHeading, kPdfBenchMoney, theme);
    for (auto _ : state) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        {
            QPdfWriter writer(&buffer);
            writer.setResolution(72);
            writer.setPageSize(QPageSize(document.pageSize, QPageSize::Point, QString(), QPageSize::ExactMatch));
            writer.setPageMargins(QMarginsF(0, 0, 0, 0));
            QPainter painter(&writer);
            painter.setFont(theme.font({}, &writer));
            for (std::size_t index = 0; index < document.pages.size(); ++index) {
                if (index > 0)
                    writer.newPage();
                for (const PrintItem &item : document.pages[index].items) {
                    if (const auto *text = std::get_if<PrintText>(&item))
                        painter.drawText(text->baseline, text->text);
                }
            }
        }
        benchmark::DoNotOptimize(buffer.data().data());
    }
}

} // namespace

BENCHMARK(PlainPdfWriterOfTheSameText)->Arg(5'000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(JournalReportPdfBytes)->Arg(5'000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(JournalReportPdfLayout)->Arg(5'000)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char **argv)
{
    return runScreenBenchmarks(argc, argv);
}
