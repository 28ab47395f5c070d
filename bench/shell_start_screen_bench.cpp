// The admin shell opened for an organization of 5,000 projects over loopback HTTP: the longest
// the GUI thread went without a turn of its event loop ("gui_block_ms", the largest over the
// iterations) from "/home" to the shell holding its lists, beside the frame it should fit in
// (16.7 ms). At desktop width the shell builds no phone layout; the same start at phone width
// shows what building it costs. The loopback server runs on the GUI thread too, so the figures
// include writing the replies out; the realtime clients are left unconnected. Then the sidebar's
// "Projects" and "Active Tasks" clicked on the overview: the block until the new screen is
// painted, and the longest during the cross-fade after it.
#include "core/args/route_names.h"
#include "core/models/current_user.h"
#include "notifiers/task_event_feed.h"
#include "providers/message_provider.h"
#include "providers/realtime_client_providers.h"
#include "providers/task_cache_provider.h"
#include "providers/task_provider.h"
#include "screens/shell/admin_desktop_dashboard_screen.h"
#include "screens/shell/sidebar/admin_sidebar.h"
#include "screens/shell/sidebar/sidebar_row.h"
#include "screens/shell/workspace_switcher.h"
#include "tests/app/screens/testing/screen_flow_fixture.h"
#include "tests/support/wait_for.h"

#include "bench/longest_gui_block.h"
#include "bench/screen_bench_main.h"


#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>

#include <algorithm>

namespace {

constexpr int kProjects = 5'000;

QCoro::Task<QString> noToken()
{
    co_return QString();
}

QByteArray projectsBody()
{
    QByteArray body = "[";
    for (int i = 0; i < kProjects; ++i) {
        if (i > 0)
            body += ',';
        body += QStringLiteral(R"({"id":"p%1","name":"Project %1","status":"Pending","priority":0,"color":"#2563EB",)"
                               R"("createdAt":"2026-02-01T09:00:00Z","dateStarted":"2026-02-01T09:00:00Z","tasksCount":0})")
                    .arg(i)
                    .toUtf8();
    }
    return body + "]";
}

// The shell's session over loopback: 5,000 projects, no tasks, no members.
struct ShellSession {
    ShellSession()
    {
        oz::test::FakeServer &server = fixture.transport.server;
        server.route("GET", QStringLiteral("/projects"), oz::test::ScriptedReply::json(200, projectsBody()));
        server.route("GET", QStringLiteral("/organizations/members"), oz::test::ScriptedReply::json(200, R"({"members":[]})"));
        server.route("GET", QStringLiteral("/tasks/v2/counts"), oz::test::ScriptedReply::json(200, "{}"));
        server.route("GET", QStringLiteral("/tasks/v2/cached"), oz::test::ScriptedReply::json(200, R"({"tasks":[]})"));
        fixture.transport.storeToken(QStringLiteral("token-1"));
    }

    // Goes to "/home" and waits for the shell to hold its lists.
    oz::AdminDesktopDashboardScreen *open(benchmark::State &state)
    {
        oz::CurrentUser::set(oz::User(std::nullopt, QStringLiteral("ada@print.example"), QStringLiteral("Ada Lovelace"),
                                      QStringLiteral("admin"), QStringLiteral("u1"), QStringLiteral("org1")));
        fixture.navigator->pushNamedAndRemoveUntil(oz::routes::kHome, [](const QString &) { return false; });
        auto *shell = qobject_cast<oz::AdminDesktopDashboardScreen *>(fixture.navigator->currentPage());
        if (!shell || !QTest::qWaitFor([shell] { return !shell->state().loading; }, 20000))
            state.SkipWithError("the shell did not open");
        QApplication::processEvents();
        return shell;
    }

    oz::test::ScreenFlowFixture fixture{
        {oz::taskEventFeedProvider.overrideWithValue(std::make_shared<oz::TaskEventFeed>()),
         oz::messageWebSocketClientProvider.overrideWithValue(
             std::make_shared<oz::MessageWebSocketClient>(QStringLiteral("http://127.0.0.1:9"), &noToken))}};
};

void startShell(benchmark::State &state, int width)
{
    ShellSession session;
    session.fixture.window.resize(width, 800);
    qint64 longest = 0;
    for (auto _ : state)
        longest = std::max(longest, longestGuiBlockNs([&] { session.open(state); }));
    state.counters["gui_block_ms"] = double(longest) / 1e6;
    state.counters["frame_ms"] = 16.7;
}

void BM_ShellStartAtDesktopWidth(benchmark::State &state)
{
    startShell(state, 1280);
}
BENCHMARK(BM_ShellStartAtDesktopWidth)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ShellStartAtPhoneWidth(benchmark::State &state)
{
    startShell(state, 390);
}
BENCHMARK(BM_ShellStartAtPhoneWidth)->Unit(benchmark::kMillisecond)->Iterations(5);

// A sidebar row clicked on the overview, as the admin does: the longest block from the click to
// the new screen painted ("switch_block_ms"), then during the cross-fade that follows
// ("fade_frame_block_ms"), beside a frame; "switch_back_block_ms" is the longest of the rounds
// after the first, which find the view's screen built. Each round goes back to the overview
// unmeasured.
void sidebarSwitch(benchmark::State &state, const QString &label)
{
    ShellSession session;
    session.fixture.window.resize(1280, 800);
    oz::AdminDesktopDashboardScreen *shell = session.open(state);
    const auto settle = [] { QTest::qWait(oz::WorkspaceSwitcher::kFadeMs + 60); };
    qint64 switching = 0, fading = 0, back = 0;
    int round = 0;
    for (auto _ : state) {
        shell->chooseView(oz::AdminView::overview);
        settle();
        const oz::AdminView before = shell->state().currentView;
        const qint64 click = longestGuiBlockNs([&] {
            QTest::mouseClick(shell->sidebar()->item(label), Qt::LeftButton);
            if (!QTest::qWaitFor([&] { return shell->state().currentView != before; }, 5000))
                state.SkipWithError("the view did not change");
            QApplication::processEvents();
        });
        switching = std::max(switching, click);
        if (round++ > 0)
            back = std::max(back, click);
        fading = std::max(fading, longestGuiBlockNs(settle));
    }
    state.counters["switch_block_ms"] = double(switching) / 1e6;
    state.counters["switch_back_block_ms"] = double(back) / 1e6;
    state.counters["fade_frame_block_ms"] = double(fading) / 1e6;
    state.counters["frame_ms"] = 16.7;
}

void BM_SidebarProjects(benchmark::State &state)
{
    sidebarSwitch(state, QStringLiteral("Projects"));
}
BENCHMARK(BM_SidebarProjects)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_SidebarActiveTasks(benchmark::State &state)
{
    sidebarSwitch(state, QStringLiteral("Active Tasks"));
}
BENCHMARK(BM_SidebarActiveTasks)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    return runScreenBenchmarks(argc, argv);
}
