/*
 * Checks how messages pushed over the message socket change the counters of the task they belong
 * to. The fixture signs in a user with id "me", and the test sends one message by somebody else
 * and one by that user. The tasks arrive over their own socket first, since a message can only
 * move the counters of a task that is already held.
 */
#include "providers/message_provider.h"

#include "core/models/current_user.h"
#include "providers/task_provider.h"
#include "tests/app/core/testing/task_json.h"
#include "tests/app/providers/session_clients.h"
#include "tests/support/wait_for.h"

#include <toolkit/state/provider_container.h>

#include <QTest>

#include <gtest/gtest.h>

namespace oz::test {
namespace {

class SessionMessages : public SessionClients
{
protected:
    void SetUp() override
    {
        SessionClients::SetUp();
        // The id matters: a message by "me" has to be told apart from one by another user.
        CurrentUser::set(User::fromJson(tk::Json::parse(
            R"({"id":"me","name":"Ada","role":"admin","email":"ada@print.example","createdAt":"2024-01-02T03:04:05.000Z"})")));
    }
    // The current user is set through static calls, so it would otherwise carry over into later
    // tests.
    void TearDown() override { CurrentUser::clear(); }

    // The author goes into both the message's user and changedBy, so the two never disagree.
    [[nodiscard]] bool serverSendsMessage(int messageId, int taskId, const char *by)
    {
        const tk::Json message{{"id", messageId},  {"message", "Proof attached"}, {"date", "2024-03-01T08:00:00.000Z"},
                               {"user", {{"id", by}, {"name", by}}}, {"taskId", taskId}};
        const tk::Json event{{"type", "created"}, {"messageId", messageId}, {"message", message},
                             {"changedBy", by},   {"timestamp", "2024-03-01T08:00:00Z"}};
        return peer.emitEvent(QStringLiteral("/messages"), QStringLiteral("message:changed"), tk::Json::array({event}));
    }
};

// The default values describe a task that no message has touched yet.
struct Counters {
    int unread = 0;
    int messages = 0;
    std::optional<int> lastMessageId;
    friend bool operator==(const Counters &, const Counters &) = default;
};

void PrintTo(const Counters &counters, std::ostream *out)
{
    *out << "unread " << counters.unread << ", messages " << counters.messages << ", last "
         << (counters.lastMessageId ? std::to_string(*counters.lastMessageId) : "none");
}

// A live message reaches the task it belongs to through the session's own providers: the
// message socket's event moves the un-paged holder's counters of that task.
TEST_F(SessionMessages, ALiveMessageMovesItsTasksCountersByWhoWroteIt)
{
    tk::ProviderContainer session;
    (void)session.read(taskNotifierProvider);
    (void)session.read(messageNotifierProvider);
    ASSERT_TRUE(serverSaysConnected("/tasks"));
    ASSERT_TRUE(serverSaysConnected("/messages"));
    // Task 8 gets no message and shows whether a change spills over to other tasks.
    const tk::Json tasks = tk::Json::array({taskJson(7), taskJson(8)});
    ASSERT_TRUE(peer.emitEvent(QStringLiteral("/tasks"), QStringLiteral("tasks:list"), tk::Json::array({{{"tasks", tasks}}})));
    const auto counters = [&session](int taskId) {
        const TaskRow task = session.read(taskNotifierProvider).taskById(taskId);
        // An absent task gives unread -1, which differs from the default Counters, so the wait
        // below cannot end before the list has arrived.
        return task ? Counters{task->unreadCount, task->messageCount, task->lastMessageId} : Counters{.unread = -1};
    };
    ASSERT_TRUE(oz::test::waitUntil([&] { return counters(7) == Counters{}; }, 5000));

    ASSERT_TRUE(serverSendsMessage(12, 7, "someone"));
    ASSERT_TRUE(oz::test::waitUntil([&] { return counters(7).messages == 1; }, 5000));
    EXPECT_EQ(counters(7), (Counters{.unread = 1, .messages = 1, .lastMessageId = 12}));

    ASSERT_TRUE(serverSendsMessage(13, 7, "me"));
    ASSERT_TRUE(oz::test::waitUntil([&] { return counters(7).messages == 2; }, 5000));
    // The user's own message raises the total from 1 to 2 but takes unread from 1 to 0.
    EXPECT_EQ(counters(7), (Counters{.unread = 0, .messages = 2, .lastMessageId = 13}));
    EXPECT_EQ(counters(8), Counters{}) << "another task's counters stay";
}

} // namespace
} // namespace oz::test
