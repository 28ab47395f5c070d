#pragma once
// The task page on the real route table over a loopback server: the task holder loaded with the
// tasks the test sets, the printer list the test sets, a signed-in user of the test's role.
#include "core/args/route_names.h"
#include "core/args/task_args.h"
#include "core/models/current_user.h"
#include "notifiers/printer_notifier.h"
#include "notifiers/task_notifier.h"
#include "providers/printer_provider.h"
#include "providers/task_provider.h"
#include "screens/task_page/task_screen.h"
#include "tests/app/core/testing/printer_json.h"
#include "tests/app/core/testing/task_json.h"
#include "tests/app/screens/testing/screen_flow_fixture.h"
#include "tests/support/wait_for.h"

#include <toolkit/navigation/navigator.h>

#include <QTest>
#include <QStackedWidget>

#include <gtest/gtest.h>

namespace oz::test {

// The page that holds a tab's content, kept while another tab shows.
inline QWidget *tabPageOf(const TaskScreen *page, TaskScreen::Tab tab)
{
    return page->findChild<QStackedWidget *>(QStringLiteral("taskTabPages"))->widget(int(tab));
}

inline const QString kTaskPageMovePath = QStringLiteral("/tasks/7/progress-stage");

class TaskScreenTest : public testing::Test
{
protected:
    TaskScreenTest()
    {
        signIn("admin");
        server().route("GET", QStringLiteral("/tasks"), [this](const RecordedRequest &) { return ScriptedReply::json(200, bodyOf(tasks)); });
        server().route("GET", QStringLiteral("/printers"), [this](const RecordedRequest &) { return ScriptedReply::json(200, bodyOf(printers)); });
        fixture.window.resize(1280, 720);
        // A page below the task page, for it to close onto.
        (void)fixture.navigator->pushNamed(routes::kAdmin);
    }
    ~TaskScreenTest() override { CurrentUser::clear(); }

    static void signIn(const char *role)
    {
        CurrentUser::set(User(std::nullopt, QStringLiteral("ada@print.example"), QStringLiteral("Ada Stone"), QString::fromLatin1(role),
                              QStringLiteral("u1")));
    }

    FakeServer &server() { return fixture.transport.server; }

    // Loads the holders with `task` (id 7) and opens its page.
    TaskScreen *open(const tk::Json &task)
    {
        tasks = tk::Json::array({task});
        waitForTask(fixture.container.notifier(taskNotifierProvider).loadAll());
        waitForTask(fixture.container.notifier(printerNotifierProvider).fetchPrinters());
        return openPage(7);
    }

    TaskScreen *openPage(int taskId)
    {
        (void)fixture.navigator->pushNamed(routes::kTask, TaskArgs{taskId});
        EXPECT_TRUE(runUntilIdle());
        return qobject_cast<TaskScreen *>(fixture.navigator->currentPage());
    }

    [[nodiscard]] QList<tk::Json> movesSent() const
    {
        QList<tk::Json> sent;
        for (const RecordedRequest &request : fixture.transport.server.requests()) {
            if (request.method == "PUT" && request.path == kTaskPageMovePath)
                sent << tk::Json::parse(request.body.toStdString());
        }
        return sent;
    }

    ScreenFlowFixture fixture;
    tk::Json tasks = tk::Json::array();
    tk::Json printers = tk::Json::array();
};

} // namespace oz::test
