/*
 * Seeds the loopback server with list replies, then pushes the page and waits for its opening
 * loads. Printers and materials are serialised on each request, so a test can change those arrays
 * at any time. Tasks are serialised once by answerTasks(), which has to be called again after the
 * array changes. Tests fill the arrays first, then call open() and inspect page.
 */
#pragma once
// The production dashboard on the root navigator over a loopback server that answers the
// project, printer, material, task and today's-schedule lists as the test sets them, at
// 15 March 2025, noon.
#include "screens/production_dashboard/production_dashboard_screen.h"
#include "tests/app/core/testing/material_json.h"
#include "tests/app/core/testing/printer_json.h"
#include "tests/app/core/testing/scripted_routes.h"
#include "tests/app/core/testing/task_json.h"
#include "tests/app/screens/testing/screen_flow_fixture.h"
#include "tests/support/wait_for.h"

#include <toolkit/async/fake_clock.h>

#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace oz::test {

class ProductionDashboardTest : public testing::Test
{
protected:
    ProductionDashboardTest()
    {
        server().route("GET", QStringLiteral("/projects"), [](const RecordedRequest &) { return ScriptedReply::json(200, "[]"); });
        server().route("GET", QStringLiteral("/printers"), [this](const RecordedRequest &) { return ScriptedReply::json(200, bodyOf(printers)); });
        server().route("GET", QStringLiteral("/material/materials"),
                       [this](const RecordedRequest &) { return ScriptedReply::json(200, bodyOf(materials)); });
        server().route("GET", QStringLiteral("/tasks/production/today"),
                       [](const RecordedRequest &) { return ScriptedReply::json(200, R"({"tasks":[]})"); });
        answerTasks();
    }

    FakeServer &server() { return fixture.transport.server; }

    // The reply text is fixed here from the current array. A later change to tasks reaches the
    // server only through another call.
    void answerTasks() { routes.set("GET", QStringLiteral("/tasks"), ScriptedReply::json(200, bodyOf(tasks))); }

    // Opens the page and waits until its opening loads are over.
    ProductionDashboardScreen *open()
    {
        fixture.window.resize(1280, 720);
        fixture.window.show();
        // A page beneath, so that the dashboard can be closed.
        if (fixture.navigator->depth() == 0)
            (void)fixture.navigator->push(new QWidget, QStringLiteral("/"));
        page = new ProductionDashboardScreen(fixture.container.ref());
        (void)fixture.navigator->push(page, QStringLiteral("/production"));
        // Both conditions matter: a page that has not begun loading could also report that it is
        // not loading. /tasks is awaited rather than today's schedule because a failed task load
        // ends the sequence there.
        EXPECT_TRUE(oz::test::waitUntil([this] { return asked(QStringLiteral("/tasks")) && !page->isLoading(); }, 5000));
        QCoreApplication::processEvents();
        return page;
    }

    [[nodiscard]] int timesAsked(const QString &path) const
    {
        // Counts by exact path across all methods, from the server's first recorded request.
        return int(std::ranges::count(fixture.transport.server.requests(), path, &RecordedRequest::path));
    }
    [[nodiscard]] bool asked(const QString &path) const { return timesAsked(path) > 0; }

    tk::FakeClock clock{QDateTime(QDate(2025, 3, 15), QTime(12, 0))};
    ScreenFlowFixture fixture;
    // Built from server(), which reaches into fixture, so it has to stay declared after fixture.
    ScriptedRoutes routes{server()};
    tk::Json tasks = tk::Json::array();
    tk::Json printers = tk::Json::array();
    tk::Json materials = tk::Json::array();
    ProductionDashboardScreen *page = nullptr;
};

} // namespace oz::test
