// The projects workspace with 5,000 projects: a search keystroke (filter, sort, the model's
// diff, the table's layout and the frame it paints), and a scroll step of the table, whose
// frame paints only the rows in view however many projects are held; and the workspace's first
// open, step by step.
#include "notifiers/task_event_feed.h"
#include "providers/task_provider.h"
#include "screens/projects/desktop_projects_screen.h"
#include "screens/projects/project_table.h"
#include "tests/support/fake_host.h"

#include "bench/counting_delegate.h"
#include "bench/screen_bench_main.h"
#include "bench/scrolled_frames.h"
#include "bench/typed_back_and_forth.h"

#include <toolkit/json/json_node.h>
#include <toolkit/state/provider_container.h>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>

namespace {

std::vector<oz::ProjectRow> benchProjects(int count)
{
    static const char *words[] = {"Harbour", "Fleet", "Window", "Cinema", "Trade", "Menu", "Office", "Banner", "Canopy", "Decal"};
    std::vector<oz::ProjectRow> projects;
    for (int i = 0; i < count; ++i) {
        const tk::Json json{{"id", "p" + std::to_string(i)},
                            {"name", std::string(words[i % 10]) + " " + words[(i / 10) % 10] + " " + std::to_string(i)},
                            {"status", i % 3 ? "design" : "finished"},
                            {"priority", i % 4},
                            {"color", "#2563EB"},
                            {"createdAt", "2026-02-01T09:00:00Z"},
                            {"dateStarted", "2026-02-01T09:00:00Z"},
                            {"dueDate", "2026-12-01T09:00:00Z"},
                            {"tasksCount", i % 7},
                            {"tasksCompletedCount", i % 5},
                            {"clients", tk::Json::array({{{"id", "c" + std::to_string(i % 40)},
                                                          {"name", std::string("Client ") + words[(i / 3) % 10]},
                                                          {"description", ""},
                                                          {"createdAt", "2025-01-01T09:00:00Z"}}})}};
        projects.push_back(oz::makeProjectRow(oz::Project::fromJson(tk::JsonNode(json))));
    }
    return projects;
}

struct Workspace {
    explicit Workspace(int count)
        : container({oz::taskEventFeedProvider.overrideWithValue(std::make_shared<oz::TaskEventFeed>())})
        , page(new oz::DesktopProjectsScreen(container.ref(), {}, oz::ScreenTheme{}, &window))
    {
        window.resize(1280, 720);
        page->resize(window.size());
        window.show();
        page->selectTab(oz::ProjectFilter::all);
        page->setProjects(benchProjects(count));
        QCoreApplication::processEvents();
        counting = new CountingDelegate(page->table()->view()->itemDelegate());
        page->table()->view()->setItemDelegate(counting);
        window.repaint();
    }

    oz::test::FakeHost host;
    tk::ProviderContainer container;
    QWidget window;
    oz::DesktopProjectsScreen *page;
    CountingDelegate *counting = nullptr;
};

// One keystroke each round: the search grows to "harbour f" and shrinks back to nothing, so
// the table both narrows from 5,000 rows and fills up again.
void BM_ProjectsSearchKeystroke(benchmark::State &state)
{
    Workspace workspace(int(state.range(0)));
    bench::TypedBackAndForth typed(QStringLiteral("harbour f"));
    for (auto _ : state) {
        workspace.page->setSearchText(typed.next());
        workspace.window.repaint();
    }
    state.counters["rows_shown"] = double(workspace.page->model()->rowCount());
}
BENCHMARK(BM_ProjectsSearchKeystroke)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_ProjectsScrollFrame(benchmark::State &state)
{
    Workspace workspace(int(state.range(0)));
    scrolledFrames(state, *workspace.page->table()->view()->verticalScrollBar(), workspace.window, *workspace.counting);
}
BENCHMARK(BM_ProjectsScrollFrame)->Arg(50)->Arg(5000)->Unit(benchmark::kMillisecond);

// The workspace opened over 5,000 projects, in the steps the shell takes in one click: the
// screen built, the projects handed to it, its first frame laid out and painted.
void BM_ProjectsScreenOpen(benchmark::State &state)
{
    const std::vector<oz::ProjectRow> projects = benchProjects(int(state.range(0)));
    tk::ProviderContainer container({oz::taskEventFeedProvider.overrideWithValue(std::make_shared<oz::TaskEventFeed>())});
    QWidget window;
    window.resize(1280, 720);
    window.show();
    QCoreApplication::processEvents();
    double build = 0, hand = 0, paint = 0;
    QElapsedTimer clock;
    for (auto _ : state) {
        clock.start();
        auto *page = new oz::DesktopProjectsScreen(container.ref(), {}, oz::ScreenTheme{}, &window);
        build += double(clock.nsecsElapsed());
        clock.start();
        page->setProjects(projects);
        hand += double(clock.nsecsElapsed());
        clock.start();
        page->setGeometry(window.rect());
        page->show();
        window.repaint();
        paint += double(clock.nsecsElapsed());
        state.PauseTiming();
        delete page;
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    const double rounds = double(state.iterations()) * 1e6;
    state.counters["build_ms"] = build / rounds;
    state.counters["projects_ms"] = hand / rounds;
    state.counters["first_paint_ms"] = paint / rounds;
    state.counters["frame_ms"] = 16.7;
}
BENCHMARK(BM_ProjectsScreenOpen)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    chooseBenchPlatform();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
