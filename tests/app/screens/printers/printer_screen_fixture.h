/*
 * Opens the printer workspace on replies that a test chooses. The server's handlers read the
 * fixture's members when a request arrives, so printers and tasks set before the page opens are
 * what its first load receives. Opening pushes the route and returns once the skeleton has gone,
 * and later task changes travel through the feed object that the provider container was given.
 */
#pragma once
// The printer workspace on the real route table over a loopback server: printers as the test
// sets them, the default task cache's lanes from the same server, and a task feed the test
// pushes realtime events into.
#include "change_events/task_change_event.h"
#include "core/args/route_names.h"
#include "notifiers/task_event_feed.h"
#include "providers/task_cache_provider.h"
#include "providers/task_provider.h"
#include "screens/printers/desktop_printer_management_screen.h"
#include "tests/app/core/testing/printer_json.h"
#include "tests/app/core/testing/task_json.h"
#include "tests/app/screens/testing/screen_flow_fixture.h"
#include "tests/support/wait_for.h"

#include <toolkit/navigation/navigator.h>

#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace oz::test {

// The extra fields are written last and so win over the other arguments: a "status" among them
// would replace the status parameter.
inline tk::Json namedPrinter(const std::string &id, const std::string &nickname, const std::string &status = "active",
                             std::optional<int> taskId = {}, const tk::Json &fields = tk::Json::object())
{
    tk::Json json = printerJson(id, status, taskId);
    json["nickname"] = nickname;
    for (const auto &item : fields.items())
        json[item.key()] = item.value();
    return json;
}

// Tests set the data first, then call open(), because the page asks for its printers while it
// opens.
class PrinterScreenTest : public testing::Test
{
protected:
    PrinterScreenTest()
    {
        // A handler instead of a fixed reply, so that a new printersReply takes effect on the next
        // request.
        server().route("GET", QStringLiteral("/printers"), [this](const RecordedRequest &) { return printersReply; });
        server().route("GET", QStringLiteral("/printers/active"),
                       ScriptedReply::json(200, R"({"activePrinters":[],"totalPrintersCount":0})"));
        server().route("GET", QStringLiteral("/tasks/v2/counts"), ScriptedReply::json(200, "{}"));
        // Only a query that ends in status=printing gets printingTasks; the other lanes come back
        // empty.
        server().route("GET", QStringLiteral("/tasks/v2/cached"), [this](const RecordedRequest &request) {
            return request.query.endsWith(QStringLiteral("status=printing")) ? ScriptedReply::json(200, bodyOf({{"tasks", printingTasks}}))
                                                                             : ScriptedReply::json(200, R"({"tasks":[]})");
        });
    }

    FakeServer &server() { return fixture.transport.server; }

    void setPrinters(const tk::Json &printers) { printersReply = ScriptedReply::json(200, bodyOf(printers)); }

    // The printing lane of the default cache, loaded before the page opens.
    void cachePrintingTasks(tk::Json tasks)
    {
        // Stored before the load starts, because the lane's handler reads it while the request is
        // served.
        printingTasks = std::move(tasks);
        waitForTask(fixture.container.notifier(taskCacheProvider(TaskFilter{})).loadPage(0, TaskStatus::printing));
    }

    void pushTask(const tk::Json &task)
    {
        const tk::Json payload{{"type", "updated"}, {"taskId", task["id"]}, {"task", task}, {"changes", tk::Json::object()},
                               {"timestamp", "2026-03-01T09:00:00Z"}};
        emit feed->taskChanges(TaskChangeEvent::fromJson(payload));
    }

    // Opens the workspace by its route and waits for its first load to end.
    DesktopPrinterManagementScreen *open(QSize size = {1280, 720})
    {
        fixture.window.resize(size);
        (void)fixture.navigator->pushNamed(routes::kDesktopProductionManage);
        // The cast gives null when the route built another page, so callers assert the result
        // before they use it.
        auto *page = qobject_cast<DesktopPrinterManagementScreen *>(fixture.navigator->currentPage());
        if (!page)
            return nullptr;
        EXPECT_TRUE(oz::test::waitUntil([page] { return page->face() != BoardFace::skeleton; }, 5000));
        return page;
    }

    [[nodiscard]] int requestsTo(const QByteArray &method, const QString &path) const
    {
        int count = 0;
        for (const RecordedRequest &request : fixture.transport.server.requests())
            count += request.method == method && request.path == path ? 1 : 0;
        return count;
    }

    // Declared before the fixture, whose initializer hands this same pointer to the container;
    // members are initialized in the order of their declaration.
    std::shared_ptr<TaskEventFeed> feed = std::make_shared<TaskEventFeed>();
    ScreenFlowFixture fixture{{taskEventFeedProvider.overrideWithValue(feed)}};
    ScriptedReply printersReply = ScriptedReply::json(200, "[]");
    tk::Json printingTasks = tk::Json::array();
};

} // namespace oz::test
