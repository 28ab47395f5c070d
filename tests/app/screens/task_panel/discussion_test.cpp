/*
 * Drives the task panel's discussion against a scripted HTTP server and a live socket.io peer, and
 * checks what the sheet, the message list and the preview strip show. A test scripts its replies
 * first, then loads the task into the cache and opens its panel, because loading can start as soon
 * as the panel is up. History arrives over HTTP, while a message that was just sent becomes a row
 * through the socket event. Delayed replies hold loading states long enough to be observed, and
 * waits on a condition take the place of fixed sleeps.
 */
#include "tests/app/screens/task_panel/detail_panel_fixture.h"

#include "providers/message_provider.h"
#include "screens/task_panel/discussion/compose_bar.h"
#include "screens/task_panel/discussion/discussion_preview_strip.h"
#include "screens/task_panel/discussion/discussion_sheet.h"
#include "screens/task_panel/discussion/discussion_sheet_header.h"
#include "screens/task_panel/discussion/empty_message_list.h"
#include "screens/task_panel/discussion/message_list.h"
#include "screens/task_panel/discussion/message_loading_indicator.h"
#include "screens/task_panel/discussion/message_row.h"
#include "screens/task_panel/discussion/panel_discussion.h"
#include "screens/task_panel/discussion/send_button.h"
#include "screens/task_panel/discussion/skeleton_message_list.h"
#include "screens/task_panel/discussion_button.h"
#include "screens/task_panel/overview_tab.h"
#include "screens/task_panel/panel_toolbar.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/support/snapshot.h"
#include "tests/support/socket_io_peer.h"
#include "tests/support/wait_for.h"

#include <toolkit/async/launch.h>

#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>

namespace oz::test {
namespace {

// The default task of the message builders. The tests also spell this number out in paths such as
// /tasks/57/read and in expected query strings, so those have to change with it.
constexpr int kTask = 57;

// The client takes its token from a coroutine. This one awaits nothing, so it finishes without
// suspending.
QCoro::Task<QString> discussionPeerToken()
{
    co_return QStringLiteral("valid-token");
}

// One message in the server's shape. An empty text becomes "Message <id>", so rows stay
// distinguishable without the caller naming them. User u1 is the signed-in user: the rows and the
// strip label that author "You" whatever name is given here.
tk::Json messageJson(int id, const char *author = "Bo Lind", const char *userId = "u9", const std::string &text = {}, int taskId = kTask)
{
    return {{"id", id},
            {"message", text.empty() ? "Message " + std::to_string(id) : text},
            {"date", "2026-03-02T09:05:00.000Z"},
            {"user", {{"id", userId}, {"name", author}, {"color", "#0EA5E9"}}},
            {"taskId", taskId}};
}

// Messages newest..oldest of a task, as the message replies list them.
QByteArray messagesReply(int newest, int oldest, int taskId = kTask)
{
    tk::Json list = tk::Json::array();
    // Both ends are included and ids run downwards: (30, 21) gives ten messages, 30 first. A
    // newest below the oldest gives an empty array.
    for (int id = newest; id >= oldest; --id)
        list.push_back(messageJson(id, "Bo Lind", "u9", {}, taskId));
    return bodyOf(list);
}

// The real socket.io peer, started before the panel's session so that its message client
// can name it.
struct DiscussionPeer {
    // The peer has to be started before its url is read, since the client is built with that
    // address.
    DiscussionPeer()
    {
        started = peer.start();
        client = std::make_shared<MessageWebSocketClient>(peer.url().toString(), &discussionPeerToken);
    }
    // Declared before the client, so the client is destroyed first and the peer is still there
    // while it goes.
    SocketIoPeer peer;
    // Kept as a flag because a constructor cannot use ASSERT_TRUE; SetUp checks it before anything
    // relies on the peer.
    bool started = false;
    std::shared_ptr<MessageWebSocketClient> client;
};

// The order of the bases matters: DiscussionPeer is constructed first, so its client already
// exists when it is handed to DetailPanelTest. Swapping them would pass on a shared pointer that
// has not been constructed yet.
class DiscussionTest : public DiscussionPeer, public DetailPanelTest
{
protected:
    DiscussionTest() : DetailPanelTest(client) {}

    void SetUp() override
    {
        ASSERT_TRUE(started) << peer.error().toStdString();
        // The connection runs alongside the test, and its handler drops any exception. A failed
        // connect therefore shows up as the wait below running out.
        tk::launch(client.get(), client->connect(), [](std::exception_ptr) {});
        // Events can reach the client only after it has joined the /messages namespace, so no test
        // body starts before the peer has recorded that.
        ASSERT_TRUE(peer.waitFor(SocketIoPeer::recordOf("connection", {{"nsp", "/messages"}})));
    }

    // The tasks in the default cache's pending lane; a loaded lane is not fetched again.
    void loadTasks(const tk::Json &tasks)
    {
        // The reply must be in place before loadLists asks for the lane. Because a loaded lane is
        // not fetched again, a test that needs several tasks passes them in one call.
        laneReply = ScriptedReply::json(200, bodyOf(tk::Json{{"tasks", tasks}}));
        loadLists();
    }
    // Task 57 with the given discussion fields in the cache, then its panel.
    DetailPanel *openTask(const tk::Json &fields)
    {
        // The fields decide what the panel believes about the discussion: lastMessageId and
        // firstMessageId bound the history, and unreadCount feeds the button's badge.
        loadTasks(tk::Json::array({withFields(taskJson(kTask), fields)}));
        return open(cached(kTask));
    }

    // These accessors go through the panel, so a task has to be open before they are used.
    [[nodiscard]] DiscussionSheet *sheet() const { return panel->discussion()->sheet(); }
    // Null until the sheet has been opened and again after it has closed, which is why the waits
    // test the pointer before they use it.
    [[nodiscard]] MessageList *list() const { return sheet()->messageList(); }
    [[nodiscard]] ComposeBar *compose() const { return sheet()->composeBar(); }
    [[nodiscard]] DiscussionPreviewStrip *strip() const { return panel->overview()->discussionPreview(); }
    // Reads the provider's current state at each call, so a wait that calls it sees progress.
    [[nodiscard]] MessageState window() { return fixture.container.read(messageNotifierProvider); }

    // Opens the sheet and waits until it stands in place.
    void openSheet()
    {
        panel->discussion()->open();
        // Full openness alone is not enough, as the tests go on to use the list. The sheet slides
        // in over time, so a short reply may already have been shown when this returns; tests that
        // look at loading either use long delays or open the sheet directly.
        ASSERT_TRUE(oz::test::waitUntil([this] { return sheet()->openness() == 1 && list(); }, 3000));
    }

    // Sends a "created" event as another user's change would arrive. The event's messageId is
    // taken from the message itself, so the two cannot disagree. The result says whether the peer
    // could emit, not whether the row has appeared.
    [[nodiscard]] bool serverSendsMessage(const tk::Json &message)
    {
        const tk::Json event{{"type", "created"}, {"messageId", message.at("id")}, {"message", message}, {"changedBy", "u9"},
                             {"timestamp", "2026-03-02T09:05:00Z"}};
        return peer.emitEvent(QStringLiteral("/messages"), QStringLiteral("message:changed"), tk::Json::array({event}));
    }

    // Ids in row order. Row 0 is the newest message, so front() is the newest held and back() the
    // oldest.
    [[nodiscard]] std::vector<int> rowIds() const
    {
        std::vector<int> ids;
        for (int index = 0; index < list()->rowCount(); ++index)
            ids.push_back(list()->row(index)->facts().message.id);
        return ids;
    }

    // The y position of a message's row as seen in the viewport, so it changes with scrolling as
    // well as with layout. Gives -1 when no row holds the message.
    [[nodiscard]] int viewportTopOf(int messageId) const
    {
        for (int index = 0; index < list()->rowCount(); ++index)
            if (list()->row(index)->facts().message.id == messageId)
                return list()->row(index)->mapTo(list()->scrollArea()->viewport(), QPoint(0, 0)).y();
        return -1;
    }
};

// Follows one message from blank input to live row, then a failed attempt. The row must come from
// the socket event and not from the POST reply, otherwise a sender would see the message twice.
TEST_F(DiscussionTest, SendingPostsOnceAndTheRowComesWithTheLiveEvent)
{
    openTask({});
    openSheet();
    QPlainTextEdit *field = compose()->field();
    RoleButton *send = compose()->sendButton();

    field->setFocus();
    // Typed key by key so that Return goes through the field's own key handling. The result holds
    // nothing but whitespace, which must not enable the button.
    QTest::keyClicks(field, QStringLiteral("   "));
    QTest::keyClick(field, Qt::Key_Return);
    QTest::keyClicks(field, QStringLiteral("  "));
    EXPECT_EQ(field->toPlainText(), QStringLiteral("   \n  ")) << "Return breaks the line";
    EXPECT_FALSE(send->isEnabled());
    // Calling send() directly goes past the disabled button, so the sheet's own check for blank
    // text is tested too. Had either attempt posted, the count of one further down would fail.
    sheet()->send();
    QTest::mouseClick(send, Qt::LeftButton);

    field->setPlainText(QStringLiteral("Hi"));
    EXPECT_TRUE(send->isEnabled());
    // The 150 ms delay keeps the first post in flight while the second click and the direct send()
    // arrive. Those two must be ignored, leaving a single request.
    server().route("POST", QStringLiteral("/messages"),
                   ScriptedReply{.status = 201, .body = bodyOf(messageJson(90, "Ada Stone", "u1")), .delay = std::chrono::milliseconds(150)});
    QTest::mouseClick(send, Qt::LeftButton);
    QTest::mouseClick(send, Qt::LeftButton);
    sheet()->send();
    EXPECT_TRUE(send->isBusy());
    ASSERT_TRUE(oz::test::waitUntil([&] { return !sheet()->isSending(); }, 3000));
    const QList<RecordedRequest> posts = requestsTo("POST", QStringLiteral("/messages"));
    ASSERT_EQ(posts.size(), 1);
    EXPECT_EQ(tk::Json::parse(posts.front().body.toStdString()), (tk::Json{{"message", "Hi"}, {"taskId", kTask}}));
    // The field is cleared after the server accepted the post; the failing case below shows that
    // it keeps its text otherwise.
    EXPECT_TRUE(field->toPlainText().isEmpty());
    EXPECT_EQ(list()->rowCount(), 0) << "the sheet adds no row of its own";

    // Carries the same id 90 as the POST reply, and user u1, so the row is labelled "You" although
    // the event says that u9 made the change.
    ASSERT_TRUE(serverSendsMessage(messageJson(90, "Ada Stone", "u1")));
    ASSERT_TRUE(oz::test::waitUntil([&] { return list()->rowCount() == 1; }, 5000));
    EXPECT_EQ(list()->row(0)->facts().authorLabel, QStringLiteral("You"));

    // A failed post keeps the text and lets the user try again.
    server().route("POST", QStringLiteral("/messages"), ScriptedReply::json(500, R"({"error":"down"})"));
    field->setPlainText(QStringLiteral("Again"));
    QTest::mouseClick(send, Qt::LeftButton);
    // Recorded requests add up over the test, so the second post makes two. Both conditions are
    // needed: isSending() could still be false, or already false, at a moment that says nothing
    // about this post.
    ASSERT_TRUE(oz::test::waitUntil([&] { return requestsTo("POST", QStringLiteral("/messages")).size() == 2 && !sheet()->isSending(); }, 3000));
    EXPECT_EQ(field->toPlainText(), QStringLiteral("Again"));
    EXPECT_TRUE(send->isEnabled());
    EXPECT_FALSE(send->isBusy());
}

// Drafts belong to a task and not to the field, which one sheet reuses as the panel moves between
// tasks.
TEST_F(DiscussionTest, EachTaskKeepsItsOwnDraft)
{
    openTask({});
    compose()->field()->setPlainText(QStringLiteral("For 57"));
    // Task 58 was never loaded into the cache, so its row is built from JSON. The panel stays the
    // same object, and that makes the switch of drafts visible.
    panel->setTask(taskRowOf(taskJson(58)));
    EXPECT_TRUE(compose()->text().isEmpty()) << "text typed for one task is not sent to another";
    EXPECT_EQ(sheet()->header()->reference(), QStringLiteral("TASK-58"));
    panel->setTask(cached(kTask));
    EXPECT_EQ(compose()->text(), QStringLiteral("For 57"));
}

// Reading is reported twice, on opening and on closing, with the highest message id that the
// client holds.
TEST_F(DiscussionTest, OpeningAndClosingMarkTheNewestHeldMessageRead)
{
    server().route("GET", QStringLiteral("/messages/recent"), ScriptedReply::json(200, messagesReply(30, 21)));
    server().route("PATCH", QStringLiteral("/tasks/57/read"), ScriptedReply::json(200, "{}"));
    openTask({{"unreadCount", 3}, {"messageCount", 30}, {"lastMessageId", 30}, {"firstMessageId", 1}});
    // The window must hold its ten messages before the click, because the id that gets reported
    // comes from what is held.
    ASSERT_TRUE(oz::test::waitUntil([&] { return window().messagesOfTask(kTask).size() == 10 && !sheet()->isLoading(); }, 3000));
    EXPECT_EQ(panel->toolbar()->discussionButton()->unreadCount(), 3);

    // The focus is expected directly after the click, without a wait, so it has to be set
    // synchronously; the PATCH follows later.
    QTest::mouseClick(panel->toolbar()->discussionButton(), Qt::LeftButton);
    EXPECT_EQ(window().focusTaskId, kTask);
    ASSERT_TRUE(oz::test::waitUntil([&] { return requestsTo("PATCH", QStringLiteral("/tasks/57/read")).size() == 1; }, 3000));
    // The window holds 30 down to 21, so 30 is reported.
    EXPECT_EQ(tk::Json::parse(requestsTo("PATCH", QStringLiteral("/tasks/57/read")).front().body.toStdString()),
              (tk::Json{{"lastSeenMessageId", 30}}));
    ASSERT_TRUE(oz::test::waitUntil([&] { return panel->toolbar()->discussionButton()->unreadCount() == 0; }, 3000));
    EXPECT_FALSE(panel->overview()->discussion()->count().has_value()) << "the section's unread chip goes too";

    // After opening the list stands at its newest message.
    ASSERT_TRUE(oz::test::waitUntil([&] { return sheet()->openness() == 1 && list(); }, 3000));
    EXPECT_EQ(sheet()->header()->title(), QStringLiteral("Discussion"));
    EXPECT_EQ(sheet()->header()->reference(), QStringLiteral("TASK-57"));
    ASSERT_TRUE(oz::test::waitUntil([&] { return list()->rowCount() == 10; }, 3000));
    EXPECT_EQ(list()->offsetFromNewest(), 0);

    // Closing clears the focus at once and sends a second PATCH, which brings the total to two.
    // The sheet itself goes later, as it first has to slide out.
    QTest::mouseClick(sheet()->header()->closeButton(), Qt::LeftButton);
    EXPECT_EQ(window().focusTaskId, std::nullopt);
    ASSERT_TRUE(oz::test::waitUntil([&] { return requestsTo("PATCH", QStringLiteral("/tasks/57/read")).size() == 2; }, 3000));
    ASSERT_TRUE(oz::test::waitUntil([&] { return sheet()->isHidden() && !list(); }, 3000)) << "closed, the sheet and its list are gone";
}

TEST_F(DiscussionTest, AtQuitTheServerHearsTheDiscussionWasLeftWithoutAMessageSeen)
{
    server().route("PATCH", QStringLiteral("/tasks/57/read"), ScriptedReply::json(200, "{}"));
    openTask({});
    // Raises the signal without quitting the application. The direct connection makes the handlers
    // run before invokeMethod returns.
    ASSERT_TRUE(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection));
    ASSERT_TRUE(oz::test::waitUntil([&] { return requestsTo("PATCH", QStringLiteral("/tasks/57/read")).size() == 1; }, 3000));
    // The task has no messages, so there is no id to report. The key is still sent with an
    // explicit null, which is not the same as leaving it out.
    EXPECT_EQ(tk::Json::parse(requestsTo("PATCH", QStringLiteral("/tasks/57/read")).front().body.toStdString()),
              (tk::Json{{"lastSeenMessageId", nullptr}}));
}

TEST_F(DiscussionTest, ATaskWithNothingHeldLoadsItsRecentMessagesUnderTheSkeleton)
{
    // The 300 ms delay leaves time to see the strip and the sheet in their loading state before
    // the messages come.
    server().route("GET", QStringLiteral("/messages/recent"),
                   ScriptedReply{.body = messagesReply(20, 1), .delay = std::chrono::milliseconds(300)});
    openTask({{"lastMessageId", 20}, {"firstMessageId", 1}, {"messageCount", 20}});
    EXPECT_EQ(strip()->content(), DiscussionPreviewStrip::Content::loading) << "the strip pulses while the window loads";
    // Opened directly and not through openSheet(): waiting for the slide to end could outlast the
    // delay, and the skeleton would be gone.
    panel->discussion()->open();
    ASSERT_TRUE(oz::test::waitUntil([&] { return list() != nullptr; }, 3000));
    EXPECT_TRUE(sheet()->isLoading());
    EXPECT_TRUE(list()->skeleton()->isVisible());
    ASSERT_TRUE(oz::test::waitUntil([&] { return !sheet()->isLoading(); }, 3000));
    const QList<RecordedRequest> recent = requestsTo("GET", QStringLiteral("/messages/recent"));
    // The strip and the sheet both wait for the same window, yet a single request is made.
    ASSERT_EQ(recent.size(), 1);
    EXPECT_EQ(recent.front().query, "taskId=57&limit=20");
    ASSERT_TRUE(oz::test::waitUntil([&] { return list()->rowCount() == 20 && list()->showsRows(); }, 3000));
    EXPECT_EQ(strip()->content(), DiscussionPreviewStrip::Content::message);
}

TEST_F(DiscussionTest, ATaskWithoutMessagesShowsTheEmptyStateAndTheStripSaysSo)
{
    // The count claims three messages, but no lastMessageId is given. The empty state follows from
    // the missing id, and the count does not override it.
    openTask({{"messageCount", 3}});
    openSheet();
    EXPECT_FALSE(sheet()->isLoading()) << "without a last message id there is nothing to load";
    EXPECT_TRUE(list()->emptyState()->isVisible());
    EXPECT_EQ(strip()->content(), DiscussionPreviewStrip::Content::empty);
    EXPECT_TRUE(requestsTo("GET", QStringLiteral("/messages/recent")).isEmpty());
}

// A page is requested at an end when the task's known bounds lie beyond the held rows. For task 63
// the one held message is 50 with bounds 1 and 60, so both directions are asked. For task 61 the
// held 30 to 28 equal the bounds, so neither is. A missing firstMessageId asks for nothing older.
TEST_F(DiscussionTest, TheListPagesAtItsEndsOnlyWhereMoreLies)
{
    struct Case {
        const char *name;
        int taskId;
        tk::Json fields;
        int newest;
        int oldest;
        bool newer;
        bool older;
    };
    const std::vector<Case> cases{
        {"newest_is_the_last", 61, {{"lastMessageId", 30}, {"firstMessageId", 28}}, 30, 28, false, false},
        {"no_first_message_id", 62, {{"lastMessageId", 40}}, 40, 38, false, false},
        {"a_single_middle_message", 63, {{"lastMessageId", 60}, {"firstMessageId", 1}}, 50, 50, true, true},
    };
    tk::Json tasks = tk::Json::array();
    for (const Case &row : cases)
        tasks.push_back(withFields(taskJson(row.taskId), row.fields));
    // Loaded together up front, since a second call could not add tasks to a lane that is already
    // loaded.
    loadTasks(tasks);
    // Pages come back empty, so an answered request adds no rows and the ends stay where the case
    // put them.
    server().route("GET", QStringLiteral("/messages"), ScriptedReply::json(200, "[]"));
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        server().route("GET", QStringLiteral("/messages/recent"), ScriptedReply::json(200, messagesReply(row.newest, row.oldest, row.taskId)));
        open(cached(row.taskId));
        openSheet();
        ASSERT_TRUE(oz::test::waitUntil([&] { return list()->rowCount() > 0 && list()->showsRows(); }, 3000));
        // What the rows asked for has come by the time a request sent after it is answered.
        QCoreApplication::processEvents();
        ASSERT_TRUE(fixture.transport.roundTrip());
        // Looks through the requests of the whole test. The task id in the prefix keeps one case
        // from matching another's requests, and the limit at the end of the query is left open.
        const auto asked = [&](const QString &prefix) {
            return std::ranges::any_of(requestsTo("GET", QStringLiteral("/messages")),
                                       [&prefix](const RecordedRequest &request) { return request.query.startsWith(prefix.toUtf8()); });
        };
        EXPECT_EQ(asked(QStringLiteral("afterId=%1&taskId=%2").arg(row.newest).arg(row.taskId)), row.newer);
        EXPECT_EQ(asked(QStringLiteral("beforeId=%1&taskId=%2").arg(row.oldest).arg(row.taskId)), row.older);
        close();
    }
}

TEST_F(DiscussionTest, OlderRowsComeInAboveWithoutMovingTheRowsOnScreen)
{
    tk::Json recent = tk::Json::array();
    for (int id = 50; id >= 36; --id)
        recent.push_back(messageJson(id, id % 2 ? "Bo Lind" : "Ada Stone"));
    server().route("GET", QStringLiteral("/messages/recent"), ScriptedReply::json(200, bodyOf(recent)));
    // Twenty older messages, 35 down to 16, which make 35 rows with the fifteen held. The delay
    // gives time to measure while the loading band is still shown.
    server().route("GET", QStringLiteral("/messages"), ScriptedReply{.body = messagesReply(35, 16), .delay = std::chrono::milliseconds(200)});
    openTask({{"lastMessageId", 50}, {"firstMessageId", 1}});
    openSheet();
    // Without overflow the scroll bar has no range, and moving it to 0 would change nothing.
    ASSERT_TRUE(oz::test::waitUntil([&] { return list()->rowCount() == 15 && list()->overflows(); }, 3000));
    // The newest message stands at the bottom, so the top of the range is the oldest end and asks
    // for the older page.
    list()->scrollArea()->verticalScrollBar()->setValue(0);
    ASSERT_TRUE(oz::test::waitUntil([&] { return list()->isLoadingOlder(); }, 3000));
    EXPECT_TRUE(list()->olderIndicator()->isVisible());
    // Lets the band's layout settle, so that the position measured next already includes it.
    QCoreApplication::processEvents();
    // Message 36 is the oldest held, the row right below where the new ones are inserted, so any
    // shift shows on it.
    const int before = viewportTopOf(36);
    ASSERT_TRUE(oz::test::waitUntil([&] { return list()->rowCount() == 35 && !list()->isLoadingOlder(); }, 3000));
    // The rows above and the band's room that goes are all above it: the row stays where it was.
    EXPECT_TRUE(oz::test::waitUntil([&] { return list()->overflows() && viewportTopOf(36) == before; }, 3000))
        << "moved from " << before << " to " << viewportTopOf(36);
    EXPECT_EQ(requestsTo("GET", QStringLiteral("/messages")).front().query, "beforeId=36&taskId=57&limit=20");
}

// The window is capped at forty. Thirty held (50 to 21) and twenty older (20 to 1) make fifty, so
// the ten at the far end, 50 to 41, are dropped and 40 becomes the newest row.
TEST_F(DiscussionTest, TwentyOlderOnThirtyHeldKeepFortyWithoutTheNewestAndFadeIn)
{
    server().route("GET", QStringLiteral("/messages/recent"), ScriptedReply::json(200, messagesReply(50, 21)));
    server().route("GET", QStringLiteral("/messages"), ScriptedReply::json(200, messagesReply(20, 1)));
    openTask({{"lastMessageId", 50}, {"firstMessageId", 1}});
    openSheet();
    ASSERT_TRUE(oz::test::waitUntil([&] { return list()->rowCount() == 30; }, 3000));
    list()->scrollArea()->verticalScrollBar()->setValue(0);
    ASSERT_TRUE(oz::test::waitUntil([&] { return list()->rowCount() == 40; }, 3000));
    EXPECT_EQ(rowIds().front(), 40) << "the ten newest left the window";
    EXPECT_EQ(rowIds().back(), 1);
    std::set<int> older;
    for (int id = 1; id <= 20; ++id)
        older.insert(id);
    // The marks cover just the rows that came with the page, not the twenty that were already
    // shown. They have to be read before the fade ends, as they are cleared then.
    EXPECT_EQ(list()->arrivedMessages(), older);
    ASSERT_TRUE(oz::test::waitUntil([&] { return list()->arrivedMessages().empty(); }, 3000)) << "the marks clear after the fade";
}

TEST_F(DiscussionTest, ALiveMessageAtTheBottomFadesInAndStaysInView)
{
    server().route("GET", QStringLiteral("/messages/recent"), ScriptedReply::json(200, messagesReply(30, 11)));
    // firstMessageId equals the oldest held message, so no older page is due and the step from 20
    // to 21 rows can come from the live event alone.
    openTask({{"lastMessageId", 30}, {"firstMessageId", 11}});
    openSheet();
    ASSERT_TRUE(oz::test::waitUntil([&] { return list()->rowCount() == 20 && list()->overflows(); }, 3000));
    // The list follows a new message if it stands at the bottom, so that position has to be
    // reached before the event is sent.
    ASSERT_TRUE(oz::test::waitUntil([&] { return list()->offsetFromNewest() == 0; }, 3000));
    ASSERT_TRUE(serverSendsMessage(messageJson(31)));
    ASSERT_TRUE(oz::test::waitUntil([&] { return list()->rowCount() == 21; }, 5000));
    EXPECT_EQ(list()->arrivedMessages(), std::set<int>{31});
    QCoreApplication::processEvents();
    EXPECT_EQ(list()->offsetFromNewest(), 0);
    const QRect viewport = list()->scrollArea()->viewport()->rect();
    // Row 0 in viewport coordinates. contains() demands the whole row, so a message cut off at the
    // edge would fail.
    const QRect newest(list()->row(0)->mapTo(list()->scrollArea()->viewport(), QPoint(0, 0)), list()->row(0)->size());
    EXPECT_TRUE(viewport.contains(newest));
}

TEST_F(DiscussionTest, TheStripShowsTheNewestMessageInTwoLines)
{
    // Five lines where the strip has room for two. The second ends in an ellipsis to show that
    // more follows.
    tk::Json own = messageJson(30, "Ada Stone", "u1", "one\ntwo\nthree\nfour\nfive");
    server().route("GET", QStringLiteral("/messages/recent"), ScriptedReply::json(200, bodyOf(tk::Json::array({own}))));
    openTask({{"lastMessageId", 30}});
    ASSERT_TRUE(oz::test::waitUntil([&] { return strip()->content() == DiscussionPreviewStrip::Content::message; }, 3000));
    EXPECT_EQ(strip()->authorLabel(), QStringLiteral("You"));
    EXPECT_EQ(strip()->shownLines(), (QStringList{QStringLiteral("one"), QStringLiteral("two…")}));
    QTest::mouseClick(strip(), Qt::LeftButton);
    EXPECT_TRUE(panel->discussion()->isOpen()) << "a click on the strip opens the discussion";
}

// The sheet's faces (grouped rows with a page loading above them, the skeleton, the empty
// state) and the strip's (the newest message, loading, no messages), in both looks.
TEST_F(DiscussionTest, Pictures)
{
    const int withRows = 57;
    const int loading = 58;
    const int empty = 59;
    loadTasks(tk::Json::array({withFields(taskJson(withRows), {{"lastMessageId", 18}, {"firstMessageId", 1}, {"messageCount", 18}, {"unreadCount", 2}}),
                               withFields(taskJson(loading), {{"lastMessageId", 70}, {"messageCount", 4}}), taskJson(empty)}));
    tk::Json messages = tk::Json::array();
    const char *authors[] = {"Bo Lind", "Bo Lind", "Ada Stone", "Ada Stone", "Ada Stone", "Cy Moor", "Bo Lind", "Bo Lind"};
    for (int id = 18; id >= 11; --id) {
        const std::string text = id == 16 ? "The proof is attached. Could you check the bleed on the left edge before we print the banner?"
                                         : "Message " + std::to_string(id);
        // authors is indexed from the oldest message: id 11 takes entry 0 and id 18 entry 7. Ids
        // 13 to 15 take entries 2 to 4, Ada Stone, and must carry u1 so that they are shown as the
        // user's own.
        messages.push_back(messageJson(id, authors[id - 11], id >= 13 && id <= 15 ? "u1" : "u9", text, withRows));
    }
    // Slow pages, so that the pictures catch them loading; each ends before the next picture.
    const ScriptedReply slowNothing{.body = "[]", .delay = std::chrono::milliseconds(700)};
    server().route("GET", QStringLiteral("/messages"), slowNothing);
    for (const bool dark : {false, true}) {
        // The look holds for one round of the loop and ends with it, so it has to be created
        // before the panel of that round.
        const PlatformLookScope look(dark);
        const QString suffix = dark ? QStringLiteral("_dark") : QString();
        const auto shoot = [&](const char *name) {
            // The Discussion section sits at the Overview's foot.
            panel->overview()->ensureWidgetVisible(strip());
            QCoreApplication::processEvents();
            EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("task_panel/discussion/%1%2").arg(QString::fromLatin1(name), suffix)).isEmpty());
        };

        // Set before the panel opens, since opening asks for the recent messages. The same path is
        // scripted anew for the skeleton further down.
        server().route("GET", QStringLiteral("/messages/recent"), ScriptedReply::json(200, bodyOf(messages)));
        open(cached(withRows));
        ASSERT_TRUE(oz::test::waitUntil([&] { return strip()->content() == DiscussionPreviewStrip::Content::message; }, 3000));
        shoot("strip_message");
        openSheet();
        list()->scrollArea()->verticalScrollBar()->setValue(0);
        ASSERT_TRUE(oz::test::waitUntil([&] { return list()->isLoadingOlder() && list()->olderIndicator()->isVisible(); }, 3000));
        shoot("sheet_rows");
        ASSERT_TRUE(oz::test::waitUntil([&] { return !window().isLoading; }, 3000));
        close();

        // Long enough for the skeleton's last row to have faded in, on a slow (sanitized) build too.
        server().route("GET", QStringLiteral("/messages/recent"), ScriptedReply{.body = "[]", .delay = std::chrono::milliseconds(4000)});
        open(cached(loading));
        shoot("strip_loading");
        openSheet();
        // The rows fade in one after another, so the last one at full opacity means that the whole
        // skeleton is shown.
        ASSERT_TRUE(oz::test::waitUntil([&] { return list()->skeleton()->rowOpacity(SkeletonMessageList::kRows - 1) == 1; }, 3000));
        shoot("sheet_skeleton");
        // The limit is above the reply's 4000 ms, so the load ends before the panel closes and
        // cannot run into the next picture.
        ASSERT_TRUE(oz::test::waitUntil([&] { return !window().isLoading; }, 10000));
        close();

        open(cached(empty));
        shoot("strip_empty");
        openSheet();
        ASSERT_TRUE(oz::test::waitUntil([&] { return list()->emptyState()->appearance() == 1; }, 3000));
        shoot("sheet_empty");
        close();
    }
}

} // namespace
} // namespace oz::test
