/*
 * Checks how the message and inbox windows are trimmed to 40 rows as pages arrive. Both states are
 * treated as values: copyWith merges a page into the held rows and returns a new state, and the
 * direction tells which end gives up rows, the oldest for a newer page and the newest for an older
 * one. The parameterised cases run against both windows, so the two must trim alike. The remaining
 * tests cover live messages, the task in focus, errors and seen marks.
 */
#include "states/inbox_state.h"
#include "states/message_state.h"
#include "utils/merge_by_object_id.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace oz::test {
namespace {

// Ids from `newest` down to `oldest`, the order both windows keep.
std::vector<int> idsDown(int newest, int oldest)
{
    std::vector<int> ids;
    for (int id = newest; id >= oldest; --id)
        ids.push_back(id);
    return ids;
}

Message messageOf(int id, int taskId = 7)
{
    return Message{.id = id, .message = QStringLiteral("m%1").arg(id), .taskId = taskId};
}

std::vector<Message> messagesOf(const std::vector<int> &ids, int taskId = 7)
{
    std::vector<Message> messages;
    for (int id : ids)
        messages.push_back(messageOf(id, taskId));
    return messages;
}

std::vector<InboxItem> itemsOf(const std::vector<int> &ids)
{
    std::vector<InboxItem> items;
    for (int id : ids)
        items.push_back(InboxItem::fromActivity(TaskActivity{.id = id}));
    return items;
}

template<class T>
std::vector<int> idsOf(const std::vector<T> &rows)
{
    std::vector<int> ids;
    for (const T &row : rows)
        ids.push_back(objectIdOf(row));
    return ids;
}

// One arrival of a page: the ids held before it, the ids it brings, and the ids left afterwards,
// newest first.
struct WindowCase {
    const char *name;
    std::vector<int> held;
    std::vector<int> page;
    NewMessageState direction;
    std::vector<int> expected;
};

// Ranges include both ends, so 100 down to 61 is a full window of 40. A page of 120 to 101 brings
// 20 rows, so 80 to 61 go and 120 to 81 stay. In the last case all 50 rows of the page stay and
// the 10 held rows go, so the page is not cut to 40.
const std::vector<WindowCase> kWindowCases{
    {"newer_page_drops_the_oldest", idsDown(100, 61), idsDown(120, 101), NewMessageState::messagesAfter, idsDown(120, 81)},
    {"older_page_drops_the_newest", idsDown(100, 61), idsDown(60, 41), NewMessageState::messagesBefore, idsDown(80, 41)},
    {"room_for_the_whole_page", idsDown(100, 71), idsDown(70, 61), NewMessageState::messagesBefore, idsDown(100, 61)},
    {"one_newer_in_a_full_window", idsDown(100, 61), {101}, NewMessageState::messagesAfter, idsDown(101, 62)},
    {"page_larger_than_the_window_stays_whole", idsDown(10, 1), idsDown(100, 51), NewMessageState::messagesAfter, idsDown(100, 51)},
};

class WindowTrim : public testing::TestWithParam<WindowCase> {};

TEST_P(WindowTrim, MessageWindowMakesRoomAtTheFarEnd)
{
    const WindowCase &row = GetParam();
    MessageState state{.messages = messagesOf(row.held)};
    state = state.copyWith({.newMessageState = row.direction, .newMessages = messagesOf(row.page)});
    EXPECT_EQ(idsOf(state.messages), row.expected);
}

TEST_P(WindowTrim, InboxWindowMakesRoomAtTheFarEnd)
{
    const WindowCase &row = GetParam();
    InboxState state{.newItems = itemsOf(row.held)};
    state = state.copyWith({.newItemState = row.direction, .newItems = itemsOf(row.page)});
    EXPECT_EQ(idsOf(state.newItems), row.expected);
}

INSTANTIATE_TEST_SUITE_P(States, WindowTrim, testing::ValuesIn(kWindowCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(MessageState, ALiveMessageInAFullWindowKeepsTheNewestBeforeIt)
{
    MessageState state{.messages = messagesOf(idsDown(100, 61))};
    // No direction is given; the sent message goes in front and id 61 falls off the far end.
    state = state.copyWith({.isSendMessage = true, .newMessages = std::vector<Message>{messageOf(101)}});
    EXPECT_EQ(idsOf(state.messages), idsDown(101, 62));
    EXPECT_EQ(state.messages[1].id, 100);
}

TEST(MessageState, AFullWindowSparesTheTaskOnScreen)
{
    // The oldest ten belong to the task whose discussion is open: the newer page takes room
    // from the other task's messages instead.
    std::vector<Message> held = messagesOf(idsDown(100, 71), 1);
    const std::vector<Message> focused = messagesOf(idsDown(70, 61), 2);
    held.insert(held.end(), focused.begin(), focused.end());
    MessageState state = MessageState{.messages = held}.withFocusTask(2);
    // 30 rows of task 1 and 10 of task 2 fill the window. Five more push out ids 75 to 71, the
    // oldest of task 1, though 70 to 61 are older still.
    state = state.copyWith({.newMessages = messagesOf(idsDown(105, 101), 1)});
    std::vector<int> expected = idsDown(105, 76);
    const std::vector<int> focusedIds = idsDown(70, 61);
    expected.insert(expected.end(), focusedIds.begin(), focusedIds.end());
    EXPECT_EQ(idsOf(state.messages), expected);
}

TEST(MessageState, SendingNeedsExactlyOneMessage)
{
    // The copy has to throw before FAIL is reached, and its text names the count it was given,
    // here 2.
    try {
        (void)MessageState{}.copyWith({.isSendMessage = true, .newMessages = messagesOf({2, 1})});
        FAIL() << "no failure";
    } catch (const std::invalid_argument &error) {
        EXPECT_STREQ(error.what(),
                     "To send/create a message, the new messages parameter should hold exactly 1 new message object, found: 2");
    }
}

TEST(MessageState, ACopyWithoutAnErrorClearsTheShownOne)
{
    const MessageState failed = MessageState{}.copyWith({.error = QStringLiteral("down"), .isLoading = false});
    EXPECT_EQ(failed.error, QStringLiteral("down"));
    // The error is not carried over from the old state: leaving it out of the change sets it to
    // none.
    EXPECT_EQ(failed.copyWith({.connectionStatus = ConnectionStatus::connected}).error, std::nullopt);
}

TEST(InboxState, MarkAsSeenMarksEveryItemOfThatActivityAndKeepsTheCounts)
{
    // Two items share activity 9, and both get marked, on the item and on the activity inside it.
    std::vector<InboxItem> items = itemsOf({9, 9, 8});
    const InboxState state{.newItems = items, .unseenCount = 3};
    const InboxState marked = state.markAsSeen(9);
    EXPECT_TRUE(marked.newItems[0].isSeen && marked.newItems[0].activity.isSeen);
    EXPECT_TRUE(marked.newItems[1].isSeen && marked.newItems[1].activity.isSeen);
    EXPECT_FALSE(marked.newItems[2].isSeen);
    // Marking two items leaves the count at 3, so it is not derived from the items.
    EXPECT_EQ(marked.unseenCount, 3);
    EXPECT_EQ(state.markAsSeen(42), state);
}

TEST(InboxState, ARecentPageRepeatingTheNewestHalfEndsWithThatHalf)
{
    InboxState state{.newItems = itemsOf(idsDown(100, 61))};
    // Ids 100 to 81 are already held. They are not doubled, and 80 to 61 still go, so the window
    // ends at 20 rows instead of 40.
    state = state.copyWith({.newItems = itemsOf(idsDown(100, 81))});
    EXPECT_EQ(idsOf(state.newItems), idsDown(100, 81));
}

} // namespace
} // namespace oz::test
