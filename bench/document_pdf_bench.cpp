// A 200-line invoice laid out and written as PDF bytes, the theme already loaded (aim: under
// 250 ms), and one page of its paper painted at the screen's width of 880 (aim: under 16 ms).
#include "accounting/src/ui/pdf/document_pdf.h"
#include "accounting/src/ui/pdf/paper_sheets.h"

#include "bench/screen_bench_main.h"

#include <benchmark/benchmark.h>

#include <QDateTime>
#include <QPainter>
#include <QPixmap>

namespace {

using namespace oz::accounting;

// Builds an invoice page in memory and times two things on it: turning it into PDF bytes, and
// painting the first sheet of its laid-out form. Both benchmarks take their page from the same
// builder, so the line count is what sets their load. The theme is fetched before either timed
// loop starts, which keeps its loading out of the figures.
DocumentPage invoiceOf(int lineCount)
{
    DocumentPage page;
    page.settings.companyName = QStringLiteral("Northwind Signs LLC");
    page.settings.address = QStringLiteral("Unit 4, King Fahd Road, Riyadh");
    page.settings.taxNumber = QStringLiteral("300000000000003");
    page.settings.regimeId = QStringLiteral("sa");
    page.settings.currencyCode = QStringLiteral("SAR");
    TaxCode standard;
    standard.id = QStringLiteral("std15");
    standard.rate = 15;
    page.taxCodes.insert(standard.id, standard);
    TradeDocument &document = page.bundle.document;
    document.kind = DocumentKind::invoice;
    document.number = QStringLiteral("INV-0200");
    document.status = DocumentStatus::awaitingPayment;
    document.issueDate = QDateTime(QDate(2025, 3, 7), QTime(0, 0));
    document.createdAt = QDateTime(QDate(2025, 3, 7), QTime(9, 30), Qt::UTC);
    document.notes = QStringLiteral("Installation on site included.");
    for (int index = 0; index < lineCount; ++index) {
        DocumentLine line;
        line.description = QStringLiteral("Printed panel %1, 1200 x 800 mm on foamboard").arg(index + 1);
        line.quantity = 1 + index % 4;
        line.unitPriceMinor = 12500 + index * 10;
        line.taxCodeId = standard.id;
        line.netMinor = qint64(line.quantity) * line.unitPriceMinor;
        // The 15 repeats the rate given to the tax code above, so the two must change together.
        // Index 3 has quantity 4 at 12530, net 50120 and tax 7518. Every net here is a multiple of
        // 20, so the division drops no remainder.
        line.taxMinor = line.netMinor * 15 / 100;
        document.subtotalMinor += line.netMinor;
        document.taxMinor += line.taxMinor;
        page.bundle.lines.push_back(line);
    }
    document.totalMinor = document.subtotalMinor + document.taxMinor;
    return page;
}

void InvoiceToPdfBytes(benchmark::State &state)
{
    const DocumentPage page = invoiceOf(int(state.range(0)));
    (void)booksPdfTheme();
    for (auto _ : state) {
        // Layout and writing are both inside the timing, since the page goes in as plain data each
        // time.
        QByteArray pdf = buildDocumentPdf(page);
        benchmark::DoNotOptimize(pdf.data());
    }
}

void PaperPagePainted(benchmark::State &state)
{
    PaperSheets sheets;
    sheets.setDocument(invoiceOf(20).layOut(booksPdfTheme()));
    sheets.resize(880, sheets.heightForWidth(880));
    // Made once outside the loop, so the pixmap's allocation is not counted as painting.
    QPixmap screen(sheets.size());
    const QRect firstPage = sheets.sheetRect(0).toAlignedRect();
    for (auto _ : state) {
        // The region limits painting to the first sheet, and the offset puts it in the pixmap
        // where it lies in the widget.
        sheets.render(&screen, firstPage.topLeft(), QRegion(firstPage));
        benchmark::DoNotOptimize(screen.cacheKey());
    }
}

} // namespace

BENCHMARK(InvoiceToPdfBytes)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(PaperPagePainted)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return runScreenBenchmarks(argc, argv);
}
