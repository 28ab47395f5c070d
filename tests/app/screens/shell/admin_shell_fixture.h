/*
 * Sets up a signed-in admin shell on a ScreenFlowFixture, so a test needs little more than open()
 * and the shell it returns. The constructor registers the routes, stores the token and signs in; a
 * test may then change a reply, the theme or the window size before it opens the shell. The
 * projects, counts and lane replies are members read at request time, so a later change affects
 * later requests. The brightness flag and the current user are shared by the whole process, and
 * the destructor returns the brightness to light.
 */
#pragma once
// The admin shell over a loopback server: projects, members, counts and lanes served, a
// token stored, an administrator signed in, the realtime clients left unconnected, and ways
// to open "/home", resize the window, switch the theme and read the error reports.
#include "components/screen_placeholder.h"
#include "components/skeletons/overview_skeleton.h"
#include "core/api/credentials.h"
#include "core/api/local_http.h"
#include "core/args/route_names.h"
#include "core/models/current_user.h"
#include "core/theme/app_theme.h"
#include "notifiers/task_event_feed.h"
#include "providers/accounting_session_lookup.h"
#include "providers/message_provider.h"
#include "providers/project_provider.h"
#include "providers/realtime_client_providers.h"
#include "providers/task_cache_provider.h"
#include "providers/task_provider.h"
#include "screens/people/clients_page.h"
#include "screens/people/employee_management_screen.h"
#include "screens/people/receptionist_dashboard.h"
#include "screens/people/manage_members_page.h"
#include "screens/reports/desktop_reports_screen.h"
#include "screens/shell/accounting_module_opener.h"
#include "screens/shell/admin_desktop_dashboard_screen.h"
#include "screens/shell/admin_top_bar.h"
#include "screens/shell/inbox/inbox_view.h"
#include "screens/shell/overview/overview_page.h"
#include "screens/shell/selected_task_view.h"
#include "screens/shell/sidebar/admin_sidebar.h"
#include "screens/shell/task_side_panel.h"
#include "screens/shell/workspace_switcher.h"
#include "screens/settings/settings_page.h"
#include "tests/app/screens/testing/screen_flow_fixture.h"

#include "tests/app/core/testing/task_json.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <toolkit/channels/method_channel.h>
#include <toolkit/channels/platform_exception.h>

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace oz::test {

inline const QString kCountsPath = QStringLiteral("/tasks/v2/counts");
inline const QString kLanePath = QStringLiteral("/tasks/v2/cached");

// Makes a project as the server would send it. Its tasksCount is 0 throughout; the two tasks that
// tests expect for p1 match the counts reply instead.
inline tk::Json projectJson(const std::string &id, const std::string &name)
{
    return {{"id", id},           {"name", name},  {"status", "Pending"},      {"priority", 0},
            {"color", "#2563EB"}, {"createdAt", "2026-02-01T09:00:00Z"}, {"dateStarted", "2026-02-01T09:00:00Z"},
            {"tasksCount", 0}};
}

// Token source for the message client. It is a coroutine because the client is given an
// asynchronous callback, and it completes at once without touching the store or the server.
inline QCoro::Task<QString> noToken()
{
    co_return QString();
}

// Records the key presses that reach the window, past the shell.
struct KeyWitness : QObject {
    // Goes up on every Escape press that arrives, auto-repeated ones included.
    int escapes = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape)
            ++escapes;
        // Returning false lets the event travel on, so watching does not change what the window
        // does with the key.
        return false;
    }
};

// Kept outside the fixture because the brightness callback reads it: the callback captures
// nothing, so it refers to nothing that dies with a test.
inline bool g_shellPlatformDark = false;

// How often each part of the shell rendered, and how many workspace screens were built.
struct Renders {
    // The defaulted comparison goes over all five counts, so a test can compare a whole set at
    // once. GoogleTest uses PrintTo to write both sets out when they differ.
    int sidebar, topBar, workspace, screens, panel;
    friend bool operator==(const Renders &, const Renders &) = default;
    friend void PrintTo(const Renders &r, std::ostream *out)
    {
        *out << "{sidebar " << r.sidebar << ", top bar " << r.topBar << ", workspace " << r.workspace << ", screens "
             << r.screens << ", panel " << r.panel << "}";
    }
};

class AdminShellTest : public testing::Test
{
protected:
    // `taskFeed` is what the task holders hear: by default a feed of no client, on which a test
    // emits; a test of the real realtime client hands one over it.
    explicit AdminShellTest(std::shared_ptr<TaskEventFeed> taskFeed = std::make_shared<TaskEventFeed>()) : feed(std::move(taskFeed))
    {
        // The route looks up projectsReply at each request, which is how a derived fixture can
        // serve thousands of projects by assigning the member before open(). The members reply
        // below is fixed by contrast.
        server().route("GET", QStringLiteral("/projects"), [this](const RecordedRequest &) { return projectsReply; });
        server().route("GET", QStringLiteral("/organizations/members"),
                       ScriptedReply::json(200, R"({"members":[{"id":"m1","name":"Ada","role":"admin","createdAt":"2024-03-01T08:00:00.000Z"}]})"));
        server().route("GET", kCountsPath, [this](const RecordedRequest &) { return countsReply; });
        server().route("GET", kLanePath, [this](const RecordedRequest &) { return laneReply; });
        // Token and user are in place before the test body runs, so open() starts as a signed-in
        // administrator.
        fixture.transport.storeToken(QStringLiteral("token-1"));
        signIn("admin");
    }
    ~AdminShellTest() override
    {
        // The brightness outlives the test object, so a test that ended dark would hand its look
        // to the next one in the same process.
        if (g_shellPlatformDark)
            setPlatformDark(false);
    }

    FakeServer &server() { return fixture.transport.server; }

    // The sign-in token in the store and in the transport's copy of it, as a sign-in or a
    // sign-out leaves them.
    void setStoredToken(bool present)
    {
        const QString token = QStringLiteral("token-1");
        if (present)
            fixture.transport.storeToken(token);
        else
            waitForTask(fixture.transport.store->remove(LocalHttp::kTokenKey));
        // The transport's copy may not exist, and then the store alone is changed. Where it does
        // exist both must agree, or a request could still carry a token the store has dropped.
        if (const std::shared_ptr<Credentials> copy = LocalHttp::credentials())
            waitForTask(present ? copy->write(LocalHttp::kTokenKey, token) : copy->remove(LocalHttp::kTokenKey));
    }

    // Replaces the current user for the whole process. Passing no organization id signs in a user
    // without an organization.
    static void signIn(const char *role, std::optional<QString> organizationId = QStringLiteral("org1"))
    {
        CurrentUser::set(User(std::nullopt, QStringLiteral("ada@print.example"), QStringLiteral("Ada Lovelace"),
                              QString::fromLatin1(role), QStringLiteral("u1"), std::move(organizationId)));
    }

    static void setPlatformDark(bool dark)
    {
        // The flag is set before the refresh, because the callback reads it when asked; the events
        // run last, so widgets have handled the change when this returns.
        g_shellPlatformDark = dark;
        AppTheme::setPlatformBrightness([] { return g_shellPlatformDark; });
        AppTheme::refresh();
        QCoreApplication::processEvents();
    }

    // Opens "/home" and waits for the start-up loads.
    AdminDesktopDashboardScreen *open(bool waitForLoads = true)
    {
        // The predicate refuses every earlier route, so the home page ends up alone on the
        // navigator and calling open() again starts from a clean stack.
        fixture.navigator->pushNamedAndRemoveUntil(routes::kHome, [](const QString &) { return false; });
        auto *shell = qobject_cast<AdminDesktopDashboardScreen *>(fixture.navigator->currentPage());
        // An expectation and not an assertion, since GoogleTest's fatal assertions cannot be used
        // in a function that returns a value. Callers check the pointer themselves. A load that
        // takes over five seconds fails the test but still returns the shell.
        EXPECT_TRUE(shell) << "home of an admin or designer";
        if (shell && waitForLoads) {
            EXPECT_TRUE(oz::test::waitUntil([shell] { return !shell->state().loading; }, 5000));
            QCoreApplication::processEvents(); // the watched lists' renders, queued in the same turn
        }
        return shell;
    }

    void resizeWindow(int width, int height = 720)
    {
        fixture.window.resize(width, height);
        // Waits for the navigator to reach the size, as the pages are laid out in it and may get
        // there after the window. A failed assertion leaves this helper only; the calling test
        // goes on.
        ASSERT_TRUE(oz::test::waitUntil([&] { return fixture.navigator->width() == width && fixture.navigator->height() == height; }));
    }

    [[nodiscard]] int requestsTo(const QString &path) const
    {
        // Counts by path whatever the method, over the whole request log, so tests take a count
        // first and compare with it later.
        return int(std::ranges::count_if(fixture.transport.server.requests(), [&path](const RecordedRequest &r) { return r.path == path; }));
    }

    // The error reports that reached the server, by message.
    [[nodiscard]] QStringList reports() const
    {
        QStringList messages;
        // Reports are told apart from other traffic as POST requests to the root path. One without
        // a message adds an empty string, so the list still has an entry for it.
        for (const RecordedRequest &request : fixture.transport.server.requests())
            if (request.method == "POST" && request.path == "/")
                messages.append(QString::fromStdString(tk::Json::parse(request.body.toStdString()).value("message", "")));
        return messages;
    }

    static QString titleOf(const QWidget *screen)
    {
        // Screens known by type get a fixed name; others are named by their label called title. A
        // null screen fails every cast and ends as an empty string, as does a screen without such
        // a label.
        if (qobject_cast<const OverviewPage *>(screen))
            return QStringLiteral("Overview");
        if (qobject_cast<const InboxView *>(screen))
            return QStringLiteral("Inbox");
        if (dynamic_cast<const settings::SettingsPage *>(screen))
            return QStringLiteral("Settings");
        if (qobject_cast<const people::ManageMembersPage *>(screen))
            return QStringLiteral("Team");
        if (qobject_cast<const people::ClientsPage *>(screen))
            return QStringLiteral("Clients");
        if (qobject_cast<const people::EmployeeManagementScreen *>(screen))
            return QStringLiteral("Employees");
        if (qobject_cast<const people::ReceptionistDashboard *>(screen))
            return QStringLiteral("Attendance");
        if (qobject_cast<const DesktopReportsScreen *>(screen))
            return QStringLiteral("Reports");
        const auto *title = screen ? screen->findChild<QLabel *>(QStringLiteral("title")) : nullptr;
        return title ? title->text() : QString();
    }

    // Declared before the fixture, whose initializer hands this same feed to the provider; members
    // are initialized in order of declaration, so moving it below would pass on a feed not yet
    // constructed.
    std::shared_ptr<TaskEventFeed> feed;
    ScreenFlowFixture fixture{{taskEventFeedProvider.overrideWithValue(feed),
                               messageWebSocketClientProvider.overrideWithValue(
                                   std::make_shared<MessageWebSocketClient>(QStringLiteral("http://127.0.0.1:9"), &noToken))}};
    ScriptedReply projectsReply =
        ScriptedReply::json(200, bodyOf(tk::Json::array({projectJson("p1", "Shop front"), projectJson("p2", "Fleet wraps")})));
    ScriptedReply laneReply = ScriptedReply::json(200, tasksReply(1, 3));
    // Two pending tasks for p1 and none listed for p2. The phone tests rely on this for both the
    // header reading Initialized 2 and the empty list of p2.
    ScriptedReply countsReply = ScriptedReply::json(200, R"({"pending":{"p1":2}})");
};

} // namespace oz::test
