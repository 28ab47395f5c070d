/*
 * Checks how the inbox notifier loads its recent page, pages towards older and newer items and
 * marks items as seen. Replies are queued on a scripted server, a notifier call is waited for, and
 * then both the published state and the requests received are examined. The paging tests also
 * drive a fake clock, and their steps build on each other: the window and the hasMore flag left by
 * one load decide what the next call does.
 */
#include "notifiers/inbox_notifier.h"

#include "tests/app/core/testing/transport_fixture.h"
#include "tests/support/wait_for.h"

#include <toolkit/async/fake_clock.h>

#include <gtest/gtest.h>

namespace oz::test {
namespace {

// The flag goes in as a bare true or false, because quotes around it would make it a JSON string.
QByteArray activityJson(int id, bool seen)
{
    return QStringLiteral(R"({"id":%1,"type":"stage_forward","taskId":3,"taskName":"Banner","taskPriority":1,)"
                          R"("taskStatus":"pending","actorId":"u1","actorName":"Ada","actorInitials":"A",)"
                          R"("updatedAt":"2024-03-01T08:00:00.000Z","isSeen":%2})")
        .arg(id)
        .arg(seen ? "true" : "false")
        .toUtf8();
}

// Ids run downwards from 1000, newest first: a count of 3 gives 1000, 999 and 998. The counters
// stay the same whatever the count.
QByteArray recentPage(int count, const QByteArray &extra = {})
{
    QByteArray result;
    for (int id = 1000; id > 1000 - count; --id)
        result += (result.isEmpty() ? "" : ",") + activityJson(id, false);
    return R"({"result":[)" + result + R"(],"lastInboxId":1000,"firstInboxId":1,"unseenCount":5,"totalCount":900)" + extra + "}";
}

class InboxNotifierTest : public testing::Test
{
protected:
    TransportFixture fixture;
    InboxNotifier notifier{std::make_shared<const ActivityRepo>()};
};

TEST_F(InboxNotifierTest, HasMoreOnlyWhenTheRecentPageIsFull)
{
    // The two sides of the limit: 60 items mean there may be more, 59 mean the page was not full.
    // Both replies say totalCount 900, so the answer comes from the length of the page and not
    // from that total.
    const std::vector<std::pair<int, bool>> rows{{60, true}, {59, false}};
    for (const auto &[count, hasMore] : rows) {
        SCOPED_TRACE(count);
        fixture.server.enqueue(ScriptedReply::json(200, recentPage(count)));
        EXPECT_EQ(waitForTask(notifier.getRecent()), count);
        EXPECT_EQ(notifier.state().hasMore, hasMore);
        EXPECT_EQ(notifier.state().unseenCount, 5);
        EXPECT_EQ(notifier.state().lastInboxMessageId, 1000);
    }
}

TEST_F(InboxNotifierTest, AFailedRecentPageShowsTheServersBody)
{
    fixture.server.enqueue(ScriptedReply::json(502, "gateway"));
    // A failed load yields 0 instead of throwing. The body is not JSON and is shown as it came,
    // after a fixed prefix.
    EXPECT_EQ(waitForTask(notifier.getRecent()), 0);
    EXPECT_EQ(notifier.state().error, QStringLiteral("Exception: Failed to load inbox: gateway"));
    EXPECT_FALSE(notifier.state().isLoading);
}

TEST_F(InboxNotifierTest, MarkSeenSendsTheIdAndMarksEveryCopyOnlyOn200)
{
    // The same id is held twice, so marking has to go through the whole list and not stop at the
    // first match.
    const QByteArray twice = R"({"result":[)" + activityJson(9, false) + "," + activityJson(9, false) + "]}";
    fixture.server.enqueue(ScriptedReply::json(200, twice));
    ASSERT_EQ(waitForTask(notifier.getRecent()), 2);

    // 201 is a success status too, but it must leave the item unseen.
    fixture.server.enqueue(ScriptedReply::json(201, "{}"));
    waitForTask(notifier.markActivitySeen(9));
    EXPECT_FALSE(notifier.state().newItems[0].isSeen);

    fixture.server.enqueue(ScriptedReply::json(200, "{}"));
    waitForTask(notifier.markActivitySeen(9));
    const RecordedRequest &request = fixture.server.requests().constLast();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, "/activities/mark-seen");
    // Both sides are parsed, so spacing and key order in the body do not matter.
    EXPECT_EQ(tk::Json::parse(request.body.toStdString()), tk::Json::parse(R"({"activityIds":[9]})"));
    EXPECT_TRUE(notifier.state().newItems[0].isSeen);
    EXPECT_TRUE(notifier.state().newItems[1].isSeen);
}

TEST_F(InboxNotifierTest, AFreshInboxHasNothingToReload)
{
    EXPECT_EQ(waitForTask(notifier.getInboxItems()), 0);
    EXPECT_EQ(fixture.server.requestCount(), 0);
}

TEST_F(InboxNotifierTest, AnOlderPageFailureSetsItsOwnText)
{
    fixture.server.enqueue(ScriptedReply::json(500, "{}"));
    // The failure comes back as an empty page, and the error is a fixed text without the server's
    // body.
    EXPECT_TRUE(waitForTask(notifier.getInboxBefore(40)).empty());
    EXPECT_EQ(notifier.state().error, QStringLiteral("Failed to load older messages"));
    EXPECT_EQ(fixture.server.requests().constLast().query, "beforeId=40&limit=20");
}

// Leaves out the counters that recentPage sends. pageOf(120, 20) holds ids 120 down to 101.
QByteArray pageOf(int newest, int count)
{
    QByteArray result;
    for (int id = newest; id > newest - count; --id)
        result += (result.isEmpty() ? "" : ",") + activityJson(id, true);
    return R"({"result":[)" + result + "]}";
}

TEST_F(InboxNotifierTest, AnEmptyOlderPageEndsThePagingUntilTheRecentPageComesAgain)
{
    tk::FakeClock clock(QDateTime(QDate(2026, 6, 10), QTime(12, 0)));
    fixture.server.enqueue(ScriptedReply::json(200, recentPage(60)));
    ASSERT_EQ(waitForTask(notifier.getRecent()), 60);
    ASSERT_TRUE(notifier.state().hasMore);

    fixture.server.enqueue(ScriptedReply::json(200, R"({"result":[]})"));
    EXPECT_TRUE(waitForTask(notifier.endShown(InboxEnd::older)).empty());
    EXPECT_FALSE(notifier.state().hasMore) << "the end of the inbox";
    // Taken after the empty page was fetched, so any later growth means the end was asked for
    // again.
    const int asked = fixture.server.requestCount();
    for (int i = 0; i < 3; ++i) {
        // Moving a full gap each time keeps the spacing between page requests from being the
        // reason that nothing is sent.
        clock.advance(InboxPaging::kGap);
        EXPECT_TRUE(waitForTask(notifier.endShown(InboxEnd::older)).empty());
    }
    // Gives a request that should not exist time to reach the server before the count is read.
    ASSERT_TRUE(fixture.roundTrip());
    EXPECT_EQ(fixture.server.requestCount(), asked) << "the end is not asked again";

    fixture.server.enqueue(ScriptedReply::json(200, recentPage(60)));
    waitForTask(notifier.checkForNew());
    EXPECT_TRUE(notifier.state().hasMore) << "a refresh pages again";
}

TEST_F(InboxNotifierTest, ANewerPageThatPushesOlderItemsOutLetsTheOlderEndPageAgain)
{
    tk::FakeClock clock(QDateTime(QDate(2026, 6, 10), QTime(12, 0)));
    // The window now holds ids 100 down to 41.
    fixture.server.enqueue(ScriptedReply::json(200, pageOf(100, 60)));
    ASSERT_EQ(waitForTask(notifier.getRecent()), 60);
    fixture.server.enqueue(ScriptedReply::json(200, R"({"result":[]})"));
    (void)waitForTask(notifier.endShown(InboxEnd::older));
    ASSERT_FALSE(notifier.state().hasMore);

    // The next page towards the newer end brings ids 120 to 101.
    fixture.server.enqueue(ScriptedReply::json(200, pageOf(120, 20)));
    EXPECT_EQ(waitForTask(notifier.endShown(InboxEnd::newer)).size(), 20u);
    // Of the 80 ids from 120 to 41 the window keeps the newest 40, so 81 is the oldest left. The
    // earlier empty page no longer marks the end, because 80 to 41 exist on the server below it.
    EXPECT_EQ(notifier.state().oldestHeldId(), 81);
    EXPECT_TRUE(notifier.state().hasMore) << "ids 80 to 41 left the window and can be paged back";
}

} // namespace
} // namespace oz::test
