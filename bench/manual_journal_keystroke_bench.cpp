// One keystroke in an amount cell of a manual journal of 20 and 200 lines: the page checks
// every line again, totals them, makes the suggestions and updates the cells, badge, status,
// totals and bar that changed (aim: under 4 ms for 200 lines). The books are out of reach, so
// the page works with the fallback currency and no accounts, as while they load.
#include "accounting/src/providers/accounting_scope.h"
#include "accounting/src/ui/screens/journals_screen/manual_journal_screen.h"

#include "bench/screen_bench_main.h"

#include <toolkit/state/provider_container.h>

#include <QLineEdit>

#include <memory>

namespace {

using namespace oz::accounting;

std::unique_ptr<tk::ProviderContainer> benchContainer;

ManualJournalScreen *pageOf(int lineCount)
{
    JournalLine line;
    std::vector<JournalLine> lines;
    for (int i = 0; i + 1 < lineCount; ++i) {
        line.accountId = QStringLiteral("acc-%1").arg(i % 40);
        line.debitMinor = i % 2 == 0 ? 10000 + i : 0;
        line.creditMinor = i % 2 == 0 ? 0 : 10000 + i;
        lines.push_back(line);
    }
    auto *page = new ManualJournalScreen(benchContainer->ref(), {.lines = lines});
    page->resize(1280, 720);
    page->show();
    QCoreApplication::processEvents();
    return page;
}

void KeystrokeInAnAmount(benchmark::State &state)
{
    std::unique_ptr<ManualJournalScreen> page(pageOf(int(state.range(0))));
    QLineEdit *cell = page->lines().front()->debit();
    int keystroke = 0;
    for (auto _ : state) {
        cell->setText(QStringLiteral("1%1.00").arg(keystroke++ % 10));
        benchmark::DoNotOptimize(page->check().status.size());
    }
}

} // namespace

BENCHMARK(KeystrokeInAnAmount)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    benchContainer = std::make_unique<tk::ProviderContainer>(std::vector{sessionProvider.overrideWithValue(
        AccountingSession{.organizationId = "org-1", .baseUrl = "http://127.0.0.1:9", .token = "bench"})});
    return runScreenBenchmarks(argc, argv, [] { benchContainer.reset(); });
}
