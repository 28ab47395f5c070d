/*
 * Drives a whole task list view in a window against a scripted loopback server, checking which
 * body it shows, what it asks the server for, what it stores and which toasts it raises. A test
 * scripts replies and stored settings first, then opens the view, because opening reads the
 * settings and sends the first requests. Loading goes on after that, so tests wait for a body or a
 * row before touching it. Server replies can be swapped midway, since each request reads the reply
 * set at that moment. Tests that switch to the dark look switch back before going on.
 */
#include "screens/tasks/task_list_view.h"

#include "components/phone_kit/mobile_segmented.h"
#include "components/menu_entry.h"
#include "components/role_button.h"
#include "providers/task_cache_provider.h"
#include "screens/task_panel/dropdown_cell_menu.h"
#include "screens/tasks/column_picker_button.h"
#include "screens/tasks/column_picker_panel.h"
#include "screens/tasks/column_toolbar.h"
#include "screens/tasks/connection_pill.h"
#include "screens/tasks/task_error_view.h"
#include "screens/tasks/task_phone_bar.h"
#include "screens/tasks/task_project_header.h"
#include "screens/tasks/mobile_task_list.h"
#include "screens/tasks/task_table.h"
#include "screens/tasks/task_table_header.h"
#include "screens/tasks/task_table_model.h"
#include "screens/tasks/task_view_toggle.h"
#include "tests/app/screens/tasks/task_list_fixture.h"
#include "tests/app/screens/testing/find_shown.h"
#include "tests/app/screens/testing/shown_label.h"
#include "tests/support/snapshot.h"

#include "core/theme/app_fonts.h"
#include "tests/support/wait_for.h"

#include <QAbstractButton>
#include <QHelpEvent>
#include <QListView>
#include <QToolTip>
#include <QVariantAnimation>

namespace oz::test {
namespace {

using Body = TaskListView::Body;

// Adds nothing to the fixture but the suite's name. GoogleTest builds a new fixture for each test,
// so scripted replies, stored settings and collected toasts do not carry over from one to the
// next.
class TaskListViewTest : public TaskListFixture
{
};

// The view's table once it shows, with its task rows up to `loadedRow` loaded; nullptr if not.
TaskTable *shownTable(TaskListView *view, int loadedRow = 0)
{
    // A timeout returns nullptr instead of failing here, so callers must assert the result before
    // using it.
    if (!oz::test::waitUntil([view] { return view->shownBody() == Body::table; }, 3000))
        return nullptr;
    auto *table = view->findChild<TaskTable *>();
    TaskTableModel *model = table->model();
    // Index 0 is a section header, so the default of 0 skips this wait. The row is tested before
    // it is dereferenced, and its task is missing until the page holding it has arrived.
    if (loadedRow > 0 && !oz::test::waitUntil([model, loadedRow] { return model->rowAt(loadedRow) && model->taskAt(*model->rowAt(loadedRow)); }, 3000))
        return nullptr;
    EXPECT_TRUE(runUntilIdle());
    return table;
}

// Where a column's cells start in a row, and how wide they are.
std::pair<qreal, qreal> columnSpan(const BuiltColumns &columns, const QString &id)
{
    // Slots and widths run in parallel, and the left edge is the sum of the widths before the
    // column: after columns of 100 and 50, the third starts at 150.
    qreal left = 0;
    for (std::size_t i = 0; i < columns.slotList.size(); ++i) {
        if (columns.slotList[i].columnId == id)
            return {left, columns.widths[i]};
        left += columns.widths[i];
    }
    // A width of 0 means that the column is not among those shown.
    return {0, 0};
}

TEST_F(TaskListViewTest, SevenHundredPointsIsThePhoneBarAndProductionShowsAsList)
{
    // Stored before the view opens, because opening waits for the settings to be read.
    store("ozmira.task_list.view_mode", "production");
    TaskListView *view = open({}, 700, 844);
    EXPECT_TRUE(view->isNarrow());
    EXPECT_TRUE(view->phoneBar()->isVisible());
    EXPECT_FALSE(view->header()->isVisible());
    EXPECT_FALSE(view->toolbar()->isVisible()) << "no toolbar on a phone";
    // The chosen mode and the shown mode are kept apart: a narrow view shows production as list
    // without changing the choice, which is what lets production return at 701.
    EXPECT_EQ(view->viewMode(), TaskViewMode::production) << "still stored";
    EXPECT_EQ(view->shownMode(), TaskViewMode::list);
    EXPECT_EQ(view->phoneBar()->segments()->selected(), std::optional<int>(0)) << "List";
    ASSERT_TRUE(oz::test::waitUntil([view] { return view->shownBody() == Body::phoneList; }, 3000));
    // The assertion asks only that the snapshot is not empty.
    EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("tasks/phone_700x844_light")).isEmpty());

    // One point wider is enough to leave the phone layout, so 700 is the last narrow width. The
    // same view is resized, not reopened, which shows that it follows its width while running.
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
    // Starting from production gives the later pick of List something to overwrite: the phone
    // shows list from the start, so only the stored value can tell that the pick was saved.
    store("ozmira.task_list.view_mode", "production");
    TaskListView *view = open({}, 390, 844);
    ASSERT_TRUE(oz::test::waitUntil([view] { return view->shownBody() == Body::phoneList; }, 3000));
    EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("tasks/phone_390x844_light")).isEmpty());
    setDark(true);
    EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("tasks/phone_390x844_dark")).isEmpty());
    setDark(false);
    MobileSegmented<TaskViewMode> *segments = view->phoneBar()->segments();
    // Segment 1 is the board and segment 0 the list. Saving and switching the body do not finish
    // within the call, so both are waited for.
    segments->pick(1);
    EXPECT_TRUE(oz::test::waitUntil([this] { return stored("ozmira.task_list.view_mode") == "board"; }, 2000));
    EXPECT_TRUE(oz::test::waitUntil([view] { return view->shownBody() == Body::board; }, 2000));
    segments->pick(0);
    EXPECT_TRUE(oz::test::waitUntil([this] { return stored("ozmira.task_list.view_mode") == "list"; }, 2000)) << "list, not production";
    EXPECT_TRUE(oz::test::waitUntil([view] { return view->shownBody() == Body::phoneList; }, 2000));

    resize(1280, 720);
    // A marker put straight into the store behind the view's back. Any write by the view would
    // replace it, even one storing the same mode again.
    store("ozmira.task_list.view_mode", "untouched");
    withText<QAbstractButton>(view->header()->toggle(), QStringLiteral("List"))->click();
    EXPECT_TRUE(runUntilIdle());
    EXPECT_EQ(stored("ozmira.task_list.view_mode"), "untouched") << "the shown tab again writes nothing";
    // The same toggle does write for another mode, so the marker did not survive merely because
    // clicks went nowhere.
    withText<QAbstractButton>(view->header()->toggle(), QStringLiteral("Board"))->click();
    EXPECT_TRUE(oz::test::waitUntil([this] { return stored("ozmira.task_list.view_mode") == "board"; }, 2000));
    EXPECT_TRUE(oz::test::waitUntil([view] { return !view->toolbar()->isVisible(); }, 2000)) << "the board has no toolbar";
}

TEST_F(TaskListViewTest, AStoredModeOfAnotherNameLoadsAsList)
{
    store("ozmira.task_list.view_mode", "grid");
    // Opening returns only after the settings were read, so list is what "grid" was turned into,
    // not the mode from before the read.
    TaskListView *view = open();
    EXPECT_EQ(view->viewMode(), TaskViewMode::list);
}

TEST_F(TaskListViewTest, TheSpinnerWhileCountsLoadWithNoTaskHeldElseTheTable)
{
    // The server never answers the counts, which keeps them loading for the whole test.
    countsReply = ScriptedReply::silent();
    TaskListView *view = open();
    EXPECT_EQ(view->shownBody(), Body::spinner);
    EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("tasks/spinner_1280x720_light")).isEmpty());
    allTasksReply = ScriptedReply::json(200, bodyOf(tk::Json::array({taskJson(1)})));
    // Fills the held tasks from the un-paged list, a separate request from the counts. The counts
    // are still unanswered, so the table can only have come from the held task.
    waitForTask(fixture.container.notifier(taskNotifierProvider).loadAll());
    ASSERT_TRUE(oz::test::waitUntil([view] { return view->shownBody() == Body::table; }, 2000)) << "tasks held: the table, counts or not";
}

TEST_F(TaskListViewTest, AnErrorShowsTheErrorViewAndRetryLoadsTheCountsAgain)
{
    countsReply = ScriptedReply::json(500, R"({"message":"database offline"})");
    TaskListView *view = open();
    ASSERT_TRUE(oz::test::waitUntil([view] { return view->shownBody() == Body::error; }, 3000));
    EXPECT_TRUE(oz::test::shownLabel(view->errorView(), "taskErrorMessage").startsWith(QStringLiteral("Failed to load tasks: "))) << oz::test::shownLabel(view->errorView(), "taskErrorMessage").toStdString();
    EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("tasks/error_1280x720_light")).isEmpty());
    setDark(true);
    EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("tasks/error_1280x720_dark")).isEmpty());
    setDark(false);

    // Taken after the error shows, so the first failed request is already counted and the retry
    // must add exactly one.
    const int before = requestsTo(kTaskCountsPath);
    // The good reply must be in place before the click, or the retry would fetch the error again.
    countsReply = ScriptedReply::json(200, R"({"pending":{"p1":2}})");
    view->errorView()->retryButton()->click();
    ASSERT_TRUE(oz::test::waitUntil([view] { return view->shownBody() == Body::table; }, 3000)) << "the view recovers";
    EXPECT_EQ(requestsTo(kTaskCountsPath), before + 1);
}

TEST_F(TaskListViewTest, TheTableShowsTheCountedStagesAndTheirLoadedTasks)
{
    TaskListView *view = open();
    ASSERT_TRUE(oz::test::waitUntil([view] { return view->shownBody() == Body::table; }, 3000));
    auto *table = view->findChild<TaskTable *>();
    ASSERT_TRUE(table);
    TaskTableModel *model = table->model();
    // The default counts hold two pending tasks and one printing; each of the 18 stages has a
    // header, with tasks or without: 18 + 2 + 1 = 21.
    ASSERT_EQ(model->rowCount(), 21) << "18 headers and 3 positions";
    // Index 0 is the pending header and 1 and 2 its tasks. Headers fill 3 to 7, the last of them
    // printing's, so 8 is the printing task. Waiting for both shows that two lanes were loaded.
    ASSERT_TRUE(oz::test::waitUntil([model] { return model->taskAt(*model->rowAt(1)) && model->taskAt(*model->rowAt(8)); }, 3000))
        << "the pages in view were asked for";
    EXPECT_EQ(model->taskAt(*model->rowAt(1))->name, "Task 1");
    EXPECT_EQ(table->header()->handles().size(), 5u);
    EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("tasks/all_projects_1280x720_light")).isEmpty());
    setDark(true);
    EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("tasks/all_projects_1280x720_dark")).isEmpty());
    setDark(false);

    std::vector<std::pair<int, QString>> opened;
    // The new inputs replace the old ones whole, so the projects are given again; only the
    // fixture's open fills them in when they are missing.
    view->setInputs({.projects = projects(), .onTaskSelected = [&opened](int id, const QString &project) { opened.emplace_back(id, project); }});
    QListView *list = table->findChild<QListView *>(QStringLiteral("taskTableRows"));
    // The mouse goes to the viewport because visualRect answers in the viewport's coordinates.
    // Index 2 is the second pending task, hence id 2.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(model->index(2, 0)).center());
    EXPECT_EQ(opened, (std::vector<std::pair<int, QString>>{{2, QStringLiteral("p1")}}));

    view->setViewMode(TaskViewMode::production);
    // The mode change reaches the body later than the call, so the snapshot has to wait for it.
    ASSERT_TRUE(oz::test::waitUntil([view] { return view->bodyInputs().productionMode; }, 2000));
    EXPECT_TRUE(runUntilIdle());
    EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("tasks/production_1280x720_light")).isEmpty());
}

TEST_F(TaskListViewTest, ABillingCellOpensItsMenuAndADraggedGapWidensHeaderAndRowsTogether)
{
    TaskListView *view = open();
    ASSERT_TRUE(oz::test::waitUntil([view] { return view->shownBody() == Body::table; }, 3000));
    auto *table = view->findChild<TaskTable *>();
    ASSERT_TRUE(table);
    TaskTableModel *model = table->model();
    ASSERT_TRUE(oz::test::waitUntil([model] { return bool(model->taskAt(*model->rowAt(1))); }, 3000));
    QListView *list = table->findChild<QListView *>(QStringLiteral("taskTableRows"));

    // The billing cell of the first task opens its menu there, not the task.
    std::vector<int> opened;
    view->setInputs({.projects = projects(), .onTaskSelected = [&opened](int id, const QString &) { opened.push_back(id); }});
    // Columns as they stand before the drag; the later click adds the dragged distance to the
    // position worked out from them.
    const BuiltColumns columns = view->bodyInputs().columns;
    double billingLeft = 0, billingWidth = 0;
    for (std::size_t i = 0, x = 0; i < columns.widths.size(); x += std::size_t(columns.widths[i]), ++i)
        if (columns.slotList[i].columnId == QStringLiteral("billing")) {
            billingLeft = double(x);
            billingWidth = columns.widths[i];
        }
    // The width stays 0 if no billing column was found, and the click below would then land on
    // some other cell.
    ASSERT_GT(billingWidth, 0);
    const QRect row = list->visualRect(model->index(1, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(int(billingLeft + billingWidth / 2), row.center().y()));
    auto *menu = fixture.window.findChild<DropdownCellMenu *>();
    ASSERT_TRUE(menu) << "the billing menu";
    EXPECT_TRUE(opened.empty()) << "the cell's click is its own";

    // A gap dragged 40 to the right, while the menu is open: it closes, the column widens in the
    // header and in the rows, and the widths are written once, on the release.
    TaskTableHeader *header = table->header();
    ASSERT_GE(header->handles().size(), 2u);
    TaskResizeHandle *handle = header->handles()[0];
    // The second handle sits to the right of the first, so widening the first column pushes it
    // along. Its place before the drag is the measure for the header, as the row's width hint is
    // for the rows.
    const int nextHandle = header->handles()[1]->x();
    const int rowWidth = list->itemDelegate()->sizeHint(QStyleOptionViewItem(), model->index(1, 0)).width();
    // A marker, so that any write of the widths shows, whatever they are. It must still stand
    // after the moves and be gone after the release.
    store("ozmira.task_list.col_widths", "untouched");
    const QPoint grip = handle->rect().center();
    QTest::mousePress(handle, Qt::LeftButton, {}, grip);
    EXPECT_TRUE(handle->isDragging());
    // Four moves of 10 end at 40, the offset at which the button is then released, so the expected
    // widening is 40.
    for (int step = 1; step <= 4; ++step)
        QTest::mouseMove(handle, grip + QPoint(10 * step, 0));
    EXPECT_TRUE(runUntilIdle());
    EXPECT_EQ(stored("ozmira.task_list.col_widths"), "untouched") << "nothing written while dragging";
    QTest::mouseRelease(handle, Qt::LeftButton, {}, grip + QPoint(40, 0));
    EXPECT_TRUE(runUntilIdle());
    EXPECT_FALSE(handle->isDragging());
    EXPECT_NE(stored("ozmira.task_list.col_widths"), "untouched") << "written on the release";
    EXPECT_TRUE(oz::test::waitUntil([&] { return !fixture.window.findChild<DropdownCellMenu *>(); }, 2000)) << "the press closed the menu";
    EXPECT_EQ(header->handles()[1]->x(), nextHandle + 40) << "the header";
    EXPECT_EQ(list->itemDelegate()->sizeHint(QStyleOptionViewItem(), model->index(1, 0)).width(), rowWidth + 40) << "the rows";
    EXPECT_TRUE(opened.empty());
    EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("tasks/resized_1280x720_light")).isEmpty());

    // The widened billing cell opens its menu again, and a choice is sent for the task.
    const qsizetype before = server().requests().size();
    // The widened column lies before billing, so that cell moved right by 40 and kept its own
    // width. The row's rectangle from before the drag still serves, since only its height on
    // screen is used.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(int(billingLeft + 40 + billingWidth / 2), row.center().y()));
    menu = fixture.window.findChild<DropdownCellMenu *>();
    ASSERT_TRUE(menu);
    QTest::mouseClick(menu->entries().at(1), Qt::LeftButton);
    // Any further request counts as the save; the test does not look at its path or body.
    EXPECT_TRUE(oz::test::waitUntil([&] { return server().requests().size() > before; }, 2000)) << "the choice is saved";
    EXPECT_TRUE(runUntilIdle());
    EXPECT_TRUE(opened.empty());
}

TEST_F(TaskListViewTest, ALaneOfOneHundredTwentyAsksOnlyForThePagesInViewAndAFailedPageStaysGrey)
{
    countsReply = ScriptedReply::json(200, R"({"pending":{"p1":120}})");
    // Every lane request fails from the start, so no row can get its task until this reply is
    // replaced.
    laneReply = ScriptedReply::json(500, R"({"message":"lane offline"})");
    TaskListView *view = open();
    ASSERT_TRUE(oz::test::waitUntil([view] { return view->shownBody() == Body::table; }, 3000));
    auto *table = view->findChild<TaskTable *>();
    ASSERT_TRUE(table);
    TaskTableModel *model = table->model();
    ASSERT_EQ(model->rowCount(), 18 + 120);
    ASSERT_TRUE(oz::test::waitUntil([this] { return requestsTo(kTaskLanePath) > 0; }, 3000)) << "the first page, in view";
    EXPECT_TRUE(runUntilIdle());
    // The baseline is taken once the view has settled. Running on without a redraw must leave it
    // unchanged, which is what rules out a failed page asking again by itself.
    const int first = requestsTo(kTaskLanePath);
    EXPECT_LE(first, 2) << "once per frame drawn, not in a loop";
    EXPECT_TRUE(runUntilIdle());
    EXPECT_EQ(requestsTo(kTaskLanePath), first) << "a failed page is asked for again only when its rows are drawn again";
    EXPECT_FALSE(model->taskAt(*model->rowAt(1))) << "the failed page's rows stay grey";
    // The lane's fetch may still be out, and an ask for the lane's end would join it: it has
    // failed once an ask of ours, joining it or sending its own, has.
    EXPECT_ANY_THROW(waitForTask(fixture.container.notifier(taskCacheProvider(TaskFilter{})).loadPage(0, TaskStatus::pending)));
    EXPECT_TRUE(runUntilIdle());
    // Counted again because the ask above may have sent a request of its own.
    const int failed = requestsTo(kTaskLanePath);

    // The end of the lane: positions 100 to 119 ask for their page once; 50 to 99, out of view,
    // ask nothing.
    QListView *list = table->findChild<QListView *>(QStringLiteral("taskTableRows"));
    // The section header takes index 0, so index 120 is position 119, the last of the lane.
    // Putting it at the bottom brings the end of the lane into view.
    list->scrollTo(model->index(120), QAbstractItemView::PositionAtBottom);
    EXPECT_TRUE(runUntilIdle());
    EXPECT_TRUE(oz::test::waitUntil([this, failed] { return requestsTo(kTaskLanePath) > failed; }, 3000)) << "the last page asks";
    EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("tasks/shimmer_1280x720_light")).isEmpty());
    setDark(true);
    EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("tasks/shimmer_1280x720_dark")).isEmpty());
    setDark(false);

    // The lane served: the rows in view fill in, and nothing more is asked when scrolling back.
    laneReply = ScriptedReply::json(200, tasksReply(1, 120));
    // Drawing the rows is what asks for their page, so after a failure a repaint is needed before
    // the new reply can be fetched.
    list->viewport()->update();
    ASSERT_TRUE(oz::test::waitUntil([model] { return bool(model->taskAt(*model->rowAt(120))); }, 3000));
    EXPECT_EQ(model->taskAt(*model->rowAt(120))->name, "Task 120");
    // The one reply holds all 120 tasks, the rows at the top included, so scrolling there finds
    // them loaded.
    const int asked = requestsTo(kTaskLanePath);
    list->scrollToTop();
    EXPECT_TRUE(runUntilIdle());
    EXPECT_EQ(requestsTo(kTaskLanePath), asked) << "a loaded lane answers without a request";
}

TEST_F(TaskListViewTest, ACompactTableShowsNoResizeHandles)
{
    TaskListView *view = open({.compact = true});
    ASSERT_TRUE(oz::test::waitUntil([view] { return view->shownBody() == Body::table; }, 3000));
    auto *table = view->findChild<TaskTable *>();
    ASSERT_TRUE(table);
    EXPECT_TRUE(table->header()->handles().empty());
    // The children are searched as well as the header's own list, so a handle left behind as a
    // widget would be noticed.
    EXPECT_TRUE(table->header()->findChildren<TaskResizeHandle *>().empty());
    EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("tasks/compact_1280x720_light")).isEmpty());

    view->setInputs({.projects = projects(), .compact = false});
    EXPECT_TRUE(runUntilIdle());
    EXPECT_FALSE(table->header()->handles().empty()) << "wide again: the handles come back";
}

TEST_F(TaskListViewTest, TheRowLooksAtNineteenTwentyInBothModes)
{
    // One lane of four: completed and selected, billing cancelled, both, and one with messages;
    // production mode then shows the lane muted under "OTHER STAGES".
    countsReply = ScriptedReply::json(200, R"({"pending":{"p1":4},"printing":{"p1":3}})");
    tk::Json tasks = tk::Json::array({withFields(taskJson(1, "completed"), {{"billingStatus", "invoiced"}}),
                                      withFields(taskJson(2), {{"billingStatus", "cancelled"}}),
                                      withFields(taskJson(3, "completed"), {{"billingStatus", "cancelled"}}),
                                      withFields(taskJson(4), {{"messageCount", 4}})});
    laneReply = ScriptedReply::json(200, QByteArray::fromStdString(tk::Json{{"tasks", tasks}}.dump()));
    TaskListView *view = open({.selectedTaskId = 1}, 1920, 1080);
    ASSERT_TRUE(oz::test::waitUntil([view] { return view->shownBody() == Body::table; }, 3000));
    auto *table = view->findChild<TaskTable *>();
    ASSERT_TRUE(table);
    TaskTableModel *model = table->model();
    ASSERT_TRUE(oz::test::waitUntil([model] { return bool(model->taskAt(*model->rowAt(4))); }, 3000));
    EXPECT_TRUE(runUntilIdle());
    EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("tasks/looks_list_1920x1080_light")).isEmpty());
    setDark(true);
    EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("tasks/looks_list_1920x1080_dark")).isEmpty());
    setDark(false);

    view->setViewMode(TaskViewMode::production);
    ASSERT_TRUE(oz::test::waitUntil([view] { return view->bodyInputs().productionMode; }, 2000));
    // Toggling the section sets its chevron turning, so the snapshots wait for the end of the
    // animation; otherwise they could catch it half turned.
    table->toggleSection(TaskStatus::pending);
    EXPECT_TRUE(runUntilIdle());
    EXPECT_TRUE(waitForAnimationsToEnd(fixture.window));
    EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("tasks/looks_production_1920x1080_light")).isEmpty());
    setDark(true);
    EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("tasks/looks_production_1920x1080_dark")).isEmpty());
    setDark(false);
}

TEST_F(TaskListViewTest, OneProjectShowsItsHeaderAndAProjectNotInTheListShowsAllProjects)
{
    TaskListView *view = open({.projectId = QStringLiteral("p1")});
    EXPECT_EQ(view->header()->title(), "Shop front");
    EXPECT_TRUE(view->header()->showsFilteredPill());
    EXPECT_TRUE(view->toolbar()->showsFilterNote());
    // With one project chosen, its column would say the same in each row, and it is left out.
    EXPECT_FALSE(view->bodyInputs().visibleColumnIds.contains("project"));
    EXPECT_EQ(view->filter(), (TaskFilter{.projectId = QStringLiteral("p1")}));
    ASSERT_TRUE(oz::test::waitUntil([view] { return view->shownBody() == Body::table; }, 3000));
    EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("tasks/one_project_1280x720_light")).isEmpty());
    setDark(true);
    EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("tasks/one_project_1280x720_dark")).isEmpty());
    setDark(false);

    // The header falls back to the title for all projects, while the filter keeps the id it was
    // given, so title and filtering may disagree until that project is listed.
    view->setInputs({.projects = projects(), .projectId = QStringLiteral("gone")});
    EXPECT_EQ(view->header()->title(), "All Projects");
    EXPECT_FALSE(view->header()->showsFilteredPill());
    EXPECT_EQ(view->filter(), (TaskFilter{.projectId = QStringLiteral("gone")})) << "still filtered by that id";
}

TEST_F(TaskListViewTest, NoCountedTaskShowsTheEmptyTable)
{
    // A count of 0 and a stage without projects both amount to no task, so the empty notice must
    // show for either form.
    countsReply = ScriptedReply::json(200, R"({"pending":{"p1":0},"printing":{}})");
    // No row is named here, because waiting for a task would only time out.
    TaskTable *table = shownTable(open());
    ASSERT_TRUE(table);
    EXPECT_TRUE(oz::test::isShown(table, "taskTableEmpty"));
    EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("tasks/empty_1280x720_light")).isEmpty());
    setDark(true);
    EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("tasks/empty_1280x720_dark")).isEmpty());
    setDark(false);
}

TEST_F(TaskListViewTest, ATaskOfAProjectNotAmongTheProjectsShowsTheDashInItsProjectCell)
{
    countsReply = ScriptedReply::json(200, R"({"pending":{"p1":3}})");
    // The three tasks differ in their project: a listed one, one that is not listed and none at
    // all. The last gives the picture of the dash that the others are compared with.
    laneReply = ScriptedReply::json(200, bodyOf({{"tasks", tk::Json::array({taskJson(1, "pending", "p1"), taskJson(2, "pending", "gone"),
                                                                           taskJson(3, "pending", "")})}}));
    TaskListView *view = open();
    TaskTable *table = shownTable(view, 3);
    ASSERT_TRUE(table);
    TaskTableModel *model = table->model();

    // The project column's cell in each task row, as painted.
    const auto [left, width] = columnSpan(view->bodyInputs().columns, QStringLiteral("project"));
    ASSERT_GT(width, 0);
    QListView *list = table->findChild<QListView *>(QStringLiteral("taskTableRows"));
    // The text of a painted cell cannot be read back, so cells are cut from one picture of the
    // viewport and compared as images.
    const QImage painted = list->viewport()->grab().toImage();
    const auto projectCell = [&](int row) {
        const QRect rect = list->visualRect(model->index(row));
        return painted.copy(QRectF(left, rect.top(), width, rect.height()).toAlignedRect());
    };
    // Without this check, three cells left blank would also pass the comparison that follows.
    EXPECT_NE(projectCell(1), projectCell(3)) << "a known project shows its dot and name";
    EXPECT_EQ(projectCell(2), projectCell(3)) << "an unknown project shows the dash, as no project does";
}

TEST_F(TaskListViewTest, TheMessageIndicatorTellsHowManyMessagesAndTheChevronTurnsOverAMoment)
{
    countsReply = ScriptedReply::json(200, R"({"pending":{"p1":2}})");
    laneReply = ScriptedReply::json(200, bodyOf({{"tasks", tk::Json::array({withFields(taskJson(1), {{"messageCount", 1}}),
                                                                           withFields(taskJson(2), {{"messageCount", 4}})})}}));
    TaskListView *view = open();
    TaskTable *table = shownTable(view, 2);
    ASSERT_TRUE(table);
    TaskTableModel *model = table->model();
    QListView *list = table->findChild<QListView *>(QStringLiteral("taskTableRows"));

    // The indicator follows the name "Task 1" in its cell.
    const auto tooltipAt = [&](int row, int x) {
        // The event is sent by hand, so the tooltip comes at once, without a pointer resting there
        // first.
        QHelpEvent help(QEvent::ToolTip, QPoint(x, list->visualRect(model->index(row)).center().y()), QPoint());
        QCoreApplication::sendEvent(list->viewport(), &help);
        const QString shown = QToolTip::isVisible() ? QToolTip::text() : QString();
        QToolTip::hideText();
        // QToolTip hides after a short delay; without the wait the next call could read the text
        // of this one.
        EXPECT_TRUE(oz::test::waitUntil([] { return !QToolTip::isVisible(); }, 1000));
        return shown;
    };
    const qreal name = columnSpan(view->bodyInputs().columns, QStringLiteral("task")).first + 8;
    // The name starts 8 into its cell, and the point aimed at lies 12 past the end of its text.
    // The font must be the one the name is painted with, or the measured width would miss the
    // indicator.
    const int indicator = int(name + QFontMetrics(AppFonts::ui(13, 600)).horizontalAdvance(QStringLiteral("Task 1")) + 6 + 6);
    EXPECT_EQ(tooltipAt(1, indicator), "1 message");
    EXPECT_EQ(tooltipAt(2, indicator), "4 messages");
    EXPECT_EQ(tooltipAt(1, int(name) + 4), "") << "the name itself has no tooltip";

    // Folding the section turns its chevron from down to right over 200 ms.
    const QRect header = list->visualRect(model->index(0));
    // Only the left 42 points of the header are compared, the part with the chevron. From here to
    // the end of the test, open is this picture and not the fixture's method.
    const QImage open = list->viewport()->grab(QRect(header.left(), header.top(), 42, header.height())).toImage();
    table->toggleSection(TaskStatus::pending);
    const auto turns = table->findChildren<QVariantAnimation *>();
    // Looked up right after the toggle, while the turn is still running. Exactly one means that
    // folding animates nothing else in the table.
    ASSERT_EQ(turns.size(), 1);
    EXPECT_EQ(turns.front()->duration(), 200);
    EXPECT_EQ(turns.front()->startValue().toReal(), 0);
    // Positive angles turn clockwise in Qt, so a chevron pointing down needs -90 to point right.
    EXPECT_EQ(turns.front()->endValue().toReal(), -90);
    ASSERT_TRUE(waitForAnimationsToEnd(fixture.window));
    QCoreApplication::processEvents();
    const QImage folded = list->viewport()->grab(QRect(header.left(), header.top(), 42, header.height())).toImage();
    EXPECT_NE(folded, open) << "pointing right";
    // The two pending rows are gone from the model, leaving the 18 headers.
    EXPECT_EQ(model->rowCount(), 18) << "the rows go at once";
}

TEST_F(TaskListViewTest, ACountsChangeRendersTheBodyAloneAndRetriesNoHeader)
{
    TaskListView *view = open();
    ASSERT_TRUE(oz::test::waitUntil([view] { return view->shownBody() == Body::table; }, 3000));
    // Render counts once the table shows serve as baselines; the later checks are about what is
    // added to them.
    const int header = view->header()->renders();
    const int toolbar = view->toolbar()->renders();
    const int body = view->bodyRenders();
    countsReply = ScriptedReply::json(200, R"({"pending":{"p1":3}})");
    // Fetches through the cache of the default filter, the one this view listens to, with pending
    // going from 2 to 3 so that there is a real change to render.
    waitForTask(fixture.container.notifier(taskCacheProvider(TaskFilter{})).fetchMetadataCounts());
    EXPECT_TRUE(runUntilIdle());
    // More than before is enough: how often the body renders for one change is left open, while
    // header and toolbar must not render at all.
    EXPECT_GT(view->bodyRenders(), body);
    EXPECT_EQ(view->header()->renders(), header) << "the header is not rendered for counts";
    EXPECT_EQ(view->toolbar()->renders(), toolbar) << "nor the toolbar";
}

TEST_F(TaskListViewTest, RealtimeChangesAreAnnouncedOncePerTaskInThreeSeconds)
{
    open();
    hear(TaskChangeType::statusChanged, 7);
    // The fake clock stands still unless advanced, so the gaps are exact: the changes of task 7
    // come at 0 s and 2 s, and the second falls inside the window.
    clock.advance(std::chrono::seconds(2));
    hear(TaskChangeType::statusChanged, 7);
    ASSERT_EQ(toasts.size(), 1u) << "2 s apart: one";
    EXPECT_EQ(toasts[0].message, "Task status changed");
    EXPECT_EQ(toasts[0].subtitle, "Task 7");
    EXPECT_EQ(toasts[0].duration, std::chrono::seconds(3));
    EXPECT_EQ(toasts[0].icon, ToastIcon::swapArrows);

    // The third change comes at 6 s, past the three seconds whether they are counted from the
    // first change or from the dropped one.
    clock.advance(std::chrono::seconds(4));
    hear(TaskChangeType::statusChanged, 7);
    EXPECT_EQ(toasts.size(), 2u) << "4 s after the last one let through: another";

    clock.advance(std::chrono::seconds(10));
    // An update raises no toast itself but is still kept by the window, so the status change of
    // task 8 one second later is dropped.
    hear(TaskChangeType::updated, 8);
    clock.advance(std::chrono::seconds(1));
    hear(TaskChangeType::statusChanged, 8);
    EXPECT_EQ(toasts.size(), 2u) << "an update opens the window without a toast";

    // No time passes between these two or since the dropped change, so the different task ids
    // alone let them through.
    hear(TaskChangeType::statusChanged, 9);
    hear(TaskChangeType::assigneeAdded, 10);
    ASSERT_EQ(toasts.size(), 4u) << "two tasks, two toasts";
    EXPECT_EQ(toasts[3].message, "Assignee added");
}

TEST_F(TaskListViewTest, WithTaskUpdatesOffNothingIsShownYetTheWindowStillOpens)
{
    // The view asks for this switch through the fixture's function, so flipping it later in the
    // test takes effect without opening the view again.
    noticesOn = false;
    open();
    hear(TaskChangeType::statusChanged, 7);
    EXPECT_TRUE(toasts.empty());
    noticesOn = true;
    clock.advance(std::chrono::seconds(2));
    hear(TaskChangeType::statusChanged, 7);
    EXPECT_TRUE(toasts.empty()) << "the event shown nothing still opened the window";
    // Now 4 s after the first change but only 2 s after the dropped one. The toast shows that a
    // dropped change does not start the window afresh; otherwise this one would be dropped too.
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
    // Connected comes last, after a visible look, so its empty look shows that the pill was
    // cleared and not that it had never been set.
    for (const Case &row : {Case{"reconnecting", ConnectionStatus::reconnecting, connectionPillLook(ConnectionStatus::reconnecting)},
                            Case{"error", ConnectionStatus::error, connectionPillLook(ConnectionStatus::error)},
                            Case{"connected", ConnectionStatus::connected, std::nullopt}}) {
        SCOPED_TRACE(row.name);
        emit feed->connectionStatus(row.status);
        EXPECT_TRUE(runUntilIdle());
        // The status is sampled over time, not followed at once, so the fake clock must move
        // before the pill changes. The event is handled first, so that the sample finds the new
        // status.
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
    // Before the first sample the pill had no look either, yet took 8 by 8. The size tells a
    // status not yet known from a connection that is up.
    EXPECT_EQ(pill->sizeHint(), QSize(0, 0)) << "connected: nothing at all";
}

} // namespace
} // namespace oz::test
