// The accounting table over 10,000 sales documents: the first paint of a table given all of
// them (the model's rows and the frame, which paints only the rows in view), a header click
// that sorts them by total, and a scroll step, with the rows it paints.
#include "accounting/src/data/schema/trade_document.h"
#include "accounting/src/domain/money.h"
#include "accounting/src/ui/kit/ac_table.h"

#include "bench/screen_bench_main.h"

#include <benchmark/benchmark.h>

#include <QListView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>

namespace {

using oz::accounting::AcCell;
using oz::accounting::AcColumn;
using oz::accounting::AcSortKey;
using oz::accounting::AcTable;
using oz::accounting::TradeDocument;

// 10,000 keeps the products in benchDocuments within int: the largest, 9,999 * 7,919, is
// 79,182,081.
constexpr int kDocuments = 10'000;

std::vector<TradeDocument> benchDocuments()
{
    std::vector<TradeDocument> documents;
    documents.reserve(kDocuments);
    for (int i = 0; i < kDocuments; ++i) {
        TradeDocument document;
        document.id = QStringLiteral("d%1").arg(i);
        // Padded to five digits, so 42 gives INV-00042 and sorting the numbers as text gives the
        // same order as sorting them by i.
        document.number = QStringLiteral("INV-%1").arg(i, 5, 10, QLatin1Char('0'));
        // References run out of order and start over at i = 9,973, which gives PO-0 again as i = 0
        // did.
        document.reference = QStringLiteral("PO-%1").arg(i * 7 % 9973);
        document.issueDate = QDateTime(QDate(2025, 1, 1).addDays(i % 365), QTime(0, 0));
        // 7,919 shares no factor with 1,000,000, so no two documents have the same total and a
        // sort by it has no ties. The totals are out of step with the ids: i = 126 gives 997,794
        // and i = 127 wraps to 5,713.
        document.totalMinor = (i * 7919) % 1'000'000;
        document.status = oz::accounting::DocumentStatus(i % 5);
        documents.push_back(std::move(document));
    }
    return documents;
}

std::vector<AcColumn<TradeDocument>> benchColumns(const oz::accounting::Money &money)
{
    // The order matters: BM_HeaderClickSortsByTotal finds Total by its index, 4. Reference and
    // Status are given no sort key. The Total cell captures money by value, so the columns can
    // outlive the reference passed in.
    return {
        {.label = "Number", .cell = [](const TradeDocument &d) { return AcCell::link(d.number.value_or(QString())); },
         .sortKey = [](const TradeDocument &d) -> AcSortKey { return d.number.value_or(QString()); }},
        {.label = "Reference", .cell = [](const TradeDocument &d) { return AcCell::muted(d.reference.value_or(QString())); }},
        {.label = "Issued", .width = 110, .cell = [](const TradeDocument &d) { return AcCell::text(d.issueDate.date().toString(Qt::ISODate)); },
         .sortKey = [](const TradeDocument &d) -> AcSortKey { return d.issueDate; }},
        {.label = "Status", .width = 120,
         .cell = [](const TradeDocument &) { return AcCell::badge({.label = QStringLiteral("Open")}); }},
        {.label = "Total", .numeric = true, .cell = [money](const TradeDocument &d) { return AcCell::amount(money, d.totalMinor); },
         .sortKey = [](const TradeDocument &d) -> AcSortKey { return d.totalMinor; }},
    };
}

struct Page {
    Page() : money(QStringLiteral("AED"), 2)
    {
        window.resize(1280, 720);
        window.show();
    }

    // The window owns the table through Qt's parent link, yet a caller may delete it earlier,
    // which also takes it out of the window. No layout manages it, so it is sized by hand, and a
    // child added to a window already shown stays hidden until its own show().
    AcTable<TradeDocument> *open()
    {
        auto *table = new AcTable<TradeDocument>(benchColumns(money), {.onTap = [](const TradeDocument &) {},
                                                                      .noun = QStringLiteral("document"),
                                                                      .key = [](const TradeDocument &d) { return d.id; }},
                                                 &window);
        table->resize(window.size());
        table->show();
        return table;
    }

    // Lets the event loop lay the table and its rows out, as before a first frame, then paints it.
    static void paint(AcTable<TradeDocument> *table)
    {
        QCoreApplication::processEvents();
        // repaint() paints before it returns, so the cost falls inside the caller's timed round;
        // update() would only queue it.
        table->repaint();
    }

    oz::accounting::Money money;
    QWidget window;
};

void BM_FirstPaintOfTenThousandDocuments(benchmark::State &state)
{
    Page page;
    const std::vector<TradeDocument> documents = benchDocuments();
    for (auto _ : state) {
        AcTable<TradeDocument> *table = page.open();
        table->setRows(documents);
        Page::paint(table);
        // Tearing the table down is left out of the time. It still has to happen in each round, or
        // the tables of earlier rounds would pile up in the window.
        state.PauseTiming();
        delete table;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstPaintOfTenThousandDocuments)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_HeaderClickSortsByTotal(benchmark::State &state)
{
    Page page;
    AcTable<TradeDocument> *table = page.open();
    table->setRows(benchDocuments());
    Page::paint(table);
    // Taken after the first paint, when the header has been laid out. The point is in the header's
    // own coordinates, as mouseClick expects.
    const QPoint total = table->headerCell(4).center();
    for (auto _ : state) {
        QTest::mouseClick(table->header(), Qt::LeftButton, {}, total);
        Page::paint(table);
    }
}
BENCHMARK(BM_HeaderClickSortsByTotal)->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_ScrollStepPaintsOnlyRowsInView(benchmark::State &state)
{
    Page page;
    AcTable<TradeDocument> *table = page.open();
    table->setRows(benchDocuments());
    Page::paint(table);
    QScrollBar *bar = table->body()->verticalScrollBar();
    int step = 0;
    qint64 painted = 0;
    for (auto _ : state) {
        // Cleared before the move, so that paintedRows() below counts this step alone.
        table->resetPaintedRows();
        // Pre-increment makes the first step 111 rather than 0, where the bar already stands. The
        // 100 rounds end at 11,100, short of the wrap to 0 at step 200.
        bar->setValue((++step % 200) * 37 * 3);
        table->body()->viewport()->repaint();
        painted += table->paintedRows();
    }
    // The mean over the rounds, to be read against rows_held, the size of the whole list.
    state.counters["rows_painted_per_step"] = double(painted) / double(state.iterations());
    state.counters["rows_held"] = double(table->rows().size());
}
BENCHMARK(BM_ScrollStepPaintsOnlyRowsInView)->Unit(benchmark::kMillisecond)->Iterations(100);

} // namespace

int main(int argc, char **argv)
{
    return runScreenBenchmarks(argc, argv);
}
