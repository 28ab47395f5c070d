#pragma once
// The task list view in board mode over the task list's loopback fixture: a user signed in with
// a role, the board's stored choice read, its texts and lanes named, pictures in both looks.
#include "core/models/current_user.h"
#include "screens/tasks/board_stage_sheet.h"
#include "screens/tasks/board_view.h"
#include "screens/tasks/kanban_lane.h"
#include "screens/tasks/task_card.h"
#include "tests/app/screens/tasks/task_list_fixture.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <toolkit/async/clock.h>
#include <toolkit/layout/painted_text_probe.h>

#include <QListView>
#include <QScrollArea>

#include <algorithm>
#include <string>

namespace oz::test {

using S = TaskStatus;

// The list of a lane's cards.
inline QListView *laneCards(const KanbanLane &lane)
{
    return lane.findChild<QListView *>(QStringLiteral("laneCards"));
}

// The lanes on show in the board's row, from left to right.
inline std::vector<KanbanLane *> shownLanes(const BoardView *board)
{
    const auto *row = board->findChild<QScrollArea *>(QStringLiteral("boardLaneRow"));
    std::vector<KanbanLane *> shown;
    for (KanbanLane *lane : row->widget()->findChildren<KanbanLane *>(Qt::FindDirectChildrenOnly))
        if (lane->isVisibleTo(row))
            shown.push_back(lane);
    std::stable_sort(shown.begin(), shown.end(), [](const KanbanLane *a, const KanbanLane *b) { return a->x() < b->x(); });
    return shown;
}

// The stage sheet on show over the board's window, or none.
inline BoardStageSheet *shownStageSheet(const BoardView *board)
{
    auto *sheet = board->window()->findChild<BoardStageSheet *>(QStringLiteral("boardStageSheet"));
    return sheet && sheet->isVisible() ? sheet : nullptr;
}

inline std::vector<TaskStatus> statusesOf(const std::vector<KanbanLane *> &lanes)
{
    std::vector<TaskStatus> statuses;
    for (const KanbanLane *lane : lanes)
        statuses.push_back(lane->inputs().stage.status);
    return statuses;
}

inline std::vector<TaskStatus> statusesOf(const std::vector<DesignStageInfo> &stages)
{
    std::vector<TaskStatus> statuses;
    for (const DesignStageInfo &stage : stages)
        statuses.push_back(stage.status);
    return statuses;
}

// The height of a lane's card for a task on a card `width` wide.
inline int measuredHeight(const KanbanLane &lane, const Task &task, int width)
{
    return TaskCard::height(task, TaskCardName(task, width), TaskCard::look(task, lane.inputs().members, tk::Clock::current().now()),
                            bool(lane.projectOf(task)));
}

// The height a lane measures for its task's card, at the width the lane says its cards take.
inline int measuredHeight(const KanbanLane &lane, const Task &task)
{
    return measuredHeight(lane, task, lane.cardWidth());
}

// A name that takes one line on a card of a lane's full width and two on one beside a scroll bar.
inline std::string nameThatWrapsBesideAScrollBar()
{
    constexpr int kFullWidth = KanbanLane::kWidth - 2 * KanbanLane::kBodyInset;
    const QString sentence = QStringLiteral("Shop front fascia, brushed aluminium with push-through letters");
    for (qsizetype length = 1; length <= sentence.size(); ++length) {
        const Task task = Task::fromJson(withFields(taskJson(1), {{"name", sentence.left(length).trimmed().toStdString()}}));
        if (TaskCardName(task, kFullWidth).lines() == 1 && TaskCardName(task, kFullWidth - 10).lines() == 2)
            return task.name.toStdString();
    }
    return {};
}

// `cards` pending tasks of project p1: every other name wraps over two or three lines of a card,
// the others take one line unless a scroll bar narrows the card.
inline ScriptedReply longNamedTasks(int cards)
{
    const std::string justFits = nameThatWrapsBesideAScrollBar();
    EXPECT_FALSE(justFits.empty());
    tk::Json tasks = tk::Json::array();
    for (int id = 1; id <= cards; ++id) {
        const std::string name = id % 2 ? justFits : "Shop front fascia " + std::to_string(id) + ", brushed aluminium with push-through letters";
        tasks.push_back(withFields(taskJson(id), {{"name", name}, {"dueDate", "2026-03-20T12:00:00"}}));
    }
    return ScriptedReply::json(200, bodyOf(tk::Json{{"tasks", tasks}}));
}

inline const QString kLongProjectName = QStringLiteral("Harbour Market Hall spring campaign, every window");

// Project p1 under a name too long for a card's project line.
inline std::vector<ProjectRow> longNamedProjects()
{
    return {makeProjectRow(Project::fromJson(taskListProjectJson("p1", kLongProjectName.toStdString(), "#10B981")))};
}

// The texts the lane's cards painted, as they report them, in the viewport's coordinates.
inline std::vector<tk::PaintedTextProbe::Drawn> paintedTexts(KanbanLane &lane)
{
    std::vector<tk::PaintedTextProbe::Drawn> drawn;
    const QWidget *surface = laneCards(lane)->viewport();
    tk::PaintedTextProbe::listen([&drawn, surface](const tk::PaintedTextProbe::Drawn &text) {
        if (text.surface == surface)
            drawn.push_back(text);
    });
    static_cast<void>(lane.grab());
    tk::PaintedTextProbe::listen({});
    return drawn;
}

// Every card wholly in view shows its name inside the card and above its project line, and the
// card is as tall as its name wrapped at the width the viewport gives it makes it; the cards
// checked.
inline int expectCardsHoldTheirNames(KanbanLane &lane)
{
    QListView *view = laneCards(lane);
    const int painted = view->viewport()->width() - 2 * KanbanLane::kBodyInset;
    EXPECT_EQ(lane.cardWidth(), painted) << "cards are measured at the width they are painted at";
    const std::vector<tk::PaintedTextProbe::Drawn> drawn = paintedTexts(lane);
    int checked = 0;
    for (int position = 0; position < view->model()->rowCount(); ++position) {
        const QRect row = view->visualRect(view->model()->index(position, 0));
        if (!view->viewport()->rect().contains(row))
            continue;
        const TaskRow task = lane.taskAt(position);
        EXPECT_TRUE(task);
        if (!task)
            continue;
        const int top = row.top() + (position == 0 ? KanbanLane::kBodyInset : 0);
        const int height = measuredHeight(lane, *task, painted);
        const QRectF card(row.left() + KanbanLane::kBodyInset, top, painted, height);
        const auto inCard = [&card](const tk::PaintedTextProbe::Drawn &text) { return card.contains(text.room.center()); };
        const auto name = std::find_if(drawn.begin(), drawn.end(), [&](const auto &text) { return text.whole == task->name && inCard(text); });
        const auto project = std::find_if(drawn.begin(), drawn.end(), [&](const auto &text) { return text.whole == kLongProjectName && inCard(text); });
        EXPECT_NE(name, drawn.end()) << position;
        EXPECT_NE(project, drawn.end()) << position;
        if (name == drawn.end() || project == drawn.end())
            continue;
        ++checked;
        EXPECT_LE(name->room.bottom(), project->room.top()) << "name over the project line at " << position;
        EXPECT_TRUE(card.contains(name->room)) << "name outside its card at " << position;
        EXPECT_TRUE(card.contains(project->room)) << "project line outside its card at " << position;
        const bool last = position + 1 == view->model()->rowCount();
        const int below = !last ? KanbanLane::kCardGap : lane.inputs().fill ? KanbanLane::kFillBottomInset : KanbanLane::kBodyInset;
        EXPECT_EQ(row.height(), (position == 0 ? KanbanLane::kBodyInset : 0) + height + below) << position;
    }
    return checked;
}

class BoardFixture : public TaskListFixture
{
protected:
    BoardFixture() { store("ozmira.task_list.view_mode", "board"); }
    ~BoardFixture() override { CurrentUser::clear(); }

    static void signIn(const char *role)
    {
        CurrentUser::set(User(std::nullopt, QStringLiteral("ada@print.example"), QStringLiteral("Ada Stone"), QString::fromLatin1(role),
                              QStringLiteral("u1")));
    }

    // The board with the stored choice read and, unless told not to wait, the counts in.
    BoardView *openBoard(TaskListView::Inputs inputs = {}, int width = 1280, int height = 720, bool awaitCounts = true)
    {
        const TaskFilter filter{.projectId = inputs.projectId};
        view = open(std::move(inputs), width, height);
        if (awaitCounts) {
            EXPECT_TRUE(oz::test::waitUntil([&] { return !fixture.container.read(taskCacheProvider(filter)).isLoadingCounts; }, 3000));
        }
        EXPECT_EQ(view->shownBody(), TaskListView::Body::board);
        auto *board = view->findChild<BoardView *>();
        EXPECT_TRUE(oz::test::waitUntil([this] { return fixture.container.notifier(boardPrefsProvider).hasRead(); }, 2000));
        EXPECT_TRUE(runUntilIdle());
        return board;
    }

    void storeList(const char *key, const std::vector<std::string> &values)
    {
        tk::Json list = tk::Json::array();
        for (const std::string &value : values)
            list.push_back(value);
        fixture.transport.host.preferences()[key] = list;
    }
    [[nodiscard]] tk::Json storedJson(const char *key) const
    {
        const tk::Json &prefs = fixture.transport.host.preferences();
        return prefs.contains(key) ? prefs.at(key) : tk::Json();
    }

    // The board in both looks at the window's size.
    void snapBoth(const QString &name)
    {
        EXPECT_TRUE(waitForAnimationsToEnd(fixture.window));
        EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("board/%1_light").arg(name)).isEmpty());
        setDark(true);
        EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("board/%1_dark").arg(name)).isEmpty());
        setDark(false);
    }

    // The intents the view hands the board.
    [[nodiscard]] BoardStageActions actions() const { return view->bodyInputs().board.actions; }

    TaskListView *view = nullptr;
};

} // namespace oz::test
