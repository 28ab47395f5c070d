// The sidebar's pin menu opened over 5,000 unpinned projects, as a large organization's admin
// opens it: the time from the click to the menu on screen (built, sized and painted once),
// beside the frame it should fit in (16.7 ms) and beside what the menu used to spend before
// it showed anything: measuring the width of every project's name. The sidebar's menu, kept
// between openings, is timed opening again with one project fewer or more.
#include "core/models/project.h"
#include "core/theme/app_fonts.h"
#include "screens/shell/sidebar/pin_menu.h"

#include "bench/screen_bench_main.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFontMetrics>
#include <QListView>

#include <memory>
#include <vector>

namespace {

constexpr int kProjects = 5'000;

const std::vector<oz::ProjectRow> &benchProjects()
{
    static const std::vector<oz::ProjectRow> projects = [] {
        std::vector<oz::ProjectRow> made;
        made.reserve(kProjects);
        for (int i = 0; i < kProjects; ++i) {
            oz::Project project = oz::Project::create(
                {.color = oz::RecordColor::fromRgb(37, 99, 235),
                 .name = QStringLiteral("Project %1 %2").arg(i).arg(QString(i % 23, QLatin1Char('x')))});
            project.setId(QStringLiteral("p%1").arg(i));
            made.push_back(std::make_shared<const oz::Project>(std::move(project)));
        }
        return made;
    }();
    return projects;
}

oz::PinMenuLook benchLook()
{
    return {.objectName = QStringLiteral("pinAnotherMenu"), .heading = QStringLiteral("PIN A PROJECT"),
            .emptyText = QStringLiteral("All projects pinned"), .dotDiameter = 6, .maximumSize = {220, 300},
            .footer = oz::PinMenuFooter{.text = QStringLiteral("Open Projects Page..."), .value = QStringLiteral("__open__")}};
}

void BM_PinMenuOpen(benchmark::State &state)
{
    const std::vector<oz::ProjectRow> &projects = benchProjects();
    for (auto _ : state) {
        auto *menu = new oz::PinMenu(benchLook(), projects);
        menu->popup(QPoint(40, 40));
        menu->view()->viewport()->repaint();
        benchmark::DoNotOptimize(menu->size());
        state.PauseTiming();
        menu->close();
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.counters["frame_ms"] = 16.7;
}
BENCHMARK(BM_PinMenuOpen)->Unit(benchmark::kMillisecond);

// The sidebar's menu kept between openings, opened again after one more project was pinned:
// its list changed in place instead of made anew.
void BM_KeptPinMenuOpenAgain(benchmark::State &state)
{
    std::vector<oz::ProjectRow> projects = benchProjects();
    std::vector<oz::ProjectRow> fewer(projects.begin() + 1, projects.end());
    oz::PinMenu menu(benchLook(), projects);
    menu.keepWhenClosed();
    int round = 0;
    for (auto _ : state) {
        menu.setProjects(round++ % 2 ? projects : fewer);
        menu.popup(QPoint(40, 40));
        menu.view()->viewport()->repaint();
        benchmark::DoNotOptimize(menu.size());
        state.PauseTiming();
        menu.close();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["frame_ms"] = 16.7;
}
BENCHMARK(BM_KeptPinMenuOpenAgain)->Unit(benchmark::kMillisecond);

// The yardstick: what opening cost before any of it showed, one width per project.
void BM_MeasureEveryName(benchmark::State &state)
{
    const std::vector<oz::ProjectRow> &projects = benchProjects();
    const QFontMetrics metrics(oz::AppFonts::ui(12.5, 500));
    for (auto _ : state) {
        int widest = 0;
        for (const oz::ProjectRow &project : projects)
            widest = std::max(widest, metrics.horizontalAdvance(project->name));
        benchmark::DoNotOptimize(widest);
    }
}
BENCHMARK(BM_MeasureEveryName)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    chooseBenchPlatform();
    QApplication app(argc, argv);
    oz::AppFonts::load();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
