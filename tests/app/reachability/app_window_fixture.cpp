/*
 * Runs the real root window against scripted replies and drives it with synthetic mouse clicks.
 * The constructor puts the replies, provider overrides and page factory in place first. A test
 * then calls signIn and open, or open alone when it starts signed out, and goes on with the click
 * helpers. These wait for the menu to settle before they return, so the next click or key meets a
 * closed menu and an active window.
 */
#include "components/toast/toast_manager.h"
#include "tests/app/reachability/app_window_fixture.h"

#include "core/app_routes/app_routes.h"
#include "core/models/current_user.h"
#include "notifiers/task_event_feed.h"
#include "providers/realtime_client_providers.h"
#include "providers/task_provider.h"
#include "screens/shell/admin_desktop_dashboard_screen.h"
#include "screens/shell/workspace_switcher.h"
#include "tests/app/core/testing/task_json.h"
#include "tests/support/wait_for.h"

#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

namespace oz::test {
namespace {

QCoro::Task<QString> noToken()
{
    co_return QString();
}

tk::Json projectJson(const std::string &id, const std::string &name)
{
    return {{"id", id},           {"name", name},  {"status", "Pending"},      {"priority", 0},
            {"color", "#2563EB"}, {"createdAt", "2026-02-01T09:00:00Z"}, {"dateStarted", "2026-02-01T09:00:00Z"},
            {"tasksCount", 0}};
}

// These overrides are passed to the container's constructor, so they are in place before a page
// can read either provider.
std::vector<tk::Override> unconnectedRealtime()
{
    const auto unconnected = QStringLiteral("http://127.0.0.1:9");
    return {taskEventFeedProvider.overrideWithValue(std::make_shared<TaskEventFeed>()),
            messageWebSocketClientProvider.overrideWithValue(std::make_shared<MessageWebSocketClient>(unconnected, &noToken))};
}

} // namespace

AppWindowFixture::AppWindowFixture() : container(unconnectedRealtime())
{
    CurrentUser::clear();
    FakeServer &server = transport.server;
    server.route("GET", QStringLiteral("/companies"), ScriptedReply::json(200, "[]"));
    // Tests depend on this pair: they wait for two projects to be listed, and select them by the
    // ids p1 and p2.
    server.route("GET", QStringLiteral("/projects"),
                 ScriptedReply::json(200, bodyOf(tk::Json::array({projectJson("p1", "Shop front windows for the high street branch"),
                                                                  projectJson("p2", "Fleet wraps")}))));
    server.route("GET", QStringLiteral("/organizations/members"),
                 ScriptedReply::json(200, R"({"members":[{"id":"m1","name":"Ada","role":"admin","createdAt":"2024-03-01T08:00:00.000Z"}]})"));
    server.route("GET", QStringLiteral("/tasks/v2/counts"), ScriptedReply::json(200, "{}"));
    server.route("GET", QStringLiteral("/tasks/v2/cached"), ScriptedReply::json(200, tasksReply(1, 0)));
    server.route("GET", QStringLiteral("/printers"), ScriptedReply::json(200, "[]"));
    server.route("GET", QStringLiteral("/materials"), ScriptedReply::json(200, "[]"));
    App::setPageFactory(&AppRoutes::onGenerateRoute);
}

// The window goes first, while the container it was built on and the page factory still exist. The
// factory, the toast and the current user are process-wide and would otherwise carry over into the
// next test.
AppWindowFixture::~AppWindowFixture()
{
    app.reset();
    App::setPageFactory({});
    ToastManager::instance().dismiss();
    CurrentUser::clear();
}

// With a start route, the predicate answers false for every route below, so none is kept and the
// start page is alone on the stack at depth 1. Tests count pushed pages from there.
void AppWindowFixture::open(const std::optional<QString> &start)
{
    app = std::make_unique<App>(container);
    if (start)
        app->navigator().pushNamedAndRemoveUntil(*start, [](const QString &) { return false; });
    app->resize(1280, 720);
    app->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(app.get()));
}

void AppWindowFixture::signIn(const QString &role)
{
    transport.storeToken(QStringLiteral("token-1"));
    CurrentUser::set(User(std::nullopt, QStringLiteral("ada@print.example"), QStringLiteral("Ada Lovelace"), role,
                          QStringLiteral("u1"), QStringLiteral("org1")));
}

QAction *AppWindowFixture::goEntry(const QString &label) const
{
    for (QAction *action : menuBar().goMenu()->actions())
        if (action->text() == label)
            return action;
    return nullptr;
}

bool AppWindowFixture::clickGo(const QString &label) const
{
    GoMenuBar &bar = menuBar();
    QMenu *go = bar.goMenu();
    if (!bar.isVisible())
        return false;
    QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.actionGeometry(go->menuAction()).center());
    if (!oz::test::waitUntil([go] { return go->isVisible(); }))
        return false;
    QAction *entry = goEntry(label);
    // Decided before the click and returned at the end, so whatever the click changes in the menu
    // or the page can't alter the answer. A greyed or absent entry still needs the menu closed,
    // hence the hide in the other branch.
    const bool offered = entry && entry->isEnabled();
    if (offered)
        QTest::mouseClick(go, Qt::LeftButton, {}, go->actionGeometry(entry).center());
    else
        go->hide();
    if (!oz::test::waitUntil([go] { return !go->isVisible(); }))
        return false;
    // The offscreen platform leaves the closed menu the active window; a desktop's window
    // manager gives the activation back to the window, where the menu's keys work.
    app->activateWindow();
    return QTest::qWaitForWindowActive(app.get()) && offered;
}

void AppWindowFixture::clickBack() const
{
    QWidget *page = navigator().currentPage();
    QTest::mouseClick(page, Qt::BackButton, {}, page->rect().center());
}

// Inside the shell, the workspace's view gives the name, except on the overview or when there is
// no view, where the shell's own name is used. With the planning view open this is
// "desktopProjectOverviewScreen"; on the overview it is "adminDesktopShell".
QString AppWindowFixture::shownName() const
{
    QWidget *page = navigator().currentPage();
    if (auto *shell = qobject_cast<AdminDesktopDashboardScreen *>(page))
        if (QWidget *view = shell->workspace()->currentScreen(); view && shell->state().currentView != AdminView::overview)
            return view->objectName();
    return page ? page->objectName() : QString();
}

bool AppWindowFixture::waitForShown(const QString &objectName) const
{
    return oz::test::waitUntil([&] { return shownName() == objectName; });
}

} // namespace oz::test
