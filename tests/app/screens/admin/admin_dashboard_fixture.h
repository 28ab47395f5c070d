#pragma once
// The administrator dashboard on the root navigator over a loopback server that answers the
// task, project, printer and member lists as the test sets them, at 15 March 2025, noon.
#include "screens/admin/admin_dashboard_screen.h"
#include "tests/app/core/testing/printer_json.h"
#include "tests/app/core/testing/task_json.h"
#include "tests/app/screens/projects/project_fixtures.h"
#include "tests/app/screens/testing/screen_flow_fixture.h"
#include "tests/support/wait_for.h"

#include <toolkit/async/fake_clock.h>

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace oz::test {

class AdminDashboardTest : public testing::Test
{
protected:
    AdminDashboardTest()
    {
        server().route("GET", QStringLiteral("/tasks"), [this](const RecordedRequest &) { return ScriptedReply::json(200, bodyOf(tasks)); });
        server().route("GET", QStringLiteral("/projects"), [this](const RecordedRequest &) { return ScriptedReply::json(200, bodyOf(projects)); });
        server().route("GET", QStringLiteral("/printers"), [this](const RecordedRequest &) { return ScriptedReply::json(200, bodyOf(printers)); });
        server().route("GET", QStringLiteral("/organizations/members"),
                       [this](const RecordedRequest &) { return ScriptedReply::json(200, bodyOf({{"members", members}})); });
    }

    FakeServer &server() { return fixture.transport.server; }

    // Opens the page and waits until the lists it asked for have been answered.
    AdminDashboardScreen *open()
    {
        fixture.window.resize(1280, 720);
        fixture.window.show();
        page = new AdminDashboardScreen(fixture.container.ref());
        (void)fixture.navigator->push(page, QStringLiteral("/admin"));
        EXPECT_TRUE(oz::test::waitUntil([this] { return asked(QStringLiteral("/tasks")) && asked(QStringLiteral("/projects")) && asked(QStringLiteral("/printers")); }, 5000));
        QCoreApplication::processEvents();
        return page;
    }

    [[nodiscard]] bool asked(const QString &path) const
    {
        return std::ranges::any_of(fixture.transport.server.requests(), [&](const RecordedRequest &request) { return request.path == path; });
    }

    // The texts of the page's labels of that name, in layout order.
    [[nodiscard]] QStringList texts(const char *objectName) const
    {
        QStringList found;
        for (const QLabel *label : page->findChildren<QLabel *>(QLatin1String(objectName)))
            found << label->text();
        return found;
    }

    tk::FakeClock clock{QDateTime(QDate(2025, 3, 15), QTime(12, 0))};
    ScreenFlowFixture fixture;
    tk::Json tasks = tk::Json::array();
    tk::Json projects = tk::Json::array();
    tk::Json printers = tk::Json::array();
    tk::Json members = tk::Json::array();
    AdminDashboardScreen *page = nullptr;
};

} // namespace oz::test
