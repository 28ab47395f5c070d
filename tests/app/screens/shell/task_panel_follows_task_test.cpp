// The shell's task panel follows its task by id wherever the task is: in a loaded lane, in no
// lane at all (a task the panel fetched, or one whose lane a move or an echo evicted), through
// its stage moves, the server's realtime echoes over the real socket.io peer, its print spec
// drafts, its discussion's read mark and its deletion.
#include "tests/app/screens/shell/admin_shell_fixture.h"

#include "core/api/websocket_clients/task_web_socket_client.h"
#include "core/services/print_ref_history.h"
#include "core/wire/enum_names.h"
#include "screens/task_panel/action_bar.h"
#include "screens/task_panel/action_primary_button.h"
#include "screens/task_panel/delete_button.h"
#include "screens/task_panel/delete_task_dialog.h"
#include "screens/task_panel/detail_panel.h"
#include "screens/task_panel/discussion_button.h"
#include "screens/task_panel/overview_tab.h"
#include "screens/task_panel/panel_header.h"
#include "screens/task_panel/panel_toolbar.h"
#include "screens/task_panel/print_specs_editor.h"
#include "screens/task_panel/ref_autocomplete_field.h"
#include "screens/task_panel/ref_suggestion_list.h"
#include "screens/task_panel/spec_row_inline.h"
#include "screens/task_panel/stage_pill.h"
#include "screens/tasks/board_view.h"
#include "screens/tasks/kanban_lane.h"
#include "screens/tasks/task_list_view.h"
#include "tests/app/screens/task_panel/requests_to.h"
#include "tests/app/screens/task_panel/spec_editing.h"
#include "tests/app/screens/testing/shown_label.h"
#include "tests/support/socket_io_peer.h"

#include <toolkit/async/launch.h>

#include <QAbstractButton>
#include <QLineEdit>

namespace oz::test {
namespace {

// The two paths below spell this id out again, so the three have to change together.
constexpr int kTask = 42;
const QString kTaskPath = QStringLiteral("/tasks/42");
const QString kMovePath = QStringLiteral("/tasks/42/progress-stage");

// The client takes a function that yields its token, not the token itself; this one finishes
// without suspending.
QCoro::Task<QString> echoPeerToken()
{
    co_return QStringLiteral("valid-token");
}

// The real socket.io peer and a task client of it, made before the shell's session so that
// its task holders hear the peer.
struct TaskEchoPeer {
    // Members are initialised in the order they are declared, so peer.start() has run before
    // peer.url() is read, and the client exists before the feed that wraps it. Reordering the
    // fields would break that chain.
    TaskEchoPeer()
        : started(peer.start())
        , client(std::make_shared<TaskWebSocketClient>(peer.url().toString(), &echoPeerToken))
        , taskFeed(std::make_shared<TaskEventFeed>(client))
    {
    }
    SocketIoPeer peer;
    // A constructor cannot use ASSERT, so the result of start() is kept here for SetUp to check.
    bool started;
    std::shared_ptr<TaskWebSocketClient> client;
    std::shared_ptr<TaskEventFeed> taskFeed;
};

// The shell over a small model of the server: one task whose stage the moves change, lanes
// answered by stage from it, and counts that follow it.
class TaskPanelFollowsTaskTest : public TaskEchoPeer, public AdminShellTest
{
protected:
    // TaskEchoPeer is listed first among the bases, so taskFeed is already built when it is handed
    // to AdminShellTest. The handlers below capture `this` and read task, others and deleted at
    // each request, so a test can change the model at any time and the next answer follows it.
    TaskPanelFollowsTaskTest() : AdminShellTest(taskFeed)
    {
        server().route("GET", kTaskPath, [this](const RecordedRequest &) {
            return deleted ? ScriptedReply::json(404, R"({"message":"Not found"})") : ScriptedReply::json(200, bodyOf(task));
        });
        // The move changes the model but answers with an empty object, so the reply never tells
        // the panel its new stage.
        server().route("PUT", kMovePath, [this](const RecordedRequest &request) {
            task["status"] = tk::Json::parse(request.body.toStdString()).at("newStatus");
            return ScriptedReply::json(200, "{}");
        });
        // An update is accepted and recorded but leaves the model as it was. A test that needs the
        // saved result in later answers or echoes writes it into `task` itself.
        server().route("PUT", kTaskPath, ScriptedReply::json(200, "{}"));
        // Answers with the tasks whose status the query names, the others first and task 42 last.
        // With 41 and 42 both pending, the pending lane is 41, 42. The rest of the query is not
        // looked at.
        server().route("GET", kLanePath, [this](const RecordedRequest &request) {
            tk::Json tasks = tk::Json::array();
            for (const tk::Json &other : others)
                if (request.query.contains(QStringLiteral("status=") + QString::fromStdString(other.at("status").get<std::string>())))
                    tasks.push_back(other);
            if (!deleted && request.query.contains(QStringLiteral("status=") + QString::fromStdString(task.at("status").get<std::string>())))
                tasks.push_back(task);
            return ScriptedReply::json(200, bodyOf(tk::Json{{"tasks", tasks}}));
        });
        // Counts are worked out afresh from the same tasks as the lanes, so the two cannot
        // disagree. Tasks 41 and 42 both pending give {"pending": {"p1": 2}}, and 1 once 42 is
        // deleted. A stage without tasks is left out, not sent as zero.
        server().route("GET", kCountsPath, [this](const RecordedRequest &) {
            std::map<std::string, int> perStage;
            for (const tk::Json &other : others)
                ++perStage[other.at("status").get<std::string>()];
            if (!deleted)
                ++perStage[task.at("status").get<std::string>()];
            tk::Json counts = tk::Json::object();
            for (const auto &[stage, count] : perStage)
                counts[stage] = {{"p1", count}};
            return ScriptedReply::json(200, bodyOf(counts));
        });
    }

    // Brings the socket up before a test opens the shell. The steps depend on each other: the
    // client joins the namespace, the peer sees it join and greets it, and then the client reports
    // itself connected.
    void SetUp() override
    {
        ASSERT_TRUE(started) << peer.error().toStdString();
        // Launched and not waited for, because the peer's half of the exchange is played by the
        // lines that follow. An exception from connect() is dropped here; a failed connection
        // shows as one of the waits below running out.
        tk::launch(client.get(), client->connect(), [](std::exception_ptr) {});
        ASSERT_TRUE(peer.waitFor(SocketIoPeer::recordOf("connection", {{"nsp", "/tasks"}})));
        ASSERT_TRUE(peer.emitEvent(QStringLiteral("/tasks"), QStringLiteral("connected"), tk::Json::array({tk::Json{{"userId", "u1"}}})));
        ASSERT_TRUE(oz::test::waitUntil([this] { return client->status() == ConnectionStatus::connected; }, 5000));
    }

    // Looked up by the empty filter each time, so a lane loaded through it and the state checked
    // later belong to the same provider.
    TaskCacheNotifier &cache() { return fixture.container.notifier(taskCacheProvider(TaskFilter{})); }

    // The shell with task 42 selected and its panel shown; its stage's lane loaded first when
    // `cached`, else the panel fetches the task, which then sits in no lane.
    DetailPanel *openPanel(bool cached)
    {
        // A function that returns a value cannot use ASSERT, so failures are recorded with EXPECT
        // and a null pointer goes back. Each caller therefore asserts on the result before using
        // it.
        shell = open();
        EXPECT_TRUE(shell);
        if (!shell)
            return nullptr;
        if (cached)
            waitForTask(cache().loadPage(0, enumFromName<TaskStatus>(task.at("status").get<std::string>()).value()));
        // Proves the starting point the caller asked for: task 42 is found in the lanes exactly
        // when `cached` is true. Otherwise an uncached case could pass while really testing the
        // cached one.
        EXPECT_EQ(cache().state().getLocalTask(kTask) != nullptr, cached);
        shell->selectTask(kTask, QStringLiteral("p1"));
        EXPECT_TRUE(oz::test::waitUntil([this] { return panel() != nullptr; }, 5000)) << "the panel of the task";
        return panel();
    }
    // Null while there is no shell, no task view, or the view still waits for its task. Tests poll
    // it, since it looks the panel up anew at each call and keeps no pointer.
    [[nodiscard]] DetailPanel *panel() const
    {
        SelectedTaskView *view = shell ? shell->sidePanel()->taskView() : nullptr;
        return view && !view->isWaiting() ? view->panel() : nullptr;
    }

    // The server's realtime word on task 42 as it now is, with `changes`.
    void echo(const char *type, const tk::Json &changes)
    {
        // The event carries the whole task from the model, so the model has to hold the new state
        // before this is called: a move's PUT sets the status, while the spec test writes
        // printSpecs by hand.
        const tk::Json event{{"type", type}, {"taskId", kTask}, {"task", task}, {"changes", changes},
                             {"changedBy", "u1"}, {"timestamp", "2026-03-01T09:00:00Z"}};
        ASSERT_TRUE(peer.emitEvent(QStringLiteral("/tasks"), QStringLiteral("task:changed"), tk::Json::array({event})));
        // The round trip follows the event on the same namespace, so the event has gone ahead of
        // it; the idle run then lets the application react before the caller checks anything.
        ASSERT_TRUE(peer.roundTrip(QStringLiteral("/tasks")));
        EXPECT_TRUE(runUntilIdle());
    }

    // Requests in the order they went out, as the indexes used by body() rely on.
    [[nodiscard]] QList<RecordedRequest> sent(const QByteArray &method, const QString &path) const
    {
        return oz::test::requestsTo(fixture.transport.server, method, path);
    }
    // Waits for request number `n`, counted from zero, and parses its body: n = 1 needs two
    // requests to have gone out. When the wait runs out the test fails and an empty Json is
    // returned.
    [[nodiscard]] tk::Json body(const QByteArray &method, const QString &path, int n)
    {
        EXPECT_TRUE(oz::test::waitUntil([&] { return sent(method, path).size() > n; }, 5000)) << "no " << method.toStdString() << " #" << n;
        return sent(method, path).size() > n ? tk::Json::parse(sent(method, path)[n].body.toStdString()) : tk::Json();
    }
    // Nothing more has gone out than `count` requests of that kind.
    [[nodiscard]] bool sentOnly(const QByteArray &method, const QString &path, int count)
    {
        // The count is exact, so too few requests fail as well as too many. Idling and a transport
        // round trip come first, to give a late extra request time to be recorded.
        return runUntilIdle() && fixture.transport.roundTrip() && sent(method, path).size() == count;
    }

    // The server's copy of task 42. A test that needs another stage or more fields changes it
    // before opening the shell, so that the first answers already show them.
    tk::Json task = taskJson(kTask, "designing");
    // Further tasks for the lanes and counts, none by default.
    std::vector<tk::Json> others;
    // Once true, fetching task 42 gives 404, and the lanes and counts leave it out.
    bool deleted = false;
    // Null until the test opens the shell; panel() depends on it, so a test that calls open()
    // itself has to store the result here.
    AdminDesktopDashboardScreen *shell = nullptr;
};

// How the new stage reaches the panel: the echo of the move, or none at all (the socket said
// nothing); the task in its lane when the move started, or in none.
struct MoveCase {
    // Becomes the end of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char *name;
    bool cached;
    bool echoed;
};

class PanelMoves : public TaskPanelFollowsTaskTest, public testing::WithParamInterface<MoveCase> {};

// Two moves in a row, run once for each row of the table. The second click is the real proof: a
// panel that only changed its label but kept the old task would send waitingApproval again.
TEST_P(PanelMoves, ShowTheNewStageAndTheNextStepAndTheNextClickSendsTheNextMove)
{
    const MoveCase &row = GetParam();
    DetailPanel *shown = openPanel(row.cached);
    ASSERT_TRUE(shown);
    ASSERT_EQ(shown->header()->stagePill()->label(), QStringLiteral("Designing"));
    ASSERT_EQ(shown->actionBar()->primaryButton()->text(), QStringLiteral("Move to Awaiting Approval"));

    QTest::mouseClick(shown->actionBar()->primaryButton(), Qt::LeftButton);
    EXPECT_EQ(body("PUT", kMovePath, 0).at("newStatus"), "waitingApproval");
    if (row.echoed)
        echo("updated", {{"status", {{"old", "designing"}, {"new", "waitingApproval"}}}, {"previousStatus", "designing"}});
    // The panel is looked up again and `shown` replaced, because the view may go back to waiting
    // or hold another panel after the move.
    ASSERT_TRUE(oz::test::waitUntil([&] { return panel() && !panel()->isAdvancing(); }, 5000));
    shown = panel();
    EXPECT_TRUE(oz::test::waitUntil([&] { return shown->header()->stagePill()->label() == QStringLiteral("Awaiting Approval"); }, 5000))
        << shown->header()->stagePill()->label().toStdString();
    EXPECT_EQ(shown->actionBar()->primaryButton()->text(), QStringLiteral("Confirm client approval"));
    // Holds both when no lane has the task and when a lane has it with its new stage; a stale copy
    // still marked designing is what fails.
    EXPECT_FALSE(cache().state().getLocalTask(kTask) && cache().state().getLocalTask(kTask)->status() == TaskStatus::designing)
        << "no lane keeps the old stage as the task's";

    QTest::mouseClick(shown->actionBar()->primaryButton(), Qt::LeftButton);
    EXPECT_EQ(body("PUT", kMovePath, 1).at("newStatus"), "clientApproved") << "the next move, not the same again";
    ASSERT_TRUE(oz::test::waitUntil([&] { return !shown->isAdvancing(); }, 5000));
    // Two clicks, two moves in all: neither click was sent twice, and the echo set off no further
    // move.
    EXPECT_TRUE(sentOnly("PUT", kMovePath, 2));
}

// The generator turns each row's name into a suffix, as in
// TaskPanelFollowsTask/PanelMoves.<test>/cached_echoed, so a failure names its case.
INSTANTIATE_TEST_SUITE_P(TaskPanelFollowsTask, PanelMoves,
                         testing::Values(MoveCase{"cached_echoed", true, true}, MoveCase{"cached_silent", true, false},
                                         MoveCase{"uncached_echoed", false, true}, MoveCase{"uncached_silent", false, false}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(TaskPanelFollowsTaskTest, ANewSpecRowOfATaskNoLaneHoldsTurnsSavedOnItsEchoAndAHeightSavedThenGoesOutAsAnUpdate)
{
    DetailPanel *shown = openPanel(false);
    ASSERT_TRUE(shown);
    PrintSpecsEditor *editor = shown->overview()->specsEditor();
    QTest::mouseClick(editor->addSizeButton(), Qt::LeftButton);
    ASSERT_EQ(editor->rows().size(), 1u);
    // No save is clicked for the width: the create request has to follow from the typing helper
    // alone, unlike the height further down.
    typeInto(editor->rows().front()->widthField(), QStringLiteral("20"));
    const tk::Json created = body("PUT", kTaskPath, 0);
    ASSERT_EQ(created.at("newPrintSpecs").size(), 1u);
    // The id the client gave its draft. The echo sends it back beside the server's id 501, which
    // is how the draft and the saved row are matched.
    const int tempLocalId = created.at("newPrintSpecs")[0].at("tempLocalId").get<int>();
    EXPECT_TRUE(editor->rows().front()->isBusy()) << "being created";

    // The PUT route stores nothing, so the created row is put into the model here, before the echo
    // that carries it. Its size has a height of 0 because just the width, 20, was typed.
    task["printSpecs"] = tk::Json::array(
        {{{"id", 501}, {"ref", ""}, {"size", "20×0 cm"}, {"quantity", 1}, {"attachmentId", nullptr}, {"taskId", kTask}}});
    echo("updated", {{"newPrintSpec", {{"tempLocalId", tempLocalId}, {"id", 501}}}});
    // The editor may rebuild its rows on the echo, so the list is checked for being empty at each
    // try and the row is fetched again afterwards, not kept from before.
    ASSERT_TRUE(oz::test::waitUntil([&] { return !editor->rows().empty() && editor->rows().front()->spec().id() == 501; }, 5000))
        << "the draft takes the server's id";
    SpecRowInline *saved = editor->rows().front();
    EXPECT_FALSE(saved->isDraft());
    EXPECT_FALSE(saved->isBusy());

    typeInto(saved->heightField(), QStringLiteral("30"));
    clickAction(saved, SpecRowActions::Action::save);
    const tk::Json updated = body("PUT", kTaskPath, 1);
    // A null newPrintSpecs shows that the row is no longer taken for a draft; otherwise saving the
    // height would create a second row. The size sent joins the saved width 20 with the typed 30.
    EXPECT_TRUE(updated.at("newPrintSpecs").is_null());
    ASSERT_EQ(updated.at("updatedPrintSpecs").size(), 1u);
    EXPECT_EQ(updated.at("updatedPrintSpecs")[0].at("id"), 501);
    EXPECT_EQ(updated.at("updatedPrintSpecs")[0].at("size"), "20×30 cm");
    EXPECT_TRUE(sentOnly("PUT", kTaskPath, 2));
}

TEST_F(TaskPanelFollowsTaskTest, ClickingARememberedReferenceInAnEmptyReferenceFieldSendsOneUpdateWithIt)
{
    // The history is one store for the whole process, so it is emptied before the test's own entry
    // goes in and again at the end.
    waitForTask(RefHistoryStore::instance().clear());
    waitForTask(RefHistoryStore::instance().recordRef(QStringLiteral("LOBBY-A")));
    DetailPanel *shown = openPanel(false);
    ASSERT_TRUE(shown);
    PrintSpecsEditor *editor = shown->overview()->specsEditor();
    ASSERT_TRUE(isShown(editor, "sharedReferenceLine")) << "no sizes: one reference for all";
    RefAutocompleteField *field = editor->sharedReference();
    auto *edit = qobject_cast<QLineEdit *>(field->field()->editor());
    ASSERT_TRUE(edit);
    edit->setFocus();
    // The list is not there until the field has focus, so it is waited for and fetched only then.
    ASSERT_TRUE(oz::test::waitUntil([field] { return field->suggestionList() != nullptr; }, 3000));
    RefSuggestionList *list = field->suggestionList();
    ASSERT_EQ(list->suggestions(), QStringList{QStringLiteral("LOBBY-A")});

    QTest::mouseClick(list, Qt::LeftButton, {}, list->lineRect(0).center());
    const tk::Json created = body("PUT", kTaskPath, 0);
    ASSERT_EQ(created.at("newPrintSpecs").size(), 1u);
    // With no size rows yet, the reference has nothing to update, so it goes out as one new spec
    // and updatedPrintSpecs stays null.
    EXPECT_EQ(created.at("newPrintSpecs")[0].at("ref"), "LOBBY-A");
    EXPECT_TRUE(created.at("updatedPrintSpecs").is_null());
    EXPECT_TRUE(sentOnly("PUT", kTaskPath, 1)) << "one update, with the chosen reference";
    waitForTask(RefHistoryStore::instance().clear());
}

TEST_F(TaskPanelFollowsTaskTest, OpeningTheDiscussionOfATaskNoLaneHoldsClearsItsBadge)
{
    // Set before the panel fetches the task. The numbers fit the messages below: three of them,
    // ids 5 to 7, of which two are unread.
    task = withFields(task, {{"unreadCount", 2}, {"messageCount", 3}, {"lastMessageId", 7}, {"firstMessageId", 5}});
    const auto message = [](int id) {
        return tk::Json{{"id", id}, {"message", "Proof " + std::to_string(id)}, {"date", "2026-03-02T09:05:00.000Z"},
                        {"user", {{"id", "u9"}, {"name", "Bo Lind"}}}, {"taskId", kTask}};
    };
    server().route("GET", QStringLiteral("/messages/id/7"), ScriptedReply::json(200, bodyOf(message(7))));
    // The newest message comes first, matching lastMessageId 7.
    server().route("GET", QStringLiteral("/messages/recent"),
                   ScriptedReply::json(200, bodyOf(tk::Json::array({message(7), message(6), message(5)}))));
    server().route("PATCH", QStringLiteral("/tasks/42/read"), ScriptedReply::json(200, "{}"));
    DetailPanel *shown = openPanel(false);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->toolbar()->discussionButton()->unreadCount(), 2);
    ASSERT_TRUE(oz::test::waitUntil([this] { return !fixture.container.read(messageNotifierProvider).messagesOfTask(kTask).empty(); }, 5000))
        << "the newest message in the window";

    QTest::mouseClick(shown->toolbar()->discussionButton(), Qt::LeftButton);
    EXPECT_EQ(body("PATCH", QStringLiteral("/tasks/42/read"), 0), (tk::Json{{"lastSeenMessageId", 7}}));
    // The PATCH route leaves the model's unreadCount at 2, so the badge's 0 cannot come from
    // fetching the task again.
    EXPECT_TRUE(oz::test::waitUntil([shown] { return shown->toolbar()->discussionButton()->unreadCount() == 0; }, 5000));
}

TEST_F(TaskPanelFollowsTaskTest, DeletingATaskTakesItsCardOffItsLaneAndLowersTheCountWithNoPlaceholderLeft)
{
    task = taskJson(kTask, "pending");
    others = {taskJson(41, "pending")};
    // Stored before the shell opens, so that the list screen starts as a board and has lanes to
    // look at.
    fixture.transport.host.preferences()["ozmira.task_list.view_mode"] = "board";
    shell = open();
    ASSERT_TRUE(shell);
    shell->onViewChanged(AdminView::list);
    BoardView *board = nullptr;
    KanbanLane *lane = nullptr;
    // Screen, board and lane are looked up from the top at each try, as any of them may not exist
    // yet. The count and the two cards come from separate requests, so both are waited for.
    ASSERT_TRUE(oz::test::waitUntil([&] {
        auto *list = qobject_cast<TaskListView *>(shell->workspace()->currentScreen());
        board = list ? list->findChild<BoardView *>() : nullptr;
        lane = board ? board->lane(TaskStatus::pending) : nullptr;
        return lane && lane->inputs().count == 2 && lane->taskAt(0) && lane->taskAt(1);
    }, 5000)) << "the pending lane with both tasks";

    shell->selectTask(kTask, QStringLiteral("p1"));
    ASSERT_TRUE(oz::test::waitUntil([this] { return panel() != nullptr; }, 5000));
    // Setting the flag makes every later answer agree with the deletion: 404 for the task, 41
    // alone in the lane, a count of 1.
    server().route("DELETE", QStringLiteral("/projects/tasks/42/"), [this](const RecordedRequest &) {
        deleted = true;
        return ScriptedReply::json(200, "{}");
    });
    QTest::mouseClick(panel()->toolbar()->deleteButton(), Qt::LeftButton);
    DeleteTaskDialog *dialog = nullptr;
    ASSERT_TRUE(oz::test::waitUntil([&] { return (dialog = fixture.window.findChild<DeleteTaskDialog *>()) != nullptr; }, 3000));
    QTest::mouseClick(dialog->deleteButton(), Qt::LeftButton);
    ASSERT_TRUE(oz::test::waitUntil([this] { return !shell->state().selectedTaskId; }, 5000)) << "the panel closes";

    // Fetches the lane anew and wants everything at once: no placeholder, a count of 1 and card 41
    // in first place. A count lowered without the card going, or the reverse, does not pass.
    const auto laneShowsOnlyTask41 = [&] {
        lane = board->lane(TaskStatus::pending);
        return lane && !lane->showsPlaceholders() && lane->inputs().count == 1 && lane->taskAt(0) && lane->taskAt(0)->id() == 41;
    };
    EXPECT_TRUE(oz::test::waitUntil(laneShowsOnlyTask41, 5000));
    EXPECT_EQ(lane->countText(), QStringLiteral("1"));
    // The server's word on the deletion, naming only the task, moves nothing again.
    const tk::Json gone{{"type", "deleted"}, {"taskId", kTask}, {"changedBy", "u1"}, {"timestamp", "2026-03-01T09:00:00Z"}};
    // Sent by hand and not through echo(), which would add the task and its changes.
    ASSERT_TRUE(peer.emitEvent(QStringLiteral("/tasks"), QStringLiteral("task:changed"), tk::Json::array({gone})));
    ASSERT_TRUE(peer.roundTrip(QStringLiteral("/tasks")));
    EXPECT_TRUE(runUntilIdle());
    EXPECT_TRUE(oz::test::waitUntil(laneShowsOnlyTask41, 5000));
}

} // namespace
} // namespace oz::test
