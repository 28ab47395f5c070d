// The materials workspace with 10,000 materials from a loopback server: a search keystroke
// (filter, sort, the model's diff and the frame it paints), the filter and sort alone, what
// the rows' model allocates to answer data() for every row, and the rows a scrolled frame
// paints. Aims: a keystroke's filter and sort under 10 ms, no allocation per row, only the
// rows in view painted.
#include "screens/materials/desktop_materials_management_screen.h"
#include "screens/materials/material_table_model.h"
#include "screens/materials/materials_table.h"
#include "screens/materials/materials_toolbar.h"
#include "tests/app/core/testing/material_json.h"
#include "tests/app/screens/materials/materials_table_reading.h"
#include "tests/app/screens/testing/screen_flow_fixture.h"

#include "bench/counted_allocations.h"
#include "bench/counting_delegate.h"
#include "bench/screen_bench_main.h"
#include "bench/typed_back_and_forth.h"

#include <QLineEdit>
#include <QListView>
#include <QScrollBar>
#include <QTest>

namespace {

QByteArray storeReply(int count)
{
    static const char *words[] = {"vinyl", "banner", "ink", "laminate", "mesh", "foam", "acrylic", "tape", "eyelet", "canvas"};
    static const char *types[] = {"running_meter", "item_quantity", "liters", "kilograms", "square_meter"};
    tk::Json list = tk::Json::array();
    for (int i = 0; i < count; ++i) {
        tk::Json json = oz::test::materialJson(i);
        json["name"] = std::string(words[i % 10]) + " " + words[(i / 10) % 10] + " " + std::to_string(i);
        json["measureType"] = types[i % 5];
        json["currentStock"] = std::to_string(i % 37);
        json["minStockLevel"] = std::to_string(i % 11);
        list.push_back(json);
    }
    return QByteArray::fromStdString(list.dump());
}

struct Workspace {
    explicit Workspace(int count)
    {
        fixture.transport.server.route("GET", QStringLiteral("/material/materials"), oz::test::ScriptedReply::json(200, storeReply(count)));
        page = new oz::DesktopMaterialsManagementScreen(fixture.container.ref(), {}, oz::ScreenTheme{});
        (void)fixture.navigator->push(page, QStringLiteral("materials"));
        loaded = QTest::qWaitFor([this, count] { return int(page->visible().size()) == count; }, 20000);
        fixture.window.repaint();
    }

    oz::test::ScreenFlowFixture fixture;
    oz::DesktopMaterialsManagementScreen *page = nullptr;
    bool loaded = false; // every material of the store listed
};

// A figure over a half-listed page means nothing: the benchmark is skipped with why.
bool listed(benchmark::State &state, const Workspace &workspace)
{
    if (!workspace.loaded)
        state.SkipWithError("the materials never loaded");
    return workspace.loaded;
}

// One keystroke each round: the search grows to "vinyl b" and shrinks back to nothing, so the
// table both narrows from 10,000 rows and fills up again.
void BM_MaterialsSearchKeystroke(benchmark::State &state)
{
    Workspace workspace(int(state.range(0)));
    if (!listed(state, workspace))
        return;
    QLineEdit *search = workspace.page->toolbar()->search();
    bench::TypedBackAndForth typed(QStringLiteral("vinyl b"));
    for (auto _ : state) {
        search->setText(typed.next());
        workspace.fixture.window.repaint();
    }
    state.counters["rows_shown"] = double(workspace.page->visible().size());
}
BENCHMARK(BM_MaterialsSearchKeystroke)->Arg(10000)->Unit(benchmark::kMillisecond);

// The rule a keystroke runs: the filter and the sort of every loaded material.
void BM_MaterialsFilterAndSort(benchmark::State &state)
{
    std::vector<oz::MaterialModel> materials;
    {
        Workspace workspace(int(state.range(0)));
        if (!listed(state, workspace))
            return;
        materials = workspace.page->visible();
    }
    bench::TypedBackAndForth typed(QStringLiteral("vinyl b"));
    for (auto _ : state) {
        benchmark::DoNotOptimize(oz::visibleMaterials(materials, {.search = typed.next()}, {oz::MaterialSortKey::status, true}));
    }
}
BENCHMARK(BM_MaterialsFilterAndSort)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_MaterialsModelData(benchmark::State &state)
{
    Workspace workspace(int(state.range(0)));
    if (!listed(state, workspace))
        return;
    oz::MaterialTableModel *model = workspace.page->table()->model();
    long long allocations = 0;
    for (auto _ : state) {
        const long long before = bench::g_allocations.load();
        for (int row = 0; row < model->rowCount(); ++row)
            benchmark::DoNotOptimize(model->data(model->index(row), Qt::DisplayRole));
        allocations += bench::g_allocations.load() - before;
    }
    state.counters["allocations/row"] = double(allocations) / double(state.iterations()) / double(std::max(1, model->rowCount()));
}
BENCHMARK(BM_MaterialsModelData)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_MaterialsScrollFrame(benchmark::State &state)
{
    Workspace workspace(int(state.range(0)));
    if (!listed(state, workspace))
        return;
    QListView *rows = oz::test::tableRows(workspace.page->table());
    auto *counting = new CountingDelegate(rows->itemDelegate());
    rows->setItemDelegate(counting);
    QScrollBar *bar = rows->verticalScrollBar();
    qint64 frames = 0;
    for (auto _ : state) {
        bar->setValue((bar->value() + 26 * 7) % std::max(1, bar->maximum()));
        workspace.fixture.window.repaint();
        ++frames;
    }
    state.counters["rows_painted_per_frame"] = double(counting->paints) / double(std::max<qint64>(1, frames));
    state.counters["rows_in_view"] = double(rows->viewport()->height()) / 52.0;
}
BENCHMARK(BM_MaterialsScrollFrame)->Arg(50)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runScreenBenchmarks(argc, argv);
}
