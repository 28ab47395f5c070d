#pragma once
// The delivery dashboard on the root navigator over a loopback server that answers the task and
// project lists as the test sets them, on 15 March 2025 at 10:00, with Ada (delivery) signed in.
#include "components/haptics.h"
#include "core/args/route_names.h"
#include "providers/session_provider.h"
#include "screens/delivery_dashboard/delivery_card_states.h"
#include "screens/delivery_dashboard/delivery_dashboard_screen.h"
#include "screens/delivery_dashboard/delivery_deliver_sheet.h"
#include "tests/app/core/testing/scripted_routes.h"
#include "tests/app/core/testing/task_json.h"
#include "tests/app/screens/testing/screen_flow_fixture.h"
#include "tests/support/wait_for.h"

#include <toolkit/async/fake_clock.h>

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace oz::test {

// A task as the server sends it; the priority is named, and goes on the wire as its 1-based number.
inline tk::Json deliveryJobJson(int id, const std::string &status, const std::string &priority = "normal",
                                std::optional<std::string> due = std::nullopt)
{
    const int number = priority == "urgent" ? 3 : priority == "high" ? 2 : 1;
    tk::Json json = withFields(taskJson(id, status), {{"priority", number}, {"name", "Job " + std::to_string(id)}});
    if (due)
        json["dueDate"] = *due;
    return json;
}

inline tk::Json deliveryProjectJson(const std::string &id, const std::string &name, const std::string &color)
{
    return {{"id", id}, {"name", name}, {"status", "inProgress"}, {"priority", 0}, {"color", color}, {"createdAt", "2025-02-01T09:00:00Z"},
            {"dateStarted", "2025-02-01T09:00:00Z"}, {"tasksCount", 0}, {"tasksCompletedCount", 0}, {"clients", tk::Json::array()},
            {"tasks", tk::Json::array()}};
}

class DeliveryDashboardTest : public testing::Test
{
protected:
    DeliveryDashboardTest()
    {
        answer();
        fixture.container.notifier(currentUserProvider)
            .signedIn(User(std::nullopt, QStringLiteral("ada@print.example"), QStringLiteral("Ada Lovelace"), QStringLiteral("delivery"),
                           QStringLiteral("u1"), QStringLiteral("org1")));
        Haptics::clearRecord();
    }

    FakeServer &server() { return fixture.transport.server; }

    void answer()
    {
        routes.set("GET", QStringLiteral("/tasks"), ScriptedReply::json(200, bodyOf(tasks)));
        routes.set("GET", QStringLiteral("/projects"), ScriptedReply::json(200, bodyOf(projects)));
    }

    // Puts the page on the navigator over a page beneath, without waiting for its loads.
    DeliveryDashboardScreen *show(QSize size = {390, 844})
    {
        fixture.window.resize(size);
        fixture.window.show();
        if (fixture.navigator->depth() == 0)
            (void)fixture.navigator->push(new QWidget, QStringLiteral("/"));
        page = new DeliveryDashboardScreen(fixture.container.ref());
        (void)fixture.navigator->push(page, routes::kDeliveryDashboard);
        return page;
    }

    // Opens the page, waits until its first load is over and lets every card enter.
    DeliveryDashboardScreen *open(QSize size = {390, 844})
    {
        show(size);
        EXPECT_TRUE(oz::test::waitUntil([this] { return !page->isLoading(); }, 5000));
        QCoreApplication::processEvents();
        settleEntrances();
        return page;
    }

    void settleEntrances()
    {
        clock.advance(std::chrono::seconds(3));
        for (const auto &job : tasks)
            EXPECT_TRUE(oz::test::waitUntil([&] { return page->queueCards().entrance(job["id"].get<int>()) >= 1; }, 3000));
    }

    [[nodiscard]] int timesAsked(const QByteArray &method, const QString &path) const
    {
        return int(std::ranges::count_if(fixture.transport.server.requests(),
                                         [&](const RecordedRequest &request) { return request.method == method && request.path == path; }));
    }

    tk::FakeClock clock{QDateTime(QDate(2025, 3, 15), QTime(10, 0))};
    ScreenFlowFixture fixture;
    ScriptedRoutes routes{server()};
    tk::Json tasks = tk::Json::array();
    tk::Json projects = tk::Json::array();
    // The newest deliver sheet on show over the page, or none.
    [[nodiscard]] DeliveryDeliverSheet *shownSheet() const
    {
        DeliveryDeliverSheet *shown = nullptr;
        for (DeliveryDeliverSheet *sheet : page->window()->findChildren<DeliveryDeliverSheet *>())
            if (sheet->isVisible())
                shown = sheet;
        return shown;
    }

    DeliveryDashboardScreen *page = nullptr;
};

} // namespace oz::test
