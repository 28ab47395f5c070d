/*
 * Runs the home of a member without a working role against a loopback server, from the two list
 * requests to the painted page. The fixture signs the member in and scripts /projects and /tasks,
 * and open() navigates there and waits for loading to end. The tests then read the sidebar rows
 * and the cards back as strings, so filter, counts and selection can be compared at once. Each
 * project's share of open work decides whether it is shown. The last test checks the same rules on
 * the plain functions, without a window.
 */
#include "screens/viewer/desktop_viewer_home_screen.h"

#include "components/screen_theme.h"
#include "core/args/route_names.h"
#include "core/models/current_user.h"
#include "core/theme/theme_tokens.h"
#include "screens/viewer/member_home_body.h"
#include "screens/viewer/member_home_projects.h"
#include "screens/viewer/member_sidebar.h"
#include "screens/viewer/viewer_project_card.h"
#include "screens/viewer/viewer_project_grid.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/app/core/testing/task_json.h"
#include "tests/app/screens/testing/screen_flow_fixture.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <toolkit/async/unhandled_error.h>

#include <QListView>
#include <QTest>

#include <gtest/gtest.h>

namespace oz::test {
namespace {

// tasksCount is 0 for each project, so the counts of 10 and 5 expected in the sidebar can come
// only from the task list.
tk::Json memberHomeProject(const std::string &id, const std::string &name, const std::string &colour)
{
    return {{"id", id},         {"name", name}, {"status", "Pending"}, {"priority", 0}, {"color", colour},
            {"createdAt", "2026-02-01T09:00:00Z"}, {"dateStarted", "2026-02-01T09:00:00Z"}, {"tasksCount", 0}};
}

// p1: nine done and one pending; p2: all done; p3: five open tasks where printing is dominant;
// p4: no tasks at all.
QByteArray memberHomeTasks()
{
    tk::Json tasks = tk::Json::array();
    // One counter runs through all the projects, so the 16 tasks have the ids 1 to 16 without a
    // repeat.
    int id = 1;
    for (int i = 0; i < 9; ++i)
        tasks.push_back(taskJson(id++, "completed", "p1"));
    tasks.push_back(withFields(taskJson(id++, "pending", "p1"), {{"name", "Window vinyl for the north entrance"}}));
    tasks.push_back(taskJson(id++, "completed", "p2"));
    // The order is mixed on purpose of the check: printing and designing both have two tasks, so
    // neither first place nor a plain majority settles which one is dominant.
    for (const char *status : {"pending", "printing", "designing", "printing", "designing"})
        tasks.push_back(taskJson(id++, status, "p3"));
    return bodyOf(tasks);
}

class MemberHomeFixture : public testing::Test
{
protected:
    MemberHomeFixture()
    {
        // The fixture member is already built and has cleared the current user, so this one stays.
        // The role "member" is what leads kHome to this screen.
        CurrentUser::set(User(std::nullopt, QStringLiteral("mo@print.example"), QStringLiteral("Mo Said"), QStringLiteral("member"),
                              QStringLiteral("u7"), QStringLiteral("org1")));
        fixture.transport.storeToken(QStringLiteral("token-1"));
        fixture.transport.server.route(
            "GET", QStringLiteral("/projects"),
            ScriptedReply::json(200, bodyOf(tk::Json::array({memberHomeProject("p1", "Shop front", "#2563EB"),
                                                             memberHomeProject("p2", "Fleet wraps", "#10B981"),
                                                             memberHomeProject("p3", "Menu boards", "#8B5CF6"),
                                                             memberHomeProject("p4", "Trade stand", "#F59E0B")}))));
        // The reply is looked up when the request arrives, not when the route is set, so a test
        // can still replace tasksReply before it opens the screen.
        fixture.transport.server.route("GET", QStringLiteral("/tasks"), [this](const RecordedRequest &) { return tasksReply; });
    }
    ~MemberHomeFixture() override { CurrentUser::clear(); }

    DesktopViewerHomeScreen *open()
    {
        fixture.window.resize(1280, 720);
        // The predicate holds for no route, so none is kept below the home.
        fixture.navigator->pushNamedAndRemoveUntil(routes::kHome, [](const QString &) { return false; });
        auto *screen = dynamic_cast<DesktopViewerHomeScreen *>(fixture.navigator->currentPage());
        // An ASSERT cannot be used in a function that returns a value. open() can therefore return
        // null, and its callers assert the result before using it.
        EXPECT_TRUE(screen) << "the home of a member without a working role";
        if (screen) {
            EXPECT_TRUE(oz::test::waitUntil([screen] { return !screen->isLoading(); }, 5000));
            // Lets events already queued, such as layout requests, run before sizes and texts are
            // read.
            QCoreApplication::processEvents();
        }
        return screen;
    }

    // Writes each row as name, count and a star when selected, as in "Menu boards 5*", so one list
    // comparison covers all three.
    static QStringList sidebarRows(const DesktopViewerHomeScreen &screen)
    {
        QStringList rows;
        for (const MemberSidebarRow &row : screen.sidebar()->rows()->rows())
            rows << QStringLiteral("%1 %2%3").arg(row.name).arg(row.count).arg(row.selected ? QStringLiteral("*") : QString());
        return rows;
    }

    static QStringList cardNames(const DesktopViewerHomeScreen &screen)
    {
        QStringList names;
        // The grid hands its cards out as plain widgets. The cast is unchecked and relies on each
        // one being a ViewerProjectCard.
        for (const QWidget *card : screen.body()->grid()->cards())
            names << static_cast<const ViewerProjectCard *>(card)->project()->name;
        return names;
    }

    ScreenFlowFixture fixture;
    ScriptedReply tasksReply = ScriptedReply::json(200, memberHomeTasks());
};

TEST_F(MemberHomeFixture, ShowsTheProjectsWithOpenWorkAndNarrowsToTheChosenOne)
{
    DesktopViewerHomeScreen *screen = open();
    ASSERT_TRUE(screen);
    // The first row counts projects, 2, and not their 15 tasks. Shop front counts 10 although 9
    // are done. Fleet wraps has only finished work and Trade stand has none, so neither is listed.
    EXPECT_EQ(sidebarRows(*screen), (QStringList{"All Projects 2*", "Shop front 10", "Menu boards 5"})) << "rows count every task";
    EXPECT_EQ(cardNames(*screen), (QStringList{"Shop front", "Menu boards"}));

    const auto *shop = static_cast<const ViewerProjectCard *>(screen->body()->grid()->cards()[0]);
    // 9 of 10 tasks are completed.
    EXPECT_EQ(shop->figures().percentText(), "90%");
    EXPECT_EQ(shop->chipText(), "Pending") << "its one open task is pending, named as every task view names it";
    // The preview leaves finished tasks out: of 10 tasks just the pending one is listed.
    EXPECT_EQ(shop->figures().previewed.size(), 1u);
    const auto *menus = static_cast<const ViewerProjectCard *>(screen->body()->grid()->cards()[1]);
    EXPECT_EQ(menus->chipText(), "Printing");
    // All 5 tasks are open; 3 are previewed and 2 remain.
    EXPECT_EQ(menus->figures().moreText(), "+ 2 more tasks");
    EXPECT_EQ(shop->width(), ViewerProjectGrid::cardWidthFor(screen->body()->grid()->width()));
    EXPECT_EQ(ViewerProjectGrid::columnsFor(screen->body()->grid()->width()), 3) << "1280 less the sidebar is above 900";
    // A width of exactly 900 still gives two columns; the third needs more.
    EXPECT_EQ(ViewerProjectGrid::columnsFor(900), 2);
    EXPECT_EQ(ViewerProjectGrid::columnsFor(342), 1) << "a phone's width";
    EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("viewer/member_home_light")).isEmpty());

    QListView *list = screen->sidebar()->list();
    // An item view takes mouse input on its viewport, and visualRect() answers in the viewport's
    // coordinates. Row 0 is all projects and row 1 Shop front, so row 2 is Menu boards, p3.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(screen->sidebar()->rows()->index(2, 0)).center());
    EXPECT_EQ(screen->selectedProjectId(), std::optional<QString>(QStringLiteral("p3")));
    EXPECT_EQ(cardNames(*screen), QStringList{"Menu boards"});
    // Choosing a project narrows the cards only. The sidebar keeps its rows and counts, and just
    // the star moves.
    EXPECT_EQ(sidebarRows(*screen), (QStringList{"All Projects 2", "Shop front 10", "Menu boards 5*"}));

    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(screen->sidebar()->rows()->index(0, 0)).center());
    EXPECT_EQ(screen->selectedProjectId(), std::nullopt) << "all projects";
    EXPECT_EQ(cardNames(*screen).size(), 2);

    {
        // The dark look lasts until the end of this block; the picture taken after it is light
        // again.
        const PlatformLookScope dark(true);
        QCoreApplication::processEvents();
        EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("viewer/member_home_dark")).isEmpty());
        // Switched while shown: the top bar's dot, a style sheet taken once, is set again.
        QWidget *dot = screen->findChild<QWidget *>(QStringLiteral("memberDateDot"));
        ASSERT_TRUE(dot);
        EXPECT_EQ(dot->grab().toImage().pixelColor(2, 2), ScreenTheme::current()(colours::kBorderStrong));
        fixture.window.resize(390, 844);
        // At phone width the page fits the window: the sidebar steps aside, the body wraps.
        // As a user dragging the window narrower: once the page has taken its phone form, the
        // window goes on to 390.
        EXPECT_TRUE(oz::test::waitUntil([this] {
            fixture.window.resize(390, 844);
            return fixture.navigator->width() == 390;
        }, 2000))
            << "at " << fixture.navigator->width() << ", at least " << screen->minimumSizeHint().width();
        EXPECT_FALSE(screen->sidebar()->isVisible());
        MemberHomeBody *body = screen->body();
        EXPECT_EQ(body->width(), 390);
        // findChildren() goes through all levels, so a widget deep inside a card is checked too.
        // Hidden ones and those without width show nothing that could be cut.
        for (const QWidget *child : body->findChildren<QWidget *>()) {
            if (!child->isVisibleTo(body) || child->width() == 0)
                continue;
            const QRect placed(child->mapTo(body, QPoint(0, 0)), child->size());
            // QRect::right() is the last column inside the rectangle, so in a body 390 wide the
            // limit is 389.
            EXPECT_LE(placed.right(), body->width() - 1)
                << "cut at the body's edge: " << child->metaObject()->className() << " " << child->objectName().toStdString();
        }
        EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("viewer/member_home_narrow_dark")).isEmpty());
    }
    // The window keeps its phone width after the block, which gives the narrow page in the light
    // look.
    EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("viewer/member_home_narrow_light")).isEmpty());
}

// A new member's first visit, right after sign-in: nothing is held yet, so the home opens on
// its spinner and shows the projects with open work once both lists arrive, each asked for once.
TEST_F(MemberHomeFixture, OnTheFirstVisitTheSpinnerGivesWayToTheProjectsOnceTheListsArrive)
{
    fixture.window.resize(1280, 720);
    fixture.navigator->pushNamedAndRemoveUntil(routes::kHome, [](const QString &) { return false; });
    auto *screen = dynamic_cast<DesktopViewerHomeScreen *>(fixture.navigator->currentPage());
    ASSERT_TRUE(screen);
    // Checked straight after the navigation, before any wait gives the replies a chance to be
    // handled. open() is not used because it returns only after loading.
    EXPECT_TRUE(screen->isLoading());
    EXPECT_TRUE(screen->findChild<QWidget *>(QStringLiteral("progressRing"))->isVisibleTo(screen));
    EXPECT_FALSE(screen->body()->isVisibleTo(screen));

    ASSERT_TRUE(oz::test::waitUntil([screen] { return !screen->isLoading(); }, 5000));
    EXPECT_TRUE(screen->body()->isVisibleTo(screen));
    EXPECT_FALSE(screen->findChild<QWidget *>(QStringLiteral("progressRing"))->isVisibleTo(screen));
    EXPECT_EQ(cardNames(*screen), (QStringList{"Shop front", "Menu boards"}));
    EXPECT_EQ(sidebarRows(*screen), (QStringList{"All Projects 2*", "Shop front 10", "Menu boards 5"}));
    // A second request might still be on its way, so everything pending is run before the requests
    // are counted.
    EXPECT_TRUE(runUntilIdle());
    for (const char *path : {"/projects", "/tasks"})
        EXPECT_EQ(std::ranges::count(fixture.transport.server.requests(), QString::fromLatin1(path), &RecordedRequest::path), 1) << path;
}

TEST_F(MemberHomeFixture, WithoutOpenWorkTheBodyShowsItsEmptyState)
{
    // The list is not empty, but its one task is completed, so this covers "no open work" rather
    // than "no tasks".
    tasksReply = ScriptedReply::json(200, bodyOf(tk::Json::array({taskJson(1, "completed", "p1")})));
    DesktopViewerHomeScreen *screen = open();
    ASSERT_TRUE(screen);
    // Without an active project even the "All Projects" row is left out.
    EXPECT_TRUE(sidebarRows(*screen).isEmpty());
    EXPECT_TRUE(screen->findChild<QWidget *>(QStringLiteral("noActiveProjects"))->isVisibleTo(screen));
    EXPECT_TRUE(screen->findChild<QWidget *>(QStringLiteral("memberEmptyState"))->isVisibleTo(screen));
    EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("viewer/member_home_empty_light")).isEmpty());
}

TEST_F(MemberHomeFixture, AFailedLoadKeepsTheSpinner)
{
    // Nobody handles the failure of the screen's load, so that it ends up here.
    int loadsFailed = 0;
    // Counts unhandled errors in place of the usual handling, and keeps the handler that was set
    // so that it can be put back.
    const tk::UnhandledErrorHandler previous =
        tk::setUnhandledErrorHandler([&loadsFailed](std::exception_ptr, const QString &) { ++loadsFailed; });
    tasksReply = ScriptedReply::json(500, R"({"message":"down"})");
    fixture.window.resize(1280, 720);
    fixture.navigator->pushNamedAndRemoveUntil(routes::kHome, [](const QString &) { return false; });
    auto *screen = dynamic_cast<DesktopViewerHomeScreen *>(fixture.navigator->currentPage());
    ASSERT_TRUE(screen);
    // Waits in two steps, first for the request to reach the server and then for its failure to
    // come back, so a failing run shows which half went wrong.
    ASSERT_TRUE(oz::test::waitUntil(
        [this] {
            const auto requests = fixture.transport.server.requests();
            return std::ranges::any_of(requests, [](const RecordedRequest &r) { return r.path == "/tasks"; });
        },
        5000));
    EXPECT_TRUE(oz::test::waitUntil([&loadsFailed] { return loadsFailed > 0; }, 5000)) << "the failed reply reaches the screen";
    // Put back while loadsFailed still exists, as the counting handler holds a reference to it.
    tk::setUnhandledErrorHandler(previous);
    // The failure does not end the loading state, so the ring stays instead of an empty home that
    // would claim there is no work.
    EXPECT_TRUE(screen->isLoading());
    EXPECT_TRUE(screen->findChild<QWidget *>(QStringLiteral("progressRing"))->isVisibleTo(screen));
}

TEST(MemberHomeProjects, TheSelectedProjectShowsOnlyWhileItHasOpenWork)
{
    // The id doubles as the name, since only the id matters to the checks below.
    const auto project = [](const char *id) { return makeProjectRow(Project::fromJson(memberHomeProject(id, id, "#2563EB"))); };
    const auto task = [](int id, const char *status, const char *projectId) { return makeTaskRow(Task::fromJson(taskJson(id, status, projectId))); };
    const std::vector<ProjectRow> projects{project("a"), project("b")};
    std::vector<TaskRow> tasks{task(1, "pending", "a"), task(2, "completed", "b")};
    EXPECT_EQ(activeProjects(projects, tasks).size(), 1u) << "b has no open work";
    EXPECT_EQ(shownProjects(activeProjects(projects, tasks), QStringLiteral("a")).size(), 1u);
    // The selection is still "a", but selecting is applied to the active projects only. Once "a"
    // has left them, nothing is shown instead of a project without open work.
    tasks[0] = task(1, "completed", "a");
    EXPECT_TRUE(shownProjects(activeProjects(projects, tasks), QStringLiteral("a")).empty()) << "its last open task was completed";
    tasks[1] = task(2, "printing", "b");
    // Now "a" is finished and "b" has a printing task, so "b" is at the front as the active
    // project.
    EXPECT_EQ(activeProjects(projects, tasks).front()->id(), "b") << "it returns once a task reopens";
    EXPECT_EQ(tasksOfProject(tasks, QStringLiteral("b")).size(), 1u);
}

} // namespace
} // namespace oz::test
