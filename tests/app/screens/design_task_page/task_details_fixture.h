/*
 * Puts the task details page on screen against scripted replies and lets a test read back what the
 * page sent. The constructor signs the user in, registers the routes and pushes the admin page;
 * open() then sets the served task, loads the three holders and pushes the details page over it.
 * The members tasks, files and moveReply are read by the route handlers at the moment of a
 * request, so a test may change them at any point and the next request sees the new value.
 * Everything is tied to task id 7: the paths, the page argument and detailsTask.
 */
#pragma once
// The task details page on the real route table over a loopback server: the task holder loaded
// with the tasks the test sets, one project, two members and the task's files, a signed-in
// administrator; stage moves, messages and uploads answered and recorded.
#include "core/args/route_names.h"
#include "core/args/task_args.h"
#include "core/models/current_user.h"
#include "notifiers/member_notifier.h"
#include "notifiers/project_notifier.h"
#include "notifiers/task_notifier.h"
#include "providers/member_provider.h"
#include "providers/project_provider.h"
#include "providers/task_provider.h"
#include "screens/design_task_page/task_details_screen.h"
#include "tests/app/core/testing/task_json.h"
#include "tests/app/screens/testing/screen_flow_fixture.h"
#include "tests/support/wait_for.h"

#include <toolkit/navigation/navigator.h>

#include <QTest>

#include <gtest/gtest.h>

namespace oz::test {

inline const QString kTaskDetailsMovePath = QStringLiteral("/tasks/7/progress-stage");

class TaskDetailsTest : public testing::Test
{
protected:
    TaskDetailsTest()
    {
        // The user is set before the admin page is pushed at the end of this constructor, so that
        // page is built with an administrator already signed in.
        CurrentUser::set(User(std::nullopt, QStringLiteral("ada@print.example"), QStringLiteral("Ada Stone"), QStringLiteral("admin"),
                              QStringLiteral("u1")));
        // A handler rather than a fixed reply: it captures this and builds the body from tasks per
        // request, so a reload after a change gets the new list. The projects and members below
        // never change and are fixed replies.
        server().route("GET", QStringLiteral("/tasks"), [this](const RecordedRequest &) { return ScriptedReply::json(200, bodyOf(tasks)); });
        server().route("GET", QStringLiteral("/projects"),
                       ScriptedReply::json(200, bodyOf(tk::Json::array({{{"id", "p1"}, {"name", "Shop front"}, {"status", "Pending"},
                                                                         {"priority", 0}, {"color", "#2563EB"},
                                                                         {"createdAt", "2026-02-01T09:00:00Z"}, {"dateStarted", "2026-02-01T09:00:00Z"},
                                                                         {"progressLogs", tk::Json::array()}}}))));
        // Assignees in the tests refer to these ids, m1 and m2. The signed-in user is u1, a
        // different id, although the name Ada Stone is the same.
        server().route("GET", QStringLiteral("/organizations/members"),
                       ScriptedReply::json(200, R"({"members":[{"id":"m1","name":"Ada Stone","role":"admin","color":"#7C3AED",)"
                                                R"("createdAt":"2024-03-01T08:00:00.000Z"},{"id":"m2","name":"Ben Ode","role":"design",)"
                                                R"("createdAt":"2024-03-01T08:00:00.000Z"}]})"));
        server().route("GET", QStringLiteral("/tasks/7/attachments"), [this](const RecordedRequest &) { return ScriptedReply::json(200, bodyOf(files)); });
        server().route("PUT", kTaskDetailsMovePath, [this](const RecordedRequest &) { return moveReply; });
        // Echoes the text and task id it was sent, so the answer matches whatever note the test
        // typed.
        server().route("POST", QStringLiteral("/messages"), [](const RecordedRequest &request) {
            const tk::Json body = tk::Json::parse(request.body.toStdString());
            return ScriptedReply::json(201, bodyOf({{"id", 50}, {"message", body["message"]}, {"date", "2026-02-01T09:00:00Z"},
                                                    {"user", {{"id", "u1"}, {"name", "Ada Stone"}}}, {"taskId", body["taskId"]}}));
        });
        fixture.transport.storeToken(QStringLiteral("token-1"));
        // The width matters to the tests of the card's place, which count from a right edge at
        // 1280.
        fixture.window.resize(1280, 800);
        (void)fixture.navigator->pushNamed(routes::kAdmin);
    }
    // The current user is global state and would otherwise carry over into the next test.
    ~TaskDetailsTest() override { CurrentUser::clear(); }

    FakeServer &server() { return fixture.transport.server; }

    // Loads the holders with `task` (id 7) and opens its page.
    TaskDetailsScreen *open(const tk::Json &task)
    {
        // Replaces the whole list, so a second open() in the same test serves only its own task.
        tasks = tk::Json::array({task});
        // The three loads are waited for before the page is pushed, so it finds its task, project
        // and members on its first build.
        waitForTask(fixture.container.notifier(taskNotifierProvider).loadAll());
        waitForTask(fixture.container.notifier(projectNotifierProvider).load());
        (void)waitForTask(fixture.container.notifier(memberNotifierProvider).members());
        (void)fixture.navigator->pushNamed(routes::kDesktopDesignTaskDetails, TaskArgs{7});
        EXPECT_TRUE(runUntilIdle());
        // Null when the top page is not a details page; callers assert on the result before using
        // it.
        auto *page = qobject_cast<TaskDetailsScreen *>(fixture.navigator->currentPage());
        // The page's own requests, such as the one for its files, start once it is open. This
        // second round lets their answers arrive and be shown before the test looks.
        EXPECT_TRUE(fixture.transport.roundTrip());
        EXPECT_TRUE(runUntilIdle());
        return page;
    }

    // Matches method and path exactly, so asking for /tasks/7/attachments does not return the
    // presign calls. Bodies come in the order of the server's record: front() is the first sent,
    // back() the latest.
    [[nodiscard]] QList<tk::Json> bodiesOf(const char *method, const QString &path) const
    {
        QList<tk::Json> sent;
        for (const RecordedRequest &request : fixture.transport.server.requests())
            if (request.method == method && request.path == path)
                sent << tk::Json::parse(request.body.toStdString());
        return sent;
    }

    ScreenFlowFixture fixture;
    tk::Json tasks = tk::Json::array();
    tk::Json files = tk::Json::array();
    ScriptedReply moveReply = ScriptedReply::json(200, "{}");
};

inline tk::Json detailsTask(const char *status, const tk::Json &fields = tk::Json::object())
{
    // The test's own fields are applied last, after the default name and description.
    return withFields(withFields(taskJson(7, status), {{"name", "Shop window vinyl"}, {"description", "Frosted film, two panes"}}), fields);
}

} // namespace oz::test
