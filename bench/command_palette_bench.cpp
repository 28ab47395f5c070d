// The command palette over books of 10,000 documents and 5,000 contacts: making its entries as
// it opens (aim: under 50 ms), and one keystroke, the search run again and its rows handed to
// the result list (aim: under 10 ms).
#include "accounting/src/ui/shell/command_palette.h"
#include "bench/screen_bench_main.h"

#include <benchmark/benchmark.h>

#include <QLineEdit>

namespace {

using namespace oz::accounting;

constexpr int kPaletteBenchDocuments = 10'000;
constexpr int kPaletteBenchContacts = 5'000;
const Money kPaletteBenchMoney(QStringLiteral("AED"), 2);

PaletteSources paletteBenchSources()
{
    PaletteSources sources;
    for (int i = 0; i < kPaletteBenchContacts; ++i) {
        Contact contact;
        contact.id = QStringLiteral("c%1").arg(i);
        contact.name = QStringLiteral("Customer %1 Signs LLC").arg(i);
        contact.kind = i % 3 == 0 ? ContactKind::supplier : ContactKind::customer;
        contact.email = QStringLiteral("accounts%1@example.ae").arg(i);
        sources.contacts.push_back(std::move(contact));
    }
    for (int i = 0; i < kPaletteBenchDocuments; ++i) {
        TradeDocument document;
        document.id = QStringLiteral("d%1").arg(i);
        document.kind = i % 2 ? DocumentKind::invoice : DocumentKind::bill;
        if (i % 7)
            document.number = QStringLiteral("INV-%1").arg(i, 6, 10, QLatin1Char('0'));
        document.contactId = QStringLiteral("c%1").arg(i % kPaletteBenchContacts);
        document.reference = QStringLiteral("PO %1").arg(i * 7);
        document.totalMinor = 10'000 + i;
        (document.kind == DocumentKind::invoice ? sources.salesDocuments : sources.purchaseDocuments).push_back(std::move(document));
    }
    return sources;
}

void BM_PaletteEntriesAsItOpens(benchmark::State &state)
{
    const PaletteSources sources = paletteBenchSources();
    for (auto _ : state)
        benchmark::DoNotOptimize(paletteEntries(sources, kPaletteBenchMoney));
}
BENCHMARK(BM_PaletteEntriesAsItOpens)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_PaletteKeystroke(benchmark::State &state)
{
    CommandPalette palette(paletteEntries(paletteBenchSources(), kPaletteBenchMoney));
    palette.resize(1280, 720);
    // Each text differs from the one before, as typing and correcting do.
    const QString queries[] = {QStringLiteral("c"), QStringLiteral("cu"), QStringLiteral("customer 49"), QStringLiteral("customer 499"),
                               QStringLiteral("inv-0099"), QStringLiteral("zzz")};
    int next = 0;
    for (auto _ : state)
        palette.searchInput()->setText(queries[next++ % 6]);
}
BENCHMARK(BM_PaletteKeystroke)->Unit(benchmark::kMillisecond)->Iterations(60);

} // namespace

int main(int argc, char **argv)
{
    return runScreenBenchmarks(argc, argv);
}
