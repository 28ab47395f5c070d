/*
 * Serves a test's JSON to a real page and gives the tests ways to look at what that page shows. A
 * test sets the JSON members or calls serve(), then open(), which pushes the page and waits for
 * its loads. Most routes build their body when a request arrives, so they follow later changes to
 * the members. The un-paged task list is the exception: its body is fixed when answerTasks() runs.
 * Time comes from a fake clock that tests move on by hand to step through animations.
 */
#pragma once
// The design dashboard on the root navigator over a loopback server that answers the projects,
// materials, tasks, today's schedule, members and the board's counts and lanes as the test sets
// them, at 2 March 2026, 9:00, with Ada (u1) signed in unless a test says otherwise.
#include "components/toast/toast_manager.h"
#include "providers/session_provider.h"
#include "screens/design_dashboard/design_dashboard_screen.h"
#include "screens/task_panel/detail_panel.h"
#include "screens/tasks/board_view.h"
#include "screens/projects/project_empty_state.h"
#include "screens/tasks/task_list_view.h"
#include "tests/app/core/testing/scripted_routes.h"
#include "tests/app/core/testing/task_json.h"
#include "tests/app/screens/testing/screen_flow_fixture.h"
#include "tests/support/wait_for.h"

#include <toolkit/async/fake_clock.h>

#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace oz::test {

// The body the dashboard shows beside its sidebar (its board, its list or its empty state),
// when it is of type T.
template<class T>
T *shownBody(const DesignDashboardScreen *page)
{
    // Visibility is judged relative to the page, so a hidden sibling is skipped even though it
    // still exists. Null therefore means that another body is up, which tests use as a check of
    // its own.
    for (T *body : page->findChildren<T *>(Qt::FindDirectChildrenOnly))
        if (body->isVisibleTo(page))
            return body;
    return nullptr;
}

// The task's panel while it shows in the detail area.
inline DetailPanel *shownDetailPanel(const DesignDashboardScreen *page)
{
    // A missing area and a hidden panel both give null. The area's own visibility and width play
    // no part.
    const auto *area = page->findChild<QWidget *>(QStringLiteral("designDetailArea"));
    auto *panel = area ? area->findChild<DetailPanel *>() : nullptr;
    return panel && panel->isVisibleTo(area) ? panel : nullptr;
}

// tasksCount stays 0 whatever tasks are served, so a count seen in the page cannot have come from
// here.
inline tk::Json designProjectJson(const std::string &id, const std::string &name, const std::string &colour)
{
    return {{"id", id},        {"name", name}, {"status", "Pending"}, {"priority", 0}, {"color", colour}, {"createdAt", "2026-02-01T09:00:00Z"},
            {"dateStarted", "2026-02-01T09:00:00Z"}, {"tasksCount", 0}};
}

class DesignDashboardTest : public testing::Test
{
protected:
    DesignDashboardTest()
    {
        fixture.transport.storeToken(QStringLiteral("tok"));
        server().route("GET", QStringLiteral("/projects"), [this](const RecordedRequest &) { return ScriptedReply::json(200, bodyOf(projects)); });
        server().route("GET", QStringLiteral("/material/materials"), [](const RecordedRequest &) { return ScriptedReply::json(200, "[]"); });
        server().route("GET", QStringLiteral("/tasks/production/today"),
                       [](const RecordedRequest &) { return ScriptedReply::json(200, R"({"tasks":[]})"); });
        server().route("GET", QStringLiteral("/organizations/members"),
                       [this](const RecordedRequest &) { return ScriptedReply::json(200, bodyOf({{"members", members}})); });
        server().route("GET", QStringLiteral("/tasks/v2/counts"),
                       [this](const RecordedRequest &) { return ScriptedReply::json(200, bodyOf(counts)); });
        // A lane holds the tasks whose status appears in the request's query. Nothing else in the
        // query narrows it.
        server().route("GET", QStringLiteral("/tasks/v2/cached"), [this](const RecordedRequest &request) {
            tk::Json lane = tk::Json::array();
            for (const tk::Json &task : tasks)
                if (request.query.contains(QStringLiteral("status=") + QString::fromStdString(task["status"].get<std::string>())))
                    lane.push_back(task);
            return ScriptedReply::json(200, bodyOf({{"tasks", lane}}));
        });
        answerTasks();
    }
    // The toast manager is shared by the whole process, so a toast left up would be seen by the
    // next test.
    ~DesignDashboardTest() override
    {
        ToastManager::instance().dismiss();
    }

    FakeServer &server() { return fixture.transport.server; }
    // The server holds `held`: the un-paged list, the board's counts and its lanes.
    void serve(tk::Json held)
    {
        // Every task served needs a status and a project id, because the counts are grouped by
        // both. One designing task in p1 and one pending task in p2 give
        // {"designing":{"p1":1},"pending":{"p2":1}}.
        tasks = std::move(held);
        counts = tk::Json::object();
        for (const tk::Json &task : tasks) {
            tk::Json &stage = counts[task["status"].get<std::string>()];
            // Looking up a status for the first time creates a null entry, which has to become an
            // object before projects are counted in it.
            if (!stage.is_object())
                stage = tk::Json::object();
            const std::string project = task["project"]["id"].get<std::string>();
            stage[project] = (stage.contains(project) ? stage[project].get<int>() : 0) + 1;
        }
        answerTasks();
    }
    // Call this again after changing `tasks` directly, or the list keeps its old body while the
    // lanes show the new one.
    void answerTasks() { routes.set("GET", QStringLiteral("/tasks"), ScriptedReply::json(200, bodyOf(tasks))); }

    // The id u1 is the one that tests put among a task's assignees to make it Ada's.
    void signIn()
    {
        fixture.container.notifier(currentUserProvider)
            .signedIn(User(std::nullopt, QStringLiteral("ada@print.example"), QStringLiteral("Ada Lovelace"), QStringLiteral("designer"),
                           QStringLiteral("u1"), QStringLiteral("org1")));
    }

    // Opens the page and waits until its opening loads are over.
    DesignDashboardScreen *open(bool signedIn = true)
    {
        if (signedIn)
            signIn();
        fixture.window.resize(1280, 720);
        fixture.window.show();
        // A plain page goes underneath first, so the dashboard is not the root route. A navigator
        // that already has pages is left as it is.
        if (fixture.navigator->depth() == 0)
            (void)fixture.navigator->push(new QWidget, QStringLiteral("/"));
        page = new DesignDashboardScreen(fixture.container.ref());
        (void)fixture.navigator->push(page, QStringLiteral("/desktop/design-dashboard"));
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&fixture.window));
        // Not loading is no proof by itself, as it could also hold before the loads begin.
        // Requiring a request for the tasks rules that out.
        EXPECT_TRUE(oz::test::waitUntil([this] { return asked(QStringLiteral("/tasks")) && !page->isLoading(); }, 5000));
        EXPECT_TRUE(runUntilIdle());
        return page;
    }

    [[nodiscard]] int timesAsked(const QString &path) const
    {
        // Matches the exact path and ignores the method, so a GET and a PUT to one path both
        // count.
        return int(std::ranges::count(fixture.transport.server.requests(), path, &RecordedRequest::path));
    }
    [[nodiscard]] bool asked(const QString &path) const { return timesAsked(path) > 0; }

    // Declared first so that the fixed time is in force before the fixture is built and until
    // after it is gone.
    tk::FakeClock clock{QDateTime(QDate(2026, 3, 2), QTime(9, 0))};
    ScreenFlowFixture fixture;
    // Must stay below `fixture`, whose server it takes while being built.
    ScriptedRoutes routes{server()};
    tk::Json projects = tk::Json::array({designProjectJson("p1", "Shop front", "#10B981"), designProjectJson("p2", "Fleet wraps", "#8B5CF6")});
    tk::Json tasks = tk::Json::array();
    tk::Json members = tk::Json::array();
    tk::Json counts = tk::Json::object();
    // Null until open() is called.
    DesignDashboardScreen *page = nullptr;
};

} // namespace oz::test
