/*
 * Checks how the task table is built from counts, filled from the cache and put into words.
 * taskTableItems turns the counts per stage and project into one flat list of headers and
 * positions, with a divider in production mode. TaskTableModel renders that list together with the
 * cache and tells the view which rows changed. The counts, not the loaded tasks, decide how many
 * rows there are, so a position can stand before its task has arrived. The cell text functions
 * work on a single task and need no model.
 */
#include "screens/tasks/task_row_texts.h"
#include "screens/tasks/task_table_items.h"
#include "screens/tasks/task_table_model.h"
#include "tests/app/core/testing/task_json.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace oz::test {
namespace {

using Kind = TaskTableItem::Kind;

int countOf(const std::vector<TaskTableItem> &items, Kind kind)
{
    return int(std::count_if(items.begin(), items.end(), [kind](const TaskTableItem &item) { return item.kind == kind; }));
}

// The result of the search is dereferenced unchecked, so `items` must hold a header for `stage`.
// The reference points into `items`, which has to outlive it.
const TaskTableItem &headerOf(const std::vector<TaskTableItem> &items, TaskStatus stage)
{
    return *std::find_if(items.begin(), items.end(), [stage](const TaskTableItem &item) { return item.kind == Kind::header && item.stage == stage; });
}

// Each stage belongs to a different project, so a filter on p1 leaves printing's 3 tasks and
// empties pending, while no filter gives 3 + 2 = 5.
const TaskCounts kCounts{{TaskStatus::printing, {{"p1", 3}}}, {TaskStatus::pending, {{"p2", 2}}}};

TEST(TaskTableItems, EveryStageHasItsHeaderAndEachCountedTaskAPosition)
{
    const TaskTableItems all = taskTableItems(kCounts, std::nullopt, false, {});
    EXPECT_EQ(countOf(all.items, Kind::header), 18);
    EXPECT_EQ(countOf(all.items, Kind::position), 5);
    EXPECT_EQ(countOf(all.items, Kind::divider), 0);
    EXPECT_EQ(all.total, 5);
    // Row 1 is already a position of pending, so its section comes before printing's in the normal
    // order.
    EXPECT_EQ(all.items[1], (TaskTableItem{.kind = Kind::position, .stage = TaskStatus::pending, .index = 0}));

    const TaskTableItems one = taskTableItems(kCounts, QStringLiteral("p1"), false, {});
    EXPECT_EQ(headerOf(one.items, TaskStatus::pending).count, 0) << "another project's tasks count nothing";
    // With pending filtered down to zero its header has no positions after it, so the next stage's
    // header moves up to row 1.
    EXPECT_EQ(one.items[1].kind, Kind::header) << "and give no rows";
    EXPECT_EQ(one.total, 3);

    EXPECT_EQ(taskTableItems({}, std::nullopt, false, {}).total, 0) << "no counts: the empty state";
    // A project listed with a count of 0 must give the same empty total as no counts at all.
    EXPECT_EQ(taskTableItems({{TaskStatus::printing, {{"p1", 0}}}}, std::nullopt, false, {}).total, 0);
}

TEST(TaskTableItems, ProductionModePutsItsStagesFirstAndFoldsTheRestUnderOneDivider)
{
    const TaskTableItems built = taskTableItems(kCounts, std::nullopt, true, {});
    EXPECT_EQ(countOf(built.items, Kind::divider), 1);
    // The comparison covers the whole item: waitingPrinting leads and is expanded, and its count
    // stays at the default because kCounts has no such tasks.
    EXPECT_EQ(built.items[0], (TaskTableItem{.kind = Kind::header, .stage = TaskStatus::waitingPrinting, .expanded = true}));
    int emphasised = 0, muted = 0, collapsed = 0;
    for (const TaskTableItem &item : built.items)
        if (item.kind == Kind::header) {
            (sectionEmphasis(item.stage, true) == SectionEmphasis::production ? emphasised : muted)++;
            // Adds 1 for each folded header. The 5 production stages stay open and the other 13
            // start folded, which together make the 18 headers.
            collapsed += !item.expanded;
        }
    EXPECT_EQ(emphasised, 5);
    EXPECT_EQ(muted, 13);
    EXPECT_EQ(collapsed, 13);
    EXPECT_EQ(countOf(built.items, Kind::position), 3) << "the pending tasks are folded away";
    EXPECT_EQ(built.total, 5) << "yet counted: tasks only in folded sections are no empty table";

    // The last argument lists toggled stages, not open ones. Pending is folded by default and
    // opens with its 2 positions; printing is open by default and folds away its 3, so 2 positions
    // remain.
    const TaskTableItems opened = taskTableItems(kCounts, std::nullopt, true, {TaskStatus::pending, TaskStatus::printing});
    EXPECT_TRUE(headerOf(opened.items, TaskStatus::pending).expanded);
    EXPECT_FALSE(headerOf(opened.items, TaskStatus::printing).expanded) << "a toggle turns the default round";
    EXPECT_EQ(countOf(opened.items, Kind::position), 2);
    EXPECT_EQ(sectionEmphasis(TaskStatus::pending, false), SectionEmphasis::normal);
}

// Lays the given fields over a standard task and parses the result, so the specs reach the cell
// functions through Task::fromJson like any other task data.
Task taskWithSpecs(const tk::Json &specs, const char *createdAt = "2024-03-05T10:00:00Z")
{
    return Task::fromJson(withFields(taskJson(1), {{"printSpecs", specs}, {"createdAt", createdAt}}));
}

// A size or quantity left out is passed as a JSON null with its key still present.
tk::Json spec(tk::Json ref, tk::Json size = nullptr, tk::Json quantity = nullptr)
{
    return {{"id", 1}, {"taskId", 1}, {"ref", ref}, {"size", size}, {"quantity", quantity}};
}

TEST(TaskRowTexts, TheReferenceSizeAndQuantityOfThePrintSpecs)
{
    EXPECT_EQ(refCellText(taskWithSpecs(tk::Json::array()).printSpecs), RefCellText{});
    EXPECT_EQ(refCellText(taskWithSpecs({spec("AB-12"), spec("AB-13")}).printSpecs), (RefCellText{.first = "AB-12", .others = " & 1 other"}));
    EXPECT_EQ(refCellText(taskWithSpecs({spec("AB-12"), spec("AB-13"), spec("AB-14")}).printSpecs).others, " & 2 others");
    // Equal references are not listed as others: three times AB-12 gives the reference once with a
    // badge of 3.
    EXPECT_EQ(refCellText(taskWithSpecs({spec("AB-12"), spec("AB-12"), spec("AB-12")}).printSpecs), (RefCellText{.first = "AB-12", .badge = 3}));
    EXPECT_EQ(refCellText(taskWithSpecs({spec(" "), spec(" ")}).printSpecs), RefCellText{}) << "blank references: the dash";

    // Of the four sizes, "null×null" and the empty one do not count. That leaves two different
    // sizes: the first is shown and the other becomes (+1).
    EXPECT_EQ(sizeCellText(taskWithSpecs({spec(nullptr, "120×80 cm"), spec(nullptr, "null×null"), spec(nullptr, ""), spec(nullptr, "60×40 cm")})
                               .printSpecs),
              "120×80 cm (+1)");
    // Repeated sizes are one size, so no (+1) follows.
    EXPECT_EQ(sizeCellText(taskWithSpecs({spec(nullptr, "120×80 cm"), spec(nullptr, "120×80 cm")}).printSpecs), "120×80 cm");
    EXPECT_EQ(quantityCellText(taskWithSpecs({spec(nullptr), spec(nullptr)}).printSpecs), QString()) << "no quantities: the dash";
    EXPECT_EQ(quantityCellText(taskWithSpecs({spec(nullptr, nullptr, 2), spec(nullptr, nullptr, 3)}).printSpecs), "5");
}

TEST(TaskRowTexts, TheCreationDayAndTheMessagesTooltip)
{
    const Task task = taskWithSpecs(tk::Json::array(), "2024-03-05T10:00:00Z");
    // The second argument stands for today. The year is left out when the task was created in the
    // same year, and 2024 is written out when seen from 2026.
    EXPECT_EQ(createdCellText(task, QDate(2024, 11, 1)), "5 Mar");
    EXPECT_EQ(createdCellText(task, QDate(2026, 11, 1)), "5 Mar 2024");
    EXPECT_EQ(messagesTooltip(1), "1 message");
    EXPECT_EQ(messagesTooltip(4), "4 messages");
}

// Only the printing lane is filled; the others stay as initial() makes them. The counts are set
// apart from the rows, so a test can count more tasks than it loads.
FilteredTaskCacheState cacheOf(const TaskCounts &counts, std::vector<TaskRow> printing)
{
    FilteredTaskCacheState state = FilteredTaskCacheState::initial();
    state.totalCounts = std::make_shared<const TaskCounts>(counts);
    state.isLoadingCounts = false;
    state.cachedTasks.set(TaskStatus::printing, TaskLane::loaded(std::move(printing)));
    return state;
}

TEST(TaskTableModel, RepaintsOnlyThePositionsWhoseTaskChanged)
{
    TaskTableModel model;
    const TaskRow first = makeTaskRow(Task::fromJson(taskJson(1, "printing")));
    const TaskRow second = makeTaskRow(Task::fromJson(taskJson(2, "printing")));
    FilteredTaskCacheState cache = cacheOf(kCounts, {first, second});
    model.render(taskTableItems(*cache.totalCounts, std::nullopt, false, {}).items, cache);
    // 18 headers and 5 positions.
    ASSERT_EQ(model.rowCount(), 23);
    const int printingRow = *model.rowOf(taskTableItemKey({.kind = Kind::position, .stage = TaskStatus::printing, .index = 0}));
    EXPECT_EQ(model.taskAt(*model.rowAt(printingRow)), first);
    // Printing counts 3 tasks but only 2 were given to the cache, so index 2 yields a default row.
    EXPECT_EQ(model.taskAt(*model.rowAt(printingRow + 2)), TaskRow()) << "the third position is not loaded";

    // The spies are attached after the first render, so they record only what the later ones
    // announce.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    FilteredTaskCacheState next = cache;
    // The first task is unchanged and the second has a new name, so just the row at printingRow +
    // 1 has something new to paint.
    next.cachedTasks.set(TaskStatus::printing, TaskLane::loaded({first, makeTaskRow(Task::fromJson(withFields(taskJson(2, "printing"), {{"name", "Renamed"}})))}));
    next.totalCounts = std::make_shared<const TaskCounts>(kCounts); // counted again, the same
    model.render(taskTableItems(*next.totalCounts, std::nullopt, false, {}).items, next);
    // Must stop the test on failure, since the next lines read changed[0].
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed[0][0].toModelIndex().row(), printingRow + 1);
    EXPECT_EQ(changed[0][1].toModelIndex().row(), printingRow + 1);
    EXPECT_EQ(inserted.size(), 0) << "the same items tell the view nothing";
    EXPECT_EQ(reset.size(), 0);

    // Printing grows from 3 to 4, which has to reach the view as one insertion; a reset would make
    // it drop its selection and current item.
    next.totalCounts = std::make_shared<const TaskCounts>(TaskCounts{{TaskStatus::printing, {{"p1", 4}}}, {TaskStatus::pending, {{"p2", 2}}}});
    model.render(taskTableItems(*next.totalCounts, std::nullopt, false, {}).items, next);
    EXPECT_EQ(inserted.size(), 1) << "one more position";
    EXPECT_EQ(reset.size(), 0);
}

} // namespace
} // namespace oz::test
