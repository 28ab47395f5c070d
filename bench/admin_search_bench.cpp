// A keystroke in the administrator dashboard's search over 10,000 tasks, 500 projects, 200
// printers and 50 members: the hits found again, handed to the painted list already shown, laid
// out and the 1280 × 720 frame painted, as the page does on every change of the text. The text
// is typed up to "window vinyl 12" and taken back, so rounds go from thousands of hits to a few
// and back. Beside it the search of the lists alone. Aim: under 16 ms, one frame.
#include "screens/admin/admin_search_results.h"
#include "screens/admin/admin_search_view.h"
#include "tests/app/screens/admin/admin_dashboard_lists.h"

#include "bench/screen_bench_main.h"
#include "bench/typed_back_and_forth.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QScrollArea>

namespace {

using namespace oz;

constexpr int kAdminBenchTasks = 10'000;
constexpr int kAdminBenchProjects = 500;
constexpr int kAdminBenchPrinters = 200;

struct AdminBenchLists {
    std::vector<TaskRow> tasks;
    std::vector<ProjectRow> projects;
    std::vector<Printer> printers;
    std::vector<Member> members;

    [[nodiscard]] AdminDashboardLists lists() const { return {tasks, projects, printers, members}; }
};

const AdminBenchLists &adminBenchLists()
{
    static const AdminBenchLists held = [] {
        AdminBenchLists made;
        const char *names[] = {"Window vinyl", "Shopfront fascia", "Vehicle wrap", "Roller banner", "Floor graphics"};
        const char *statuses[] = {"pending", "designing", "printing", "completed", "blocked", "paused"};
        made.tasks.reserve(kAdminBenchTasks);
        for (int i = 0; i < kAdminBenchTasks; ++i)
            made.tasks.push_back(oz::test::adminTask(i + 1, statuses[i % 6],
                                                     {{"name", std::string(names[i % 5]) + " " + std::to_string(i)},
                                                      {"projectId", "p" + std::to_string(i % kAdminBenchProjects)}}));
        for (int i = 0; i < kAdminBenchProjects; ++i) {
            std::vector<int> ids;
            for (int task = i; task < kAdminBenchTasks; task += kAdminBenchProjects)
                ids.push_back(task + 1);
            made.projects.push_back(oz::test::adminProject({.id = "p" + std::to_string(i), .name = "Campaign " + std::to_string(i),
                                                            .description = "Window graphics for store " + std::to_string(i), .tasks = ids}));
        }
        for (int i = 0; i < kAdminBenchPrinters; ++i)
            made.printers.push_back(oz::test::adminPrinter("printer" + std::to_string(i), i % 4 ? "active" : "maintenance",
                                                           i % 3 ? std::optional<int>(i + 1) : std::nullopt));
        for (int i = 0; i < 50; ++i)
            made.members.push_back(oz::test::adminMember(QStringLiteral("Member %1").arg(i), QStringLiteral("staff")));
        return made;
    }();
    return held;
}

void BM_SearchKeystrokeToTheFrame(benchmark::State &state)
{
    const AdminBenchLists &held = adminBenchLists();
    QScrollArea window;
    window.setWidgetResizable(true);
    auto *view = new AdminSearchView(ScreenTheme::current());
    window.setWidget(view);
    window.resize(1280, 720);
    window.show();
    QApplication::processEvents();
    bench::TypedBackAndForth typing(QStringLiteral("window vinyl 12"));
    qint64 rows = 0;
    for (auto _ : state) {
        const QString query = typing.next();
        view->setResults(query, searchHits(query, held.lists()));
        // The list's layout and the frame, as the loop turn after the keystroke does them.
        QApplication::processEvents();
        window.repaint();
        rows += view->results().rowCount();
    }
    state.counters["rows_per_keystroke"] = double(rows) / double(state.iterations());
}
BENCHMARK(BM_SearchKeystrokeToTheFrame)->Unit(benchmark::kMillisecond)->Iterations(60);

void BM_SearchHitsAlone(benchmark::State &state)
{
    const AdminBenchLists &held = adminBenchLists();
    bench::TypedBackAndForth typing(QStringLiteral("window vinyl 12"));
    for (auto _ : state)
        benchmark::DoNotOptimize(searchHits(typing.next(), held.lists()));
}
BENCHMARK(BM_SearchHitsAlone)->Unit(benchmark::kMillisecond)->Iterations(60);

} // namespace

int main(int argc, char **argv)
{
    return runScreenBenchmarks(argc, argv);
}
