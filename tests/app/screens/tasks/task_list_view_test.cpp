#include "screens/tasks/task_list_view.h"

#include "components/phone_kit/mobile_segmented.h"
#include "components/role_button.h"
#include "screens/tasks/column_picker_button.h"
#include "screens/tasks/column_picker_panel.h"
#include "screens/tasks/column_toolbar.h"
#include "screens/tasks/connection_pill.h"
#include "screens/tasks/task_error_view.h"
#include "screens/tasks/task_phone_bar.h"
#include "screens/tasks/task_project_header.h"
#include "screens/tasks/task_stage_list.h"
#include "screens/tasks/task_view_toggle.h"
#include "tests/app/screens/tasks/task_list_fixture.h"
#include "tests/support/snapshot.h"

#include <QAbstractButton>
#include <QListView>

namespace oz::test {
namespace {

using Body = TaskListView::Body;

class TaskListViewTest : public TaskListFixture
{
};

TEST_F(TaskListViewTest, SevenHundredPointsIsThePhoneBarAndProductionShowsAsList)
{
    store("ozmira.task_list.view_mode", "production");
    TaskListView *view = open({}, 700, 844);
    EXPECT_TRUE(view->isNarrow());
    EXPECT_TRUE(view->phoneBar()->isVisible());
    EXPECT_FALSE(view->header()->isVisible());
    EXPECT_FALSE(view->toolbar()->isVisible()) << "no toolbar on a phone";
    EXPECT_EQ(view->viewMode(), TaskViewMode::production) << "still stored";
    EXPECT_EQ(view->shownMode(), TaskViewMode::list);
    EXPECT_EQ(view->phoneBar()->segments()->selected(), std::optional<int>(0)) << "List";
    ASSERT_TRUE(QTest::qWaitFor([view] { return view->shownBody() == Body::phoneList; }, 3000));
    EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("tasks/phone_700x844_light")).isEmpty());

    resize(701, 844);
    EXPECT_FALSE(view->isNarrow());
    EXPECT_TRUE(view->header()->isVisible());
    EXPECT_TRUE(view->toolbar()->isVisible());
    EXPECT_EQ(view->shownMode(), TaskViewMode::production) << "production comes back";
    EXPECT_EQ(view->header()->toggle()->shown(), TaskViewMode::production);
    EXPECT_TRUE(view->bodyInputs().productionMode);
    EXPECT_EQ(view->shownBody(), Body::table);
}

TEST_F(TaskListViewTest, ThePhoneBarStoresWhatIsPickedAndTheShownTabWritesNothing)
{
    store("ozmira.task_list.view_mode", "production");
    TaskListView *view = open({}, 390, 844);
    ASSERT_TRUE(QTest::qWaitFor([view] { return view->shownBody() == Body::phoneList; }, 3000));
    EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("tasks/phone_390x844_light")).isEmpty());
    setDark(true);
    EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("tasks/phone_390x844_dark")).isEmpty());
    setDark(false);
    MobileSegmented<TaskViewMode> *segments = view->phoneBar()->segments();
    segments->pick(1);
    EXPECT_TRUE(QTest::qWaitFor([this] { return stored("ozmira.task_list.view_mode") == "board"; }, 2000));
    EXPECT_TRUE(QTest::qWaitFor([view] { return view->shownBody() == Body::board; }, 2000));
    segments->pick(0);
    EXPECT_TRUE(QTest::qWaitFor([this] { return stored("ozmira.task_list.view_mode") == "list"; }, 2000)) << "list, not production";
    EXPECT_TRUE(QTest::qWaitFor([view] { return view->shownBody() == Body::phoneList; }, 2000));

    resize(1280, 720);
    store("ozmira.task_list.view_mode", "untouched");
    view->header()->toggle()->tab(TaskViewMode::list)->click();
    EXPECT_TRUE(runUntilIdle());
    EXPECT_EQ(stored("ozmira.task_list.view_mode"), "untouched") << "the shown tab again writes nothing";
    view->header()->toggle()->tab(TaskViewMode::board)->click();
    EXPECT_TRUE(QTest::qWaitFor([this] { return stored("ozmira.task_list.view_mode") == "board"; }, 2000));
    EXPECT_TRUE(QTest::qWaitFor([view] { return !view->toolbar()->isVisible(); }, 2000)) << "the board has no toolbar";
}

TEST_F(TaskListViewTest, AStoredModeOfAnotherNameLoadsAsList)
{
    store("ozmira.task_list.view_mode", "grid");
    TaskListView *view = open();
    EXPECT_EQ(view->viewMode(), TaskViewMode::list);
}

TEST_F(TaskListViewTest, TheSpinnerWhileCountsLoadWithNoTaskHeldElseTheTable)
{
    countsReply = ScriptedReply::silent();
    TaskListView *view = open();
    EXPECT_EQ(view->shownBody(), Body::spinner);
    EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("tasks/spinner_1280x720_light")).isEmpty());
    allTasksReply = ScriptedReply::json(200, bodyOf(tk::Json::array({taskJson(1)})));
    waitForTask(fixture.container.notifier(taskNotifierProvider).loadAll());
    ASSERT_TRUE(QTest::qWaitFor([view] { return view->shownBody() == Body::table; }, 2000)) << "tasks held: the table, counts or not";
}

TEST_F(TaskListViewTest, AnErrorShowsTheErrorViewAndRetryLoadsTheCountsAgain)
{
    countsReply = ScriptedReply::json(500, R"({"message":"database offline"})");
    TaskListView *view = open();
    ASSERT_TRUE(QTest::qWaitFor([view] { return view->shownBody() == Body::error; }, 3000));
    EXPECT_TRUE(view->errorView()->message().startsWith(QStringLiteral("Failed to load tasks: "))) << view->errorView()->message().toStdString();
    EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("tasks/error_1280x720_light")).isEmpty());
    setDark(true);
    EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("tasks/error_1280x720_dark")).isEmpty());
    setDark(false);

    const int before = requestsTo(kTaskCountsPath);
    countsReply = ScriptedReply::json(200, R"({"pending":{"p1":2}})");
    view->errorView()->retryButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([view] { return view->shownBody() == Body::table; }, 3000)) << "the view recovers";
    EXPECT_EQ(requestsTo(kTaskCountsPath), before + 1);
}

TEST_F(TaskListViewTest, TheBodyShowsTheCountedStagesAndTheirLoadedTasks)
{
    TaskListView *view = open();
    ASSERT_TRUE(QTest::qWaitFor([view] { return view->shownBody() == Body::table; }, 3000));
    auto *table = qobject_cast<TaskStageList *>(view->body(Body::table));
    ASSERT_TRUE(table);
    ASSERT_TRUE(QTest::qWaitFor([table] { return table->rows().size() == 5 && table->rows()[1].task && table->rows()[4].task; }, 3000))
        << "the counted stages, their lanes loaded";
    EXPECT_EQ(table->rows()[0].kind, StageListRow::Kind::stage);
    EXPECT_EQ(table->rows()[0].count, 2);
    EXPECT_EQ(table->rows()[1].task->name, "Task 1");
    EXPECT_EQ(table->rows()[3].stage, TaskStatus::printing);
    EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("tasks/all_projects_1280x720_light")).isEmpty());
    setDark(true);
    EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("tasks/all_projects_1280x720_dark")).isEmpty());
    setDark(false);

    std::vector<std::pair<int, QString>> opened;
    view->setInputs({.projects = projects(), .onTaskSelected = [&opened](int id, const QString &project) { opened.emplace_back(id, project); }});
    QListView *list = table->view();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(2, 0)).center());
    EXPECT_EQ(opened, (std::vector<std::pair<int, QString>>{{2, QStringLiteral("p1")}}));
}

TEST_F(TaskListViewTest, OneProjectShowsItsHeaderAndAProjectNotInTheListShowsAllProjects)
{
    TaskListView *view = open({.projectId = QStringLiteral("p1")});
    EXPECT_EQ(view->header()->title(), "Shop front");
    EXPECT_TRUE(view->header()->showsFilteredPill());
    EXPECT_TRUE(view->toolbar()->showsFilterNote());
    EXPECT_FALSE(view->bodyInputs().visibleColumnIds.contains("project"));
    EXPECT_EQ(view->filter(), (TaskFilter{.projectId = QStringLiteral("p1")}));
    ASSERT_TRUE(QTest::qWaitFor([view] { return view->shownBody() == Body::table; }, 3000));
    EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("tasks/one_project_1280x720_light")).isEmpty());
    setDark(true);
    EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("tasks/one_project_1280x720_dark")).isEmpty());
    setDark(false);

    view->setInputs({.projects = projects(), .projectId = QStringLiteral("gone")});
    EXPECT_EQ(view->header()->title(), "All Projects");
    EXPECT_FALSE(view->header()->showsFilteredPill());
    EXPECT_EQ(view->filter(), (TaskFilter{.projectId = QStringLiteral("gone")})) << "still filtered by that id";
}

TEST_F(TaskListViewTest, ACountsChangeRendersTheBodyAloneAndRetriesNoHeader)
{
    TaskListView *view = open();
    ASSERT_TRUE(QTest::qWaitFor([view] { return view->shownBody() == Body::table; }, 3000));
    const int header = view->header()->renders();
    const int toolbar = view->toolbar()->renders();
    const int body = view->bodyRenders();
    countsReply = ScriptedReply::json(200, R"({"pending":{"p1":3}})");
    waitForTask(fixture.container.notifier(taskCacheProvider(TaskFilter{})).fetchMetadataCounts());
    EXPECT_TRUE(runUntilIdle());
    EXPECT_GT(view->bodyRenders(), body);
    EXPECT_EQ(view->header()->renders(), header) << "the header is not rendered for counts";
    EXPECT_EQ(view->toolbar()->renders(), toolbar) << "nor the toolbar";
}

TEST_F(TaskListViewTest, RealtimeChangesAreAnnouncedOncePerTaskInThreeSeconds)
{
    open();
    hear(TaskChangeType::statusChanged, 7);
    clock.advance(std::chrono::seconds(2));
    hear(TaskChangeType::statusChanged, 7);
    ASSERT_EQ(toasts.size(), 1u) << "2 s apart: one";
    EXPECT_EQ(toasts[0].message, "Task status changed");
    EXPECT_EQ(toasts[0].subtitle, "Task 7");
    EXPECT_EQ(toasts[0].duration, std::chrono::seconds(3));
    EXPECT_EQ(toasts[0].icon, ToastIcon::swapArrows);

    clock.advance(std::chrono::seconds(4));
    hear(TaskChangeType::statusChanged, 7);
    EXPECT_EQ(toasts.size(), 2u) << "4 s after the last one let through: another";

    clock.advance(std::chrono::seconds(10));
    hear(TaskChangeType::updated, 8);
    clock.advance(std::chrono::seconds(1));
    hear(TaskChangeType::statusChanged, 8);
    EXPECT_EQ(toasts.size(), 2u) << "an update opens the window without a toast";

    hear(TaskChangeType::statusChanged, 9);
    hear(TaskChangeType::assigneeAdded, 10);
    ASSERT_EQ(toasts.size(), 4u) << "two tasks, two toasts";
    EXPECT_EQ(toasts[3].message, "Assignee added");
}

TEST_F(TaskListViewTest, WithTaskUpdatesOffNothingIsShownYetTheWindowStillOpens)
{
    noticesOn = false;
    open();
    hear(TaskChangeType::statusChanged, 7);
    EXPECT_TRUE(toasts.empty());
    noticesOn = true;
    clock.advance(std::chrono::seconds(2));
    hear(TaskChangeType::statusChanged, 7);
    EXPECT_TRUE(toasts.empty()) << "the event shown nothing still opened the window";
    clock.advance(std::chrono::seconds(2));
    hear(TaskChangeType::statusChanged, 7);
    EXPECT_EQ(toasts.size(), 1u);
}

TEST_F(TaskListViewTest, TheConnectionPillFollowsTheSampledStatus)
{
    TaskListView *view = open();
    ConnectionPill *pill = view->header()->connection();
    EXPECT_EQ(pill->look(), std::nullopt) << "nothing before the first sample";
    EXPECT_EQ(pill->sizeHint(), QSize(8, 8)) << "an 8-point space";
    struct Case {
        const char *name;
        ConnectionStatus status;
        std::optional<ConnectionPillLook> look;
    };
    for (const Case &row : {Case{"reconnecting", ConnectionStatus::reconnecting, connectionPillLook(ConnectionStatus::reconnecting)},
                            Case{"error", ConnectionStatus::error, connectionPillLook(ConnectionStatus::error)},
                            Case{"connected", ConnectionStatus::connected, std::nullopt}}) {
        SCOPED_TRACE(row.name);
        emit feed->connectionStatus(row.status);
        EXPECT_TRUE(runUntilIdle());
        clock.advance(std::chrono::milliseconds(500));
        EXPECT_TRUE(runUntilIdle());
        EXPECT_EQ(pill->look(), row.look);
        if (row.status == ConnectionStatus::reconnecting) {
            EXPECT_EQ(pill->look()->colour, 0xFFF59E0B);
            EXPECT_EQ(pill->toolTip(), "Connecting...");
            EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("tasks/pill_connecting_1280x720_light")).isEmpty());
        }
        if (row.status == ConnectionStatus::error) {
            EXPECT_EQ(pill->look()->colour, 0xFFEF4444);
            EXPECT_EQ(pill->toolTip(), "Connection error");
            setDark(true);
            EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("tasks/pill_error_1280x720_dark")).isEmpty());
            setDark(false);
        }
    }
    EXPECT_EQ(pill->sizeHint(), QSize(0, 0)) << "connected: nothing at all";
}

} // namespace
} // namespace oz::test
