// The project overview's planning chart with 200 tasks, each row's block linked to the next
// row's: one drag step of a block (the pointer move that changes the block, and the frame that
// repaints the rows in view with every link that crosses them) should stay under 8 ms.
// Offscreen, at 1280 × 720.
#include "notifiers/task_event_feed.h"
#include "providers/task_provider.h"
#include "screens/projects/desktop_project_overview_screen.h"
#include "screens/projects/timeline_canvas.h"
#include "tests/app/core/testing/task_json.h"
#include "tests/app/screens/testing/screen_flow_fixture.h"
#include "tests/support/wait_for.h"

#include "bench/screen_bench_main.h"

#include <toolkit/json/json_node.h>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>

namespace {

constexpr int kOverviewTasks = 200;

// Delivers the event synchronously through sendEvent, so the widget's handler has finished when
// this returns and no event loop turn is needed between steps.
void sendMouse(QWidget *widget, QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// The id "p1" is the one given to every task and to the screen below; keep the three in step.
oz::ProjectRow benchProject()
{
    const tk::Json json{{"id", "p1"}, {"name", "Harbour market"}, {"status", "design"}, {"priority", 1}, {"color", "#2563EB"},
                        {"createdAt", "2026-02-01T09:00:00Z"}, {"dateStarted", "2026-02-01T09:00:00Z"}};
    return oz::makeProjectRow(oz::Project::fromJson(tk::JsonNode(json)));
}

void BM_OverviewDragStep(benchmark::State &state)
{
    oz::test::ScreenFlowFixture fixture{{oz::taskEventFeedProvider.overrideWithValue(std::make_shared<oz::TaskEventFeed>())}};
    tk::Json tasks = tk::Json::array();
    // Every third id is "printing", the rest "designing": 66 and 134 of the 200.
    for (int id = 1; id <= kOverviewTasks; ++id)
        tasks.push_back(oz::test::taskJson(id, id % 3 ? "designing" : "printing", "p1"));
    fixture.transport.server.route("GET", QStringLiteral("/tasks"), oz::test::ScriptedReply::json(200, oz::test::bodyOf(tasks)));
    // The route above has to be in place before this load, and the wait ends before the screen is
    // built.
    oz::test::waitForTask(fixture.container.notifier(oz::taskNotifierProvider).loadAll(), std::chrono::seconds(30));
    fixture.window.resize(1280, 720);
    auto *overview = new oz::DesktopProjectOverviewScreen(fixture.container.ref(), QStringLiteral("p1"), benchProject(), oz::ScreenTheme{});
    (void)fixture.navigator->push(overview, QStringLiteral("/overview"));
    QCoreApplication::processEvents();
    oz::TimelineCanvas *canvas = overview->canvas();
    using namespace oz::timeline;
    // Each link is drawn as a user would: press on one row's node, move to the next row's,
    // release. Rows 0 to 198 each start one, which makes 199 links.
    for (int row = 0; row + 1 < kOverviewTasks; ++row) {
        const QPointF from = nodeCentre(overview->board().rows()[std::size_t(row)].segments[0], row, false);
        const QPointF to = nodeCentre(overview->board().rows()[std::size_t(row) + 1].segments[0], row + 1, true);
        sendMouse(canvas, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        // A move changes no button, so the button is NoButton while the held buttons still include
        // the left one.
        sendMouse(canvas, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        sendMouse(canvas, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }
    // Without all the links the timed frames would paint less than the benchmark claims to
    // measure, so it stops here.
    if (overview->board().links().size() != std::size_t(kOverviewTasks - 1)) {
        state.SkipWithError("the links were not made");
        return;
    }
    // Paints the new links once before timing starts.
    fixture.window.repaint();

    // The press stays outside the loop, so every timed move continues one and the same drag.
    QPointF at = segmentBox(overview->board().rows()[2].segments[0], 2).bar.center();
    sendMouse(canvas, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    double step = kDayWidth;
    for (auto _ : state) {
        // From x the pointer goes to x + kDayWidth, then back to x, so each round moves it a whole
        // day's width.
        at.rx() += step;
        step = -step; // back and forth, so the block stays in view
        sendMouse(canvas, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
        // repaint() paints at once, which keeps the frame inside the timed round; update() would
        // only queue it.
        canvas->repaint();
    }
    sendMouse(canvas, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    state.counters["links"] = double(overview->board().links().size());
    state.counters["aim_ms"] = 8;
}
// With no fixed iteration count the library may call the function several times, each building its
// own fixture and links.
BENCHMARK(BM_OverviewDragStep)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runScreenBenchmarks(argc, argv);
}
