#pragma once
// The task list view over a loopback server in the root view's look: the counts, the lanes and
// the un-paged task list served as each test scripts them, the realtime feed in the test's hands,
// a fake clock, and the toasts it showed.
#include "components/toast/toast_manager.h"
#include "core/models/project.h"
#include "core/theme/app_theme.h"
#include "notifiers/task_event_feed.h"
#include "providers/task_cache_provider.h"
#include "providers/task_list_provider.h"
#include "providers/task_provider.h"
#include "screens/tasks/task_list_view.h"
#include "tests/app/core/testing/task_json.h"
#include "tests/app/screens/testing/screen_flow_fixture.h"
#include "tests/support/wait_for.h"

#include <toolkit/async/fake_clock.h>

#include <QTest>

#include <gtest/gtest.h>

namespace oz::test {

inline const QString kTaskCountsPath = QStringLiteral("/tasks/v2/counts");
inline const QString kTaskLanePath = QStringLiteral("/tasks/v2/cached");

inline tk::Json taskListProjectJson(const std::string &id, const std::string &name, const std::string &colour)
{
    return {{"id", id},           {"name", name},  {"status", "Pending"},      {"priority", 0},
            {"color", colour},    {"createdAt", "2026-02-01T09:00:00Z"}, {"dateStarted", "2026-02-01T09:00:00Z"},
            {"tasksCount", 0}};
}

inline bool g_taskListDark = false;

class TaskListFixture : public testing::Test
{
protected:
    TaskListFixture()
    {
        fixture.transport.storeToken(QStringLiteral("tok"));
        server().route("GET", kTaskCountsPath, [this](const RecordedRequest &) { return countsReply; });
        // Each stage's lane holds tasks of that stage: two pending, one printing, unless a test
        // scripts the lanes' reply.
        server().route("GET", kTaskLanePath, [this](const RecordedRequest &request) {
            if (laneReply)
                return *laneReply;
            if (request.query.contains(QStringLiteral("status=printing")))
                return ScriptedReply::json(200, tasksReply(3, 1, "printing"));
            return ScriptedReply::json(200, tasksReply(1, 2));
        });
        server().route("GET", QStringLiteral("/tasks"), [this](const RecordedRequest &) { return allTasksReply; });
        QObject::connect(&ToastManager::instance(), &ToastManager::currentChanged, &fixture.window, [this] {
            const std::optional<ToastData> &shown = ToastManager::instance().current();
            if (shown && (toasts.empty() || toasts.back().id != shown->id))
                toasts.push_back(*shown);
        });
    }
    ~TaskListFixture() override
    {
        if (g_taskListDark) {
            g_taskListDark = false;
            AppTheme::refresh();
        }
        ToastManager::instance().dismiss();
    }

    FakeServer &server() { return fixture.transport.server; }

    static std::vector<ProjectRow> projects()
    {
        return {makeProjectRow(Project::fromJson(taskListProjectJson("p1", "Shop front", "#10B981"))),
                makeProjectRow(Project::fromJson(taskListProjectJson("p2", "Fleet wraps", "#8B5CF6")))};
    }

    // The view in the fixture's window, `width` by `height`, the store read.
    TaskListView *open(TaskListView::Inputs inputs = {}, int width = 1280, int height = 720)
    {
        if (inputs.projects.empty())
            inputs.projects = projects();
        fixture.window.resize(width, height);
        auto *view = new TaskListView(fixture.container.ref(), std::move(inputs), ScreenTheme::current());
        (void)fixture.navigator->push(view, QStringLiteral("/tasks-under-test"));
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&fixture.window));
        EXPECT_TRUE(oz::test::waitUntil([this] { return fixture.container.notifier(taskListPrefsProvider).hasRead(); }, 2000));
        EXPECT_TRUE(runUntilIdle());
        return view;
    }

    void resize(int width, int height)
    {
        fixture.window.resize(width, height);
        QCoreApplication::processEvents();
    }

    // The other look, once every eased colour has reached it.
    void setDark(bool dark)
    {
        g_taskListDark = dark;
        AppTheme::setPlatformBrightness([] { return g_taskListDark; });
        AppTheme::refresh();
        QCoreApplication::processEvents();
        EXPECT_TRUE(waitForAnimationsToEnd(fixture.window));
    }

    [[nodiscard]] std::string stored(const char *key) const
    {
        const tk::Json &prefs = fixture.transport.host.preferences();
        const auto found = prefs.find(key);
        return found == prefs.end() || !found->is_string() ? std::string() : found->get<std::string>();
    }
    void store(const char *key, const char *value) { fixture.transport.host.preferences()[key] = value; }

    [[nodiscard]] int requestsTo(const QString &path) const
    {
        int count = 0;
        for (const RecordedRequest &request : fixture.transport.server.requests())
            count += request.path == path;
        return count;
    }

    // A realtime change of task `taskId` named "Task <id>", heard through the feed.
    void hear(TaskChangeType type, int taskId)
    {
        TaskChangeEvent event;
        event.type = type;
        event.taskId = taskId;
        event.task = Task::fromJson(taskJson(taskId));
        emit feed->taskChanges(event);
        EXPECT_TRUE(runUntilIdle());
    }

    tk::FakeClock clock{QDateTime(QDate(2026, 3, 2), QTime(9, 0))};
    std::shared_ptr<TaskEventFeed> feed = std::make_shared<TaskEventFeed>();
    // Whether the notices of task updates are on, as the process's switches would say.
    bool noticesOn = true;
    ScreenFlowFixture fixture{{taskEventFeedProvider.overrideWithValue(feed),
                               taskUpdateNoticesOnProvider.overrideWithValue([this] { return noticesOn; })}};
    ScriptedReply countsReply = ScriptedReply::json(200, R"({"pending":{"p1":2},"printing":{"p2":1}})");
    ScriptedReply allTasksReply = ScriptedReply::json(200, "[]");
    std::optional<ScriptedReply> laneReply;
    std::vector<ToastData> toasts;
};

} // namespace oz::test
