/*
 * Checks a message holder that is fed from two sides: pages fetched from a scripted HTTP server,
 * and live events emitted by hand on a socket client. Both end in one window of messages, read
 * back whole or by task. Around that window the tests follow the unread count updates sent to
 * listeners and the load phases kept for each discussion, for its recent page and for its older
 * and newer ends.
 */
#include "notifiers/message_notifier.h"

#include "core/api/websocket_clients/message_web_socket_client.h"
#include "core/models/current_user.h"
#include "tests/app/core/api/websocket_clients/realtime_fixture.h"
#include "tests/app/core/testing/transport_fixture.h"
#include "tests/support/wait_for.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

namespace oz::test {
namespace {

// The first arg() fills both %1 markers and the second fills %2, so messageJson(12, 7) is message
// 12 with the text "m12" in task 7. The author is u9 in each case; the tests vary who made a
// change through changedBy instead.
QByteArray messageJson(int id, int taskId)
{
    return QStringLiteral(R"({"id":%1,"message":"m%1","date":"2024-03-01T08:00:00.000Z","user":{"id":"u9","name":"Bo"},"taskId":%2})")
        .arg(id)
        .arg(taskId)
        .toUtf8();
}

// Lists the ids downwards, both ends included: 49 to 30 gives 20 messages. Each entry but the
// oldest is followed by a comma, and a newest id below the oldest gives an empty array.
QByteArray messageListJson(int newest, int oldest, int taskId)
{
    QByteArray list = "[";
    for (int id = newest; id >= oldest; --id)
        list += messageJson(id, taskId) + (id > oldest ? "," : "");
    return list + "]";
}

class MessageNotifierTest : public testing::Test
{
protected:
    MessageNotifierTest()
    {
        // The members are built before this body runs, so the notifier exists before there is a
        // current user. The id "me" is what changedBy is matched against.
        CurrentUser::set(User::fromJson(tk::Json::parse(
            R"({"id":"me","name":"Ada","role":"admin","email":"ada@print.example","createdAt":"2024-01-02T03:04:05.000Z"})")));
    }
    // The current user is static state and would otherwise still be set for the next test.
    ~MessageNotifierTest() override { CurrentUser::clear(); }

    // Hands a live event to the holder as the socket client would, and lets it be delivered.
    void hear(MessageChangeEvent event)
    {
        emit client->messageChanges(event);
        QCoreApplication::processEvents();
    }

    // The message belongs to task 7 in each case; only the id and the person behind the change
    // vary.
    MessageChangeEvent created(int id, std::optional<QString> by)
    {
        return {.type = MessageChangeType::created,
                .messageId = id,
                .message = Message::fromJson(tk::Json::parse(messageJson(id, 7).toStdString())),
                .changedBy = std::move(by)};
    }

    TransportFixture fixture;
    // Never connected: the events are handed over by hear().
    std::shared_ptr<MessageWebSocketClient> client = std::make_shared<MessageWebSocketClient>(fixture.baseUrl(), &noToken);
    MessageNotifier notifier{std::make_shared<const MessageRepo>(), client};
};

TEST_F(MessageNotifierTest, ALiveMessageMovesItsTasksUnreadCountByWhoWroteIt)
{
    std::vector<UnreadCountUpdate> updates;
    QObject listener;
    const auto subscription = notifier.unreadCountChanges().listen(&listener, [&](const UnreadCountUpdate &update) { updates.push_back(update); });
    hear(created(11, QStringLiteral("me")));
    hear(created(12, QStringLiteral("someone")));
    // The same event again must neither add a message nor raise the count, so three events lead to
    // two updates and two messages.
    hear(created(12, QStringLiteral("someone")));
    QCoreApplication::processEvents();
    // One's own message sets the count to 0, since whoever writes has read the discussion. Someone
    // else's gives no absolute count, only a step of 1 for the listener to add.
    const std::vector<UnreadCountUpdate> expected{
        {.taskId = 7, .messageId = 11, .unreadCount = 0, .incrementUnreadCount = 0},
        {.taskId = 7, .messageId = 12, .unreadCount = std::nullopt, .incrementUnreadCount = 1},
    };
    EXPECT_EQ(updates, expected);
    ASSERT_EQ(notifier.state().messages.size(), 2u);
    // The newest message comes first, as in the pages the server sends.
    EXPECT_EQ(notifier.state().messages.front().id, 12);
}

TEST_F(MessageNotifierTest, AnOlderPageThatFailsSetsAnErrorAndCanBeRetried)
{
    fixture.server.enqueue(ScriptedReply::json(500, R"({"message":"down"})"));
    EXPECT_TRUE(waitForTask(notifier.getMessagesBefore(50, 7)).empty());
    // The text is the holder's own; the "down" sent by the server is not shown.
    EXPECT_EQ(notifier.state().error, QStringLiteral("Failed to load older messages"));
    EXPECT_FALSE(notifier.state().isLoading);

    // The same page is asked for again, and its success has to clear the error left by the first
    // attempt.
    fixture.server.enqueue(ScriptedReply::json(200, messageListJson(49, 30, 7)));
    EXPECT_EQ(waitForTask(notifier.getMessagesBefore(50, 7)).size(), 20u);
    EXPECT_EQ(notifier.state().error, std::nullopt);
    EXPECT_EQ(notifier.state().messages.size(), 20u);
    const RecordedRequest &request = fixture.server.requests().constLast();
    EXPECT_EQ(request.path, "/messages");
    EXPECT_EQ(request.query, "beforeId=50&taskId=7&limit=20");
}

TEST_F(MessageNotifierTest, OpeningADiscussionFetchesOnlyWhatTheWindowLacks)
{
    // Ids 20 to 11 include message 20, the one passed to openDiscussion(), so the window reaches
    // as far as the discussion does.
    fixture.server.enqueue(ScriptedReply::json(200, messageListJson(20, 11, 7)));
    waitForTask(notifier.openDiscussion(7, 20));
    EXPECT_EQ(notifier.state().messagesOfTask(7).size(), 10u);
    EXPECT_EQ(notifier.state().focusTaskId, 7) << "the window spares the open discussion";
    EXPECT_EQ(fixture.server.requests().constLast().path, "/messages/recent");
    EXPECT_EQ(fixture.server.requests().constLast().query, "taskId=7&limit=20");

    // Message 20 is already held, so this opening sends nothing and the count stays at 1.
    waitForTask(notifier.openDiscussion(7, 20));
    EXPECT_EQ(fixture.server.requestCount(), 1);
}

TEST_F(MessageNotifierTest, ARecentPageFailureReadsSomethingWentWrong)
{
    fixture.server.enqueue(ScriptedReply::json(500, R"({"message":"database down"})"));
    EXPECT_TRUE(waitForTask(notifier.getRecent(7)).empty());
    EXPECT_EQ(notifier.state().error, QStringLiteral("Something went wrong"));
}

TEST_F(MessageNotifierTest, ADiscussionsRecentLoadHasAPhaseThatFailsAndLoadsOnRetry)
{
    EXPECT_EQ(notifier.state().discussionOf(7), DiscussionLoads{}) << "never asked for";
    // With no last message id there is nothing to fetch, yet the phase still becomes loaded, so
    // the discussion does not look as if it were waiting.
    waitForTask(notifier.openDiscussion(7, std::nullopt));
    EXPECT_EQ(notifier.state().discussionOf(7).recent, LoadPhase::loaded()) << "a task without messages fetches nothing";
    EXPECT_EQ(fixture.server.requestCount(), 0);

    fixture.server.enqueue(ScriptedReply::json(500, R"({"message":"down"})"));
    auto opening = notifier.openDiscussion(8, 20);
    // The call sets the phase before it returns its task, so the loading state can be seen without
    // waiting.
    EXPECT_TRUE(notifier.state().discussionOf(8).recent.isLoading());
    waitForTask(std::move(opening));
    EXPECT_EQ(notifier.state().discussionOf(8).recent, LoadPhase::failed(QStringLiteral("Something went wrong")));

    // A failed phase does not count as loaded: opening the discussion again sends a second
    // request.
    fixture.server.enqueue(ScriptedReply::json(200, messageListJson(20, 11, 8)));
    waitForTask(notifier.openDiscussion(8, 20));
    EXPECT_EQ(notifier.state().discussionOf(8).recent, LoadPhase::loaded());
    EXPECT_EQ(notifier.state().messagesOfTask(8).size(), 10u);
    EXPECT_EQ(fixture.server.requestCount(), 2);
}

TEST_F(MessageNotifierTest, OnePageIsOutAtEachEndOfADiscussionAtATime)
{
    // Both directions use the same path, so the reply is chosen by the query: beforeId gets 49 to
    // 30, and the other direction gets 70 to 51. The delay keeps the first pages out while the
    // later calls are made.
    fixture.server.route("GET", QStringLiteral("/messages"), [](const RecordedRequest &request) {
        ScriptedReply reply = ScriptedReply::json(200, request.query.startsWith(QStringLiteral("beforeId")) ? messageListJson(49, 30, 7)
                                                                                                            : messageListJson(70, 51, 7));
        reply.delay = std::chrono::milliseconds(100);
        return reply;
    });
    // All three calls are made before one is awaited; awaiting the first would let it finish, and
    // the second older page would then be a request in its own right.
    auto older = notifier.pageOlder(50, 7);
    auto olderAgain = notifier.pageOlder(50, 7);
    auto newer = notifier.pageNewer(50, 7);
    EXPECT_TRUE(notifier.state().discussionOf(7).older.isLoading());
    EXPECT_TRUE(notifier.state().discussionOf(7).newer.isLoading());
    // The call that sent nothing must still complete, or its caller would wait forever.
    waitForTask(std::move(olderAgain));
    waitForTask(std::move(older));
    waitForTask(std::move(newer));
    EXPECT_EQ(fixture.server.requestCount(), 2) << "the second older page sent nothing";
    EXPECT_EQ(notifier.state().discussionOf(7).older, LoadPhase::loaded());
    EXPECT_EQ(notifier.state().discussionOf(7).newer, LoadPhase::loaded());
}

} // namespace
} // namespace oz::test
