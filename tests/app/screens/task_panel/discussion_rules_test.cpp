/*
 * Checks the rules behind the discussion's rows as plain functions, on messages built in memory
 * and times fixed in the tests, without server or widgets. Message lists run from newest to
 * oldest, so the previous message of a row is the one at the next index.
 */
#include "screens/task_panel/discussion/discussion_rules.h"

#include <gtest/gtest.h>

#include <chrono>

namespace oz::test {
namespace {

Message messageBy(int id, const char *author, const char *userId = "u9")
{
    Message message;
    message.id = id;
    message.userName = QString::fromLatin1(author);
    message.userId = QString::fromLatin1(userId);
    message.taskId = 57;
    return message;
}

TEST(DiscussionRules, TheAgeCountsWholeMinutesHoursAndDaysAndNothingAhead)
{
    using namespace std::chrono;
    const DateTime now = DateTime::utc({.year = 2026, .month = 3, .day = 2, .hour = 12});
    struct Case {
        const char *name;
        microseconds age;
        const char *text;
    };
    // Each unit is cut down, not rounded: 59 minutes and 59 seconds are still 59m. A negative age
    // puts the message after now, as with clocks that disagree, and reads "just now".
    const std::vector<Case> cases{
        {"59_seconds", seconds(59), "just now"},
        {"60_seconds", seconds(60), "1m ago"},
        {"59_minutes_59_seconds", minutes(59) + seconds(59), "59m ago"},
        {"60_minutes", minutes(60), "1h ago"},
        {"23_hours_59_minutes", hours(23) + minutes(59), "23h ago"},
        {"24_hours", hours(24), "1d ago"},
        {"a_minute_ahead", -minutes(1), "just now"},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(discussionAge(now - row.age, now), QString::fromLatin1(row.text));
    }
}

TEST(DiscussionRules, TheClockIsTheTimeAsTheServerWroteIt)
{
    // The digits are taken over with no shift to the local zone, so the result is the same on a
    // machine in any zone.
    EXPECT_EQ(messageClock(*DateTime::parse("2026-03-02T09:05:00.000Z")), QStringLiteral("09:05"));
    EXPECT_EQ(messageClock(*DateTime::parse("2026-03-02T00:05:00.000Z")), QStringLiteral("00:05"));
    EXPECT_EQ(messageClock(*DateTime::parse("2026-03-02T23:59:00")), QStringLiteral("23:59")) << "a time without a zone stays as written";
}

TEST(DiscussionRules, RowsGroupByAuthorNameUnderTheOlderMessage)
{
    std::vector<Message> ten;
    for (int id = 10; id >= 1; --id)
        ten.push_back(messageBy(id, "Bo"));
    // Counts the rows that begin a group. Indices 0 to 8 each have an older message by Bo after
    // them; only index 9, with id 1, has none, so the sum is 1.
    int starts = 0;
    for (std::size_t index = 0; index < ten.size(); ++index)
        starts += isSameAuthorAsPrevious(ten, index) ? 0 : 1;
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(isSameAuthorAsPrevious(ten, ten.size() - 1)) << "the oldest row starts the group";

    // Newest first: two people named alike group; a third name starts its own.
    const std::vector<Message> mixed{messageBy(3, "Ada"), messageBy(2, "Bo", "u1"), messageBy(1, "Bo", "u2")};
    EXPECT_FALSE(isSameAuthorAsPrevious(mixed, 0));
    EXPECT_TRUE(isSameAuthorAsPrevious(mixed, 1));
}

TEST(DiscussionRules, TheSignedInUsersOwnMessagesReadYou)
{
    EXPECT_EQ(messageAuthorLabel(messageBy(1, "Ada Stone", "u1"), QStringLiteral("u1")), QStringLiteral("You"));
    EXPECT_EQ(messageAuthorLabel(messageBy(1, "Ada Stone", "u1"), QStringLiteral("u2")), QStringLiteral("Ada Stone"));
    // With nobody signed in no message can be one's own, so the name is shown.
    EXPECT_EQ(messageAuthorLabel(messageBy(1, "Ada Stone", "u1"), std::nullopt), QStringLiteral("Ada Stone"));
}

TEST(DiscussionRules, PagesLieBeyondAnEndOnlyWhereTheBoundsSaySo)
{
    // Both bounds are compared strictly, and a missing bound means there is nothing more to load
    // on that side.
    EXPECT_FALSE(hasNewerThan({.lastMessageId = 30}, 30)) << "the newest held is the task's last";
    EXPECT_TRUE(hasNewerThan({.lastMessageId = 31}, 30));
    EXPECT_FALSE(hasNewerThan({}, 30));
    EXPECT_FALSE(hasOlderThan({}, 5)) << "no first message id: nothing older";
    EXPECT_FALSE(hasOlderThan({.firstMessageId = 5}, 5));
    EXPECT_TRUE(hasOlderThan({.firstMessageId = 4}, 5));
}

TEST(DiscussionRules, OnlyAListThatGrewHasArrivals)
{
    const std::vector<Message> two{messageBy(2, "Bo"), messageBy(1, "Bo")};
    const std::vector<Message> three{messageBy(3, "Bo"), messageBy(2, "Bo"), messageBy(1, "Bo")};
    // Id 3 is new here too, but id 1 has dropped out and the length stays 2, so it does not count
    // as an arrival.
    const std::vector<Message> swapped{messageBy(3, "Bo"), messageBy(2, "Bo")};
    EXPECT_EQ(arrivedMessages(two, three), std::set<int>{3});
    EXPECT_TRUE(arrivedMessages(two, swapped).empty()) << "the same length animates nothing";
    EXPECT_TRUE(arrivedMessages(three, two).empty());
}

} // namespace
} // namespace oz::test
