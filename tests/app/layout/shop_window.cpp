/*
 * Puts the real App in front of a scripted loopback server, so that layout checks meet a
 * believable shop without a backend. The JSON builders share ids and name tables, which keeps
 * projects, members, tasks and counts in agreement. The constructor scripts the server and
 * installs process-wide hooks before an App exists, open() signs in and builds the window, show()
 * sizes it and waits until it is quiet, and the destructor takes the shared state back. show()
 * uses the app without a check, so open() must come first. The look is one flag for the whole
 * process, so two windows alive together would share it.
 */
#include "tests/app/layout/shop_window.h"

#include "components/toast/toast_manager.h"
#include "core/app_routes/app_routes.h"
#include "core/models/current_user.h"
#include "core/theme/app_theme.h"
#include "go_menu_bar.h"
#include "notifiers/task_event_feed.h"
#include "providers/realtime_client_providers.h"
#include "providers/task_provider.h"
#include "tests/app/core/testing/material_json.h"
#include "tests/app/core/testing/printer_json.h"
#include "tests/app/core/testing/task_json.h"
#include "tests/support/wait_for.h"

#include <toolkit/navigation/navigator.h>

#include <QCoreApplication>
#include <QTest>
#include <QUrlQuery>

#include <array>

namespace oz::test {
namespace {

// The brightness callback captures nothing and reads this flag, so it stays valid after the window
// that installed it is gone.
bool g_dark = false;

QCoro::Task<QString> noToken()
{
    co_return QString();
}

// These reach the container as it is constructed, so pages that ask for the realtime providers get
// these two objects. Nothing here connects the message client; its URL only lets it be built.
std::vector<tk::Override> unconnectedRealtime()
{
    const auto unconnected = QStringLiteral("http://127.0.0.1:9");
    return {taskEventFeedProvider.overrideWithValue(std::make_shared<TaskEventFeed>()),
            messageWebSocketClientProvider.overrideWithValue(std::make_shared<MessageWebSocketClient>(unconnected, &noToken))};
}

// Names as a shop writes them: the short ones of everyday work and the long ones of a big order.
constexpr std::array kProjectNames = {"Spring Campaign", "Shop front windows for the high street branch",
                                      "Fleet wraps for Northern Logistics (24 vans)", "Trade fair stand, hall 4",
                                      "Menu boards", "Hoarding graphics for the riverside development"};
// Members get ids m1 to m6 from their place here, and tasks are assigned to m1 to m4. With fewer
// than four names, some assignees would point at no member.
constexpr std::array kMemberNames = {"Ada Lovelace", "Bartholomew Fitzgerald-Montgomery", "Chen Wei",
                                     "Dolores Esperanza Villanueva", "Emeka Okonkwo", "Friederike Schwarzenegger"};
// Five billing states against six stages, so the pairs shift from one round to the next: task 1 is
// pending and "pending", task 7 is pending again but "quoteGiven".
constexpr std::array kBilling = {"pending", "quoteGiven", "invoiced", "cancelled", "foc"};
// As many stages as project names, so stage and project advance together: both pending tasks
// belong to p1, both designing ones to p2. A change to either length spreads the tasks
// differently.
constexpr std::array kStatuses = {"pending", "designing", "waitingApproval", "clientApproved", "printing", "delivered"};

// `index` counts from 0 and ids from 1. Names wrap after six, so p7 repeats the name of p1 under
// its own id.
tk::Json projectJson(int index)
{
    const std::string id = "p" + std::to_string(index + 1);
    return {{"id", id},
            {"name", kProjectNames[index % kProjectNames.size()]},
            {"description", "Everything the client ordered for the season, printed, finished and fitted on site"},
            {"status", "Pending"},
            {"priority", index % 3},
            {"color", "#2563EB"},
            {"createdAt", "2026-02-01T09:00:00Z"},
            {"dateStarted", "2026-02-01T09:00:00Z"},
            {"dueDate", "2026-12-24T17:00:00Z"},
            {"tasksCount", 7},
            {"tasksCompletedCount", 2}};
}

tk::Json membersJson()
{
    tk::Json members = tk::Json::array();
    for (std::size_t index = 0; index < kMemberNames.size(); ++index)
        members.push_back({{"id", "m" + std::to_string(index + 1)},
                           {"name", kMemberNames[index]},
                           {"email", "member" + std::to_string(index + 1) + "@northern-signs-and-print.example"},
                           {"role", index == 0 ? "admin" : index % 2 ? "design" : "production"},
                           {"createdAt", "2024-03-01T08:00:00.000Z"}});
    return {{"members", members}};
}

// The shop's tasks, or those of one stage and project as a lane asks them.
tk::Json tasksJson(const QString &query = {})
{
    // An empty query has no items, so neither filter below applies and the twelve tasks all come
    // back.
    const QUrlQuery asked(query);
    tk::Json tasks = tk::Json::array();
    for (int id = 1; id <= 12; ++id) {
        const std::size_t index = std::size_t(id - 1);
        const std::string status = kStatuses[index % kStatuses.size()];
        const std::string project = "p" + std::to_string(index % kProjectNames.size() + 1);
        // A filter counts only if the query names it, and both must match. Status designing with
        // project p2 gives tasks 2 and 8; designing with p1 gives an empty list, still wrapped in
        // "tasks".
        if ((asked.hasQueryItem(QStringLiteral("status")) && asked.queryItemValue(QStringLiteral("status")).toStdString() != status)
            || (asked.hasQueryItem(QStringLiteral("projectId")) && asked.queryItemValue(QStringLiteral("projectId")).toStdString() != project))
            continue;
        tasks.push_back(withFields(taskJson(id, status, project),
                                   {{"name", id % 2 ? "Window vinyl, frosted band with cut lettering (ground floor)"
                                                    : "Roll-up banner"},
                                    {"billingStatus", kBilling[index % kBilling.size()]},
                                    {"priority", int(index % 3) + 1},
                                    {"dueDate", "2026-12-18T17:00:00Z"},
                                    {"assignees", tk::Json::array({{{"id", "m1"}}, {{"id", "m2"}}, {{"id", "m3"}}, {{"id", "m4"}}})}}));
    }
    return {{"tasks", tasks}};
}

// How many tasks of each stage each project holds, as the counts reply gives them.
tk::Json countsJson()
{
    // Counted from the same tasks the lists serve, so the two replies cannot disagree. The result
    // has the shape {"pending": {"p1": 2}, "designing": {"p2": 2}, ...}.
    tk::Json counts = tk::Json::object();
    // Held in a named variable because the loop walks a reference into it; looping over
    // tasksJson()["tasks"] directly would read a destroyed temporary.
    const tk::Json all = tasksJson();
    for (const tk::Json &task : all["tasks"]) {
        tk::Json &stage = counts[task["status"].get<std::string>()];
        const std::string project = task["project"]["id"].get<std::string>();
        // The right side is evaluated before the left, so contains() is asked before
        // stage[project] creates the entry. The first task of a pair gives 0 + 1, the second 1 +
        // 1.
        stage[project] = (stage.contains(project) ? stage[project].get<int>() : 0) + 1;
    }
    return counts;
}

tk::Json printersJson()
{
    tk::Json printers = tk::Json::array();
    for (const char *id : {"hp-latex-800w-hall-a", "roland", "mimaki-jv330-160"})
        printers.push_back(printerJson(id, "active", 1));
    return printers;
}

// Fixed replies are built once here. Twelve projects are served but tasks refer only to p1 to p6,
// so p7 to p12 show up with no tasks.
void serveShop(FakeServer &server)
{
    tk::Json projects = tk::Json::array();
    for (int index = 0; index < 12; ++index)
        projects.push_back(projectJson(index));
    server.route("GET", QStringLiteral("/companies"), ScriptedReply::json(200, "[]"));
    server.route("GET", QStringLiteral("/projects"), ScriptedReply::json(200, bodyOf(projects)));
    server.route("GET", QStringLiteral("/organizations/members"), ScriptedReply::json(200, bodyOf(membersJson())));
    server.route("GET", QStringLiteral("/tasks/v2/counts"), ScriptedReply::json(200, bodyOf(countsJson())));
    // Answered by a function, since the reply depends on each request's query.
    server.route("GET", QStringLiteral("/tasks/v2/cached"),
                 [](const RecordedRequest &request) { return ScriptedReply::json(200, bodyOf(tasksJson(request.query))); });
    // A task as its panel fetches it.
    const tk::Json tasks = tasksJson();
    // One route for each id from 1 to 12, with the same task the lists hold, so a panel agrees
    // with the row it was opened from.
    for (const tk::Json &task : tasks["tasks"])
        server.route("GET", QStringLiteral("/tasks/%1").arg(task["id"].get<int>()), ScriptedReply::json(200, bodyOf(task)));
    server.route("GET", QStringLiteral("/printers"), ScriptedReply::json(200, bodyOf(printersJson())));
    server.route("GET", QStringLiteral("/materials"), ScriptedReply::json(200, materialListReply(6)));
}

} // namespace

// Signs out whoever an earlier test left behind, and has the server's answers ready before open()
// builds an App that may ask for them.
ShopWindow::ShopWindow() : container(unconnectedRealtime())
{
    CurrentUser::clear();
    serveShop(transport.server);
    App::setPageFactory(&AppRoutes::onGenerateRoute);
    g_dark = false;
    AppTheme::setPlatformBrightness([] { return g_dark; });
}

ShopWindow::~ShopWindow()
{
    // The window goes while the container, the server and the page factory it was built on are
    // still there. Only then are the shared hooks and the toast singleton, which outlive it, put
    // back.
    app.reset();
    App::setPageFactory({});
    ToastManager::instance().dismiss();
    CurrentUser::clear();
    // Set before the refresh, as in show(), so that the theme is refreshed with the light look in
    // place.
    g_dark = false;
    AppTheme::refresh();
}

void ShopWindow::open(const QString &role, const QString &route, const std::any &argument)
{
    // Token and user are set before the App is built, so it starts out signed in. An empty role
    // skips this but clears nothing, so the window is nobody's only if no earlier open() signed
    // in.
    if (!role.isEmpty()) {
        transport.storeToken(QStringLiteral("token-1"));
        CurrentUser::set(User(std::nullopt, QStringLiteral("ada@northern-signs-and-print.example"),
                              QStringLiteral("Ada Lovelace-Montgomery"), role, QStringLiteral("u1"), QStringLiteral("org1")));
    }
    app = std::make_unique<App>(container);
    // The predicate accepts no route, so no earlier page is kept beneath the one opened.
    static_cast<void>(app->navigator().pushNamedAndRemoveUntil(route, [](const QString &) { return false; }, argument));
    // 1280 is also the initial m_askedWidth, so askedWidth() is right even before show() is
    // called.
    app->resize(1280, windowHeight());
    app->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(app.get()));
}

int ShopWindow::windowHeight() const
{
    // As the window manager sizes the program's window: the pages' size and the bars shown.
    const QWidget *bar = app ? app->menuBar() : nullptr;
    // isHidden() rather than isVisible(), because open() asks before the window is shown, when a
    // child bar is not yet visible though it will be. A bar with a height hint of 24 gives 744; no
    // app, no bar or a hidden bar gives 720.
    return 720 + (bar && !bar->isHidden() ? bar->sizeHint().height() : 0);
}

void ShopWindow::show(int width, bool dark)
{
    if (dark != g_dark) {
        g_dark = dark;
        AppTheme::refresh();
    }
    // Kept apart from the widget's own width, which a page's minimum can hold above it; the layout
    // check compares the two.
    m_askedWidth = width;
    app->resize(width, windowHeight());
    // Settled once a round of painting and of the event loop brings no new request: the loopback
    // server answers at once, so what a page asks for on showing has come back by then.
    for (int round = 0; round < 6; ++round) {
        // Read before the paint, so that requests started by painting count as new in this round.
        const int asked = transport.server.requestCount();
        // Painted lists ask for the pages of the rows they paint: a paint starts those loads.
        static_cast<void>(app->grab());
        EXPECT_TRUE(runUntilIdle());
        EXPECT_TRUE(waitForAnimationsToEnd(*app));
        // The first round can't end the loop, so there are at least two. If round 0 takes the
        // count from 9 to 12 and round 1 leaves it at 12, the loop stops. After six rounds it ends
        // anyway, without reporting a failure.
        if (round > 0 && transport.server.requestCount() == asked)
            break;
    }
}

} // namespace oz::test
