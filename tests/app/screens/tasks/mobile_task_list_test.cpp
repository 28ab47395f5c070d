#include "screens/tasks/mobile_task_list.h"

#include "screens/tasks/mobile_task_card.h"
#include "screens/tasks/section_chevrons.h"
#include "screens/tasks/task_table_model.h"
#include "tests/app/screens/tasks/task_list_fixture.h"
#include "tests/app/screens/testing/shown_label.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <QHelpEvent>
#include <QListView>
#include <QRegularExpression>
#include <QScrollBar>
#include <QToolTip>

namespace oz::test {
namespace {

using S = TaskStatus;
using Body = TaskListView::Body;

// The phone list at 390 × 844.
class MobileTaskListTest : public TaskListFixture
{
protected:
    MobileTaskList *openList(TaskListView::Inputs inputs = {})
    {
        view = open(std::move(inputs), 390, 844);
        if (!oz::test::waitUntil([this] { return view->shownBody() == Body::phoneList; }, 3000))
            return nullptr;
        return view->findChild<MobileTaskList *>();
    }
    // The headers as "Title count" and the positions as the task's name or "…" while not loaded.
    static QStringList rowsOf(const MobileTaskList &list)
    {
        QStringList rows;
        const TaskTableModel *model = list.model();
        for (const TaskTableItem &item : model->rows()) {
            if (item.kind == TaskTableItem::Kind::header)
                rows << QStringLiteral("%1 %2%3").arg(TaskStatusExt::displayName(item.stage)).arg(item.count).arg(item.expanded ? QString() : QStringLiteral(" (folded)"));
            else if (const TaskRow task = model->taskAt(item))
                rows << task->name;
            else
                rows << QStringLiteral("…");
        }
        return rows;
    }
    [[nodiscard]] QRect rowRect(const MobileTaskList &list, int row) const { return list.view()->visualRect(list.model()->index(row)); }

    TaskListView *view = nullptr;
};

TEST_F(MobileTaskListTest, CountingNothingGivesTheEmptyState)
{
    countsReply = ScriptedReply::json(200, R"({"pending":{"p1":0}})");
    MobileTaskList *list = openList();
    ASSERT_TRUE(list);
    EXPECT_TRUE(oz::test::isShown(list, "mobileTaskListEmpty"));
    EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("tasks/phone_list_empty_390x844_light")).isEmpty());
}

TEST_F(MobileTaskListTest, EveryStageHasItsOpenSectionAndAFoldedOneKeepsItsCount)
{
    MobileTaskList *list = openList();
    ASSERT_TRUE(list);
    ASSERT_TRUE(oz::test::waitUntil([list] { return list->model()->taskAt(list->model()->rows()[1]) != nullptr; }, 3000)) << "the page in view asked for";
    const QStringList rows = rowsOf(*list);
    ASSERT_EQ(rows.size(), 18 + 3);
    EXPECT_EQ(rows.mid(0, 4), (QStringList{"Initialized 2", "Task 1", "Task 2", "Designing 0"}));
    EXPECT_EQ(rows.filter(QStringLiteral("Printing 1")).size(), 1);
    EXPECT_EQ(rows.last(), "Revision 0") << "declaration order, every stage";

    // A tap on a header folds it; its count stays, and the total still counts it.
    QTest::mouseClick(list->view()->viewport(), Qt::LeftButton, {}, rowRect(*list, 0).center());
    EXPECT_TRUE(list->chevrons().isTurning(S::pending)) << "the chevron turns over a moment";
    EXPECT_EQ(rowsOf(*list).first(), "Initialized 2 (folded)");
    EXPECT_EQ(rowsOf(*list).size(), 18 + 1);
    EXPECT_FALSE(oz::test::isShown(list, "mobileTaskListEmpty"));
    ASSERT_TRUE(waitForAnimationsToEnd(fixture.window));
    EXPECT_EQ(list->chevrons().angle(S::pending, false), -90);
    countsReply = ScriptedReply::json(200, R"({"pending":{"p1":2}})");
    waitForTask(fixture.container.notifier(taskCacheProvider(TaskFilter{})).fetchMetadataCounts());
    ASSERT_TRUE(runUntilIdle());
    EXPECT_FALSE(oz::test::isShown(list, "mobileTaskListEmpty")) << "only the folded section counts tasks";
}

TEST_F(MobileTaskListTest, ProductionModeAtPhoneWidthIsTheSameListInDeclarationOrder)
{
    store("ozmira.task_list.view_mode", "production");
    MobileTaskList *list = openList();
    ASSERT_TRUE(list);
    EXPECT_FALSE(view->bodyInputs().productionMode);
    const QStringList rows = rowsOf(*list);
    EXPECT_EQ(rows.first(), "Initialized 2");
    EXPECT_EQ(rows.filter(QStringLiteral("(folded)")).size(), 0) << "every section open";
    // The stage headers; the tasks' own rows ("Task 1") are there once their page has come.
    EXPECT_EQ(rows.filter(QRegularExpression(QStringLiteral("^(?!Task )\\D+ \\d+$"))).size(), 18);
}

TEST_F(MobileTaskListTest, CompletedCancelledAndSelectedCardsLookTheirPart)
{
    tk::Json pending = tk::Json::array();
    pending.push_back(withFields(taskJson(1), {{"name", "Shop front fascia, brushed aluminium with push-through acrylic letters and halo lighting on both elevations"}, {"messageCount", 4}}));
    pending.push_back(withFields(taskJson(2, "pending", "p2"), {{"name", "Window vinyl"}, {"billingStatus", "cancelled"}}));
    pending.push_back(withFields(taskJson(3, "pending", "gone"), {{"name", "Roller banner"}}));
    tk::Json completed = tk::Json::array({withFields(taskJson(4, "completed"), {{"name", "Van livery"}, {"messageCount", 1}})});
    countsReply = ScriptedReply::json(200, R"({"pending":{"p1":1,"p2":1,"gone":1},"completed":{"p1":1}})");
    server().route("GET", kTaskLanePath, [pending, completed](const RecordedRequest &request) {
        return ScriptedReply::json(200, bodyOf(tk::Json{{"tasks", request.query.contains(QStringLiteral("status=completed")) ? completed : pending}}));
    });
    MobileTaskList *list = openList({.selectedTaskId = 1});
    ASSERT_TRUE(list);
    TaskTableModel *model = list->model();
    ASSERT_TRUE(oz::test::waitUntil([model] { return model->taskAt(model->rows()[3]) != nullptr; }, 3000));
    const auto rowOf = [model](S stage, int index) {
        return *model->rowOf(taskTableItemKey({.kind = TaskTableItem::Kind::position, .stage = stage, .index = index}));
    };
    // Further down: the completed section's page is asked for once it shows.
    list->view()->scrollTo(model->index(rowOf(S::completed, 0)));
    ASSERT_TRUE(oz::test::waitUntil([&] { return model->taskAt(model->rows()[std::size_t(rowOf(S::completed, 0))]) != nullptr; }, 3000));
    list->view()->scrollToTop();
    ASSERT_TRUE(runUntilIdle());

    const TaskRow fascia = model->taskAt(model->rows()[1]);
    const TaskRow vinyl = model->taskAt(model->rows()[2]);
    const TaskRow banner = model->taskAt(model->rows()[3]);
    const TaskRow livery = model->taskAt(model->rows()[std::size_t(rowOf(S::completed, 0))]);
    const auto layoutOf = [list](const TaskRow &task) { return MobileTaskCard::layout(*task, list->projectOf(*task), QRectF(0, 0, 390, 80)); };
    EXPECT_EQ(layoutOf(fascia).nameLines.size(), 2) << "a long name over two lines";
    EXPECT_TRUE(layoutOf(fascia).nameLines.last().endsWith(QStringLiteral("…")));
    EXPECT_GT(rowRect(*list, 1).height(), rowRect(*list, 2).height()) << "so its card is taller";
    EXPECT_FALSE(layoutOf(fascia).messages.isEmpty());
    EXPECT_TRUE(layoutOf(vinyl).messages.isEmpty()) << "no messages, no chip";
    EXPECT_FALSE(layoutOf(vinyl).cancelledChip.isEmpty());
    EXPECT_LT(layoutOf(vinyl).cancelledChip.right(), layoutOf(vinyl).date.left()) << "the chip before the date";
    EXPECT_EQ(MobileTaskCard::dateText(*vinyl), "5 Mar 2024") << "the year always shown";
    EXPECT_FALSE(layoutOf(vinyl).project.isEmpty());
    EXPECT_TRUE(layoutOf(banner).marker.isEmpty()) << "a project not among the projects: no dot";
    EXPECT_TRUE(layoutOf(banner).project.isEmpty()) << "and no project name";
    EXPECT_FALSE(layoutOf(livery).marker.isEmpty());
    EXPECT_EQ(layoutOf(livery).marker.width(), 3) << "the stripe, not the dot";

    // The pixels: the stripe keeps its green in the dark, the selected card is blue.
    list->view()->scrollTo(model->index(rowOf(S::completed, 0)));
    ASSERT_TRUE(runUntilIdle());
    const QRect liveryRow = rowRect(*list, rowOf(S::completed, 0));
    const QRectF stripe = MobileTaskCard::layout(*livery, list->projectOf(*livery), QRectF(liveryRow)).marker;
    setDark(true);
    const QImage dark = list->view()->viewport()->grab().toImage();
    EXPECT_EQ(dark.pixelColor(stripe.center().toPoint()), QColor::fromRgba(MobileTaskCard::kCompletedStripe)) << "untoned";
    setDark(false);
    list->view()->scrollToTop();
    ASSERT_TRUE(runUntilIdle());
    const QImage light = list->view()->viewport()->grab().toImage();
    EXPECT_EQ(light.pixelColor(rowRect(*list, 1).topRight() + QPoint(-4, 4)), QColor(0xEF, 0xF6, 0xFF)) << "the selected card";

    // The chip tells why over it.
    const QRect vinylRow = rowRect(*list, 2);
    const QPoint overChip = MobileTaskCard::layout(*vinyl, list->projectOf(*vinyl), QRectF(vinylRow)).cancelledChip.center().toPoint();
    QHelpEvent help(QEvent::ToolTip, overChip, list->view()->viewport()->mapToGlobal(overChip));
    QApplication::sendEvent(list->view()->viewport(), &help);
    EXPECT_TRUE(oz::test::waitUntil([] { return QToolTip::isVisible(); }, 2000));
    EXPECT_EQ(QToolTip::text(), kCancelledChipTooltip);
    QToolTip::hideText();

    for (const bool dark : {false, true}) {
        setDark(dark);
        EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("tasks/phone_list_cards_390x844_%1").arg(dark ? "dark" : "light")).isEmpty());
    }
    setDark(false);

    // A tap on a card selects its task.
    std::optional<std::pair<int, QString>> opened;
    TaskListView::Inputs inputs = view->inputs();
    inputs.onTaskSelected = [&opened](int id, const QString &project) { opened = {id, project}; };
    view->setInputs(inputs);
    QTest::mouseClick(list->view()->viewport(), Qt::LeftButton, {}, rowRect(*list, 2).center());
    ASSERT_TRUE(opened);
    EXPECT_EQ(*opened, (std::pair<int, QString>{2, QStringLiteral("p2")}));
}

TEST_F(MobileTaskListTest, APageArrivingRepaintsOnlyTheCardsOfItsSlots)
{
    MobileTaskList *list = openList();
    ASSERT_TRUE(list);
    TaskTableModel *model = list->model();
    // Every slot's page first: on a loaded machine another stage's page can still be on its way.
    ASSERT_TRUE(oz::test::waitUntil([list] { return !rowsOf(*list).contains(QStringLiteral("…")); }, 3000));
    ASSERT_TRUE(runUntilIdle());
    // Only the repaints that reach the changed card: another stage's page still on its way on a
    // loaded machine repaints its own slots, which says nothing about this one.
    std::vector<std::pair<int, int>> repainted;
    QObject::connect(model, &QAbstractItemModel::dataChanged, list, [&repainted](const QModelIndex &first, const QModelIndex &last) {
        if (first.row() <= 2 && last.row() >= 2)
            repainted.emplace_back(first.row(), last.row());
    });
    const TaskRow before = model->taskAt(model->rows()[2]);
    hear(TaskChangeType::updated, before->id());
    ASSERT_TRUE(oz::test::waitUntil([&] { return model->taskAt(model->rows()[2]) != before; }, 3000));
    EXPECT_EQ(repainted, (std::vector<std::pair<int, int>>{{2, 2}})) << "the changed task's card alone";
}

TEST_F(MobileTaskListTest, TasksCreatedAtALaneHeadLeaveNoBandBetweenCards)
{
    // The pending lane as the server holds it, newest first; each creation is heard first.
    auto lane = std::make_shared<tk::Json>(tk::Json::array({taskJson(1), taskJson(2)}));
    server().route("GET", kTaskLanePath, [lane](const RecordedRequest &request) {
        return ScriptedReply::json(200, bodyOf(tk::Json{{"tasks", request.query.contains(QStringLiteral("status=pending")) ? *lane : tk::Json::array()}}));
    });
    countsReply = ScriptedReply::json(200, R"({"pending":{"p1":2}})");
    const auto create = [&](int id, const char *name) {
        const tk::Json task = withFields(taskJson(id), {{"name", name}});
        lane->insert(lane->begin(), task);
        countsReply = ScriptedReply::json(200, bodyOf(tk::Json{{"pending", {{"p1", lane->size()}}}}));
        TaskChangeEvent event;
        event.type = TaskChangeType::created;
        event.taskId = id;
        event.task = Task::fromJson(task);
        emit feed->taskChanges(event);
        ASSERT_TRUE(runUntilIdle());
        // The lane's reload the creation asked for is answered before the next creation: a
        // creation while a reload is out can leave the older page shown.
        ASSERT_TRUE(fixture.transport.roundTrip());
    };
    const auto allLoaded = [](const MobileTaskList &list) { return !rowsOf(list).contains(QStringLiteral("…")); };
    // Every row as tall as its card at the list's width, each right below the one before.
    const auto expectTight = [this](const MobileTaskList &list) {
        const int width = list.view()->viewport()->width();
        int top = rowRect(list, 0).top();
        for (int row = 0; row < list.model()->rowCount(); ++row) {
            const TaskTableItem &item = list.model()->rows()[std::size_t(row)];
            const TaskRow task = list.model()->taskAt(item);
            const int height = item.kind == TaskTableItem::Kind::header ? MobileTaskList::kHeaderHeight
                               : task                                   ? MobileTaskCard::height(*task, width)
                                                                        : MobileTaskCard::oneLineHeight();
            const QRect rect = rowRect(list, row);
            EXPECT_EQ(rect.height(), height) << "row " << row;
            EXPECT_EQ(rect.top(), top) << "row " << row;
            top = rect.bottom() + 1;
        }
    };

    view = open({}, 1280, 720);
    ASSERT_TRUE(oz::test::waitUntil([this] { return view->shownBody() == Body::table; }, 10000));
    create(10, "Shop front fascia, brushed aluminium with push-through acrylic letters and halo lighting on both elevations");
    resize(390, 844);
    ASSERT_TRUE(oz::test::waitUntil([this] { return view->shownBody() == Body::phoneList; }, 10000));
    auto *list = view->findChild<MobileTaskList *>();
    ASSERT_TRUE(oz::test::waitUntil([&] { return allLoaded(*list); }, 10000)) << rowsOf(*list).join(", ").toStdString();
    ASSERT_TRUE(runUntilIdle());
    expectTight(*list);

    create(11, "Window vinyl");
    ASSERT_TRUE(oz::test::waitUntil([&] { return allLoaded(*list) && rowsOf(*list).size() == 18 + 4; }, 10000)) << rowsOf(*list).join(", ").toStdString();
    create(12, "Roller banner");
    ASSERT_TRUE(oz::test::waitUntil([&] { return allLoaded(*list) && rowsOf(*list).size() == 18 + 5; }, 10000)) << rowsOf(*list).join(", ").toStdString();
    create(13, "Vehicle livery for the whole delivery fleet, both sides, rear doors and the roof number in reflective vinyl");
    ASSERT_TRUE(oz::test::waitUntil([&] { return allLoaded(*list) && rowsOf(*list).size() == 18 + 6; }, 10000)) << rowsOf(*list).join(", ").toStdString();
    ASSERT_TRUE(runUntilIdle());
    EXPECT_EQ(rowsOf(*list).mid(1, 2), (QStringList{QString::fromStdString(lane->at(0)["name"].get<std::string>()), "Roller banner"}));
    expectTight(*list);
    list->view()->verticalScrollBar()->setValue(list->view()->verticalScrollBar()->maximum());
    ASSERT_TRUE(runUntilIdle());
    list->view()->scrollToTop();
    ASSERT_TRUE(runUntilIdle());
    expectTight(*list);
    EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("tasks/phone_list_created_at_head_390x844_light")).isEmpty());
}

} // namespace
} // namespace oz::test
