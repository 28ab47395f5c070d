#pragma once
// The task list view in board mode over the task list's loopback fixture: a user signed in with
// a role, the board's stored choice read, its texts and lanes named, pictures in both looks.
#include "core/models/current_user.h"
#include "screens/tasks/board_view.h"
#include "screens/tasks/kanban_lane.h"
#include "tests/app/screens/tasks/task_list_fixture.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

namespace oz::test {

using S = TaskStatus;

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
        auto *board = static_cast<BoardView *>(view->body(TaskListView::Body::board));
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
