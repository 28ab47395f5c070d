/*
 * Tests the inbox from the wording of one activity up to a whole view over a scripted server, and
 * draws the feed for snapshots. The text helpers get activities built by hand; the view gets JSON
 * pages from a route that tells recent, older and newer requests apart by the start of their
 * query. A view test opens the inbox, triggers a load or a tap, waits until the view is idle
 * again, and then counts the requests the server recorded. The gap between older loads is measured
 * on a fake clock that moves when a test advances it, while reply delays and animations run in
 * real time.
 */
#include "screens/shell/inbox/inbox_view.h"
#include "screens/task_panel/detail_panel.h"
#include "screens/task_panel/panel_toolbar.h"

#include "core/models/current_user.h"
#include "core/theme/app_theme.h"
#include "core/wire/date_time.h"

#include <toolkit/async/fake_clock.h>
#include "screens/shell/inbox/inbox_activity_text.h"
#include "screens/shell/inbox/inbox_header.h"
#include "screens/shell/inbox/inbox_header_button.h"
#include "screens/shell/inbox/inbox_item_delegate.h"
#include "screens/shell/inbox/inbox_list_model.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/app/core/testing/task_json.h"
#include "tests/app/core/testing/transport_fixture.h"
#include "tests/app/screens/testing/find_shown.h"
#include "tests/app/screens/testing/shown_label.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include "providers/task_provider.h"
#include "screens/shell/inbox/inbox_banner.h"

#include <toolkit/state/provider_container.h>

#include <QApplication>
#include <QListView>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <QAbstractButton>

#include <gtest/gtest.h>

namespace oz::test {
namespace {

// Builds an activity whose task, actor and time are fixed, so that cases differ in id, type and
// metadata alone. With no metadata argument the field stays unset, which is not the same input as
// an empty JSON object.
TaskActivity inboxActivity(int id, ActivityType type, const char *metadata = nullptr)
{
    TaskActivity activity;
    activity.id = id;
    activity.type = type;
    activity.taskId = 7;
    activity.taskName = QStringLiteral("Shopfront banner %1").arg(id);
    activity.actorId = QStringLiteral("u-ada");
    activity.actorName = QStringLiteral("Ada Stone");
    activity.actorInitials = QStringLiteral("AS");
    // This is one hour before the noon at which the snapshot tests stop their clock, so the age of
    // a row does not depend on the day of the run.
    activity.updatedAt = DateTime::local({.year = 2026, .month = 6, .day = 10, .hour = 11});
    if (metadata)
        activity.metadata = tk::Json::parse(metadata);
    return activity;
}

TEST(InboxActivityText, TheHeaderSaysWhatHappened)
{
    struct Row {
        const char *name;
        TaskActivity activity;
        InboxScenario scenario;
        QString verb;
    };
    // A move counts as one only with both stages named. An empty "fromStage" is treated as
    // missing, so that row falls back to its message "Hi" and reads "commented" although its type
    // is stageForward. The last two rows show that messageOnly is also the result when there is no
    // message; the verb then comes from the type.
    const std::vector<Row> rows{
        {"a move forward", inboxActivity(1, ActivityType::stageForward, R"({"fromStage":"pending","toStage":"designing"})"),
         InboxScenario::stageOnly, "advanced the task"},
        {"a move back", inboxActivity(2, ActivityType::stageBackward, R"({"fromStage":"printing","toStage":"designing"})"),
         InboxScenario::stageOnly, "moved task back"},
        {"a move with a comment", inboxActivity(3, ActivityType::stageForward, R"({"fromStage":"pending","toStage":"designing","message":"Proof attached"})"),
         InboxScenario::stageAndMessage, "advanced & commented"},
        {"a move back with a comment", inboxActivity(4, ActivityType::stageBackward, R"({"fromStage":"printing","toStage":"designing","message":"Wrong size"})"),
         InboxScenario::stageAndMessage, "moved back & commented"},
        {"a move missing its stage", inboxActivity(5, ActivityType::stageForward, R"({"fromStage":"","toStage":"designing","message":"Hi"})"),
         InboxScenario::messageOnly, "commented"},
        {"a comment", inboxActivity(6, ActivityType::taskCreated, R"({"message":"Looks good"})"), InboxScenario::messageOnly, "commented"},
        {"a priority change without comment", inboxActivity(7, ActivityType::priorityChanged, R"({"fromPriority":1,"toPriority":3})"),
         InboxScenario::messageOnly, "updated the task"},
        {"a completion without comment", inboxActivity(8, ActivityType::taskCompleted), InboxScenario::messageOnly, "completed the task"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(inboxScenario(row.activity), row.scenario);
        EXPECT_EQ(inboxHeaderVerb(row.activity), row.verb);
    }
    const TaskActivity mine = inboxActivity(9, ActivityType::taskCreated, R"({"message":"Sent to print"})");
    // "You" depends on the actor's id matching the current user's id, not on the name, so the same
    // activity reads "Ada Stone" for anybody else.
    EXPECT_EQ(inboxActorName(mine, QStringLiteral("u-ada")) + QStringLiteral("  ") + inboxHeaderVerb(mine), "You  commented");
    EXPECT_EQ(inboxActorName(mine, QStringLiteral("u-other")), "Ada Stone");
}

TEST(InboxActivityText, AuthorInitialsAndNames)
{
    struct Row {
        const char *metadata;
        QString initials;
        QString name;
    };
    // Initials take the first and last word in capitals: "mary ann  de la cruz" gives "MC", and
    // the double space adds no empty word. The name itself is passed on as it was written. A name
    // of blanks gives "?" but stays as it is, while an absent one becomes "Someone". For the
    // user's own activity the name turns into "You" and the initials still come from the real
    // name.
    for (const Row &row : {Row{R"({"authorName":"mary ann  de la cruz","authorId":"u2"})", "MC", "mary ann  de la cruz"},
                           Row{R"({"authorName":"Mary Ann Cruz","authorId":"u2"})", "MC", "Mary Ann Cruz"},
                           Row{R"({"authorName":"bob","authorId":"u2"})", "B", "bob"},
                           Row{R"({"authorName":"   ","authorId":"u2"})", "?", "   "},
                           Row{R"({"authorId":"u2"})", "?", "Someone"},
                           Row{R"({"authorName":"Ada Stone","authorId":"me"})", "AS", "You"}}) {
        SCOPED_TRACE(row.metadata);
        const TaskActivity activity = inboxActivity(1, ActivityType::stageForward, row.metadata);
        EXPECT_EQ(authorInitials(activity), row.initials);
        EXPECT_EQ(authorDisplayName(activity, QStringLiteral("me")), row.name);
    }
    EXPECT_EQ(authorInitials(inboxActivity(1, ActivityType::stageForward)), "?") << "no metadata at all";
}

TEST(InboxActivityText, APreviewByTypeForActivitiesWithoutMoveOrMessage)
{
    using Kind = InboxGenericPreview::Kind;
    // Takes the activity by value and returns the changed copy, so a table row can be written as
    // one expression. The first two rows that use it show the nickname winning over the model
    // name, which is used when there is no nickname.
    const auto withPrinter = [](TaskActivity activity, std::optional<QString> nickname, std::optional<QString> name) {
        activity.printerNickname = std::move(nickname);
        activity.printerName = std::move(name);
        return activity;
    };
    // This type has no preview of its own, so it shows the fallback to the task's description.
    TaskActivity described = inboxActivity(8, ActivityType::dueDateChanged);
    described.taskDescription = QStringLiteral("Two A0 posters, matte");
    struct Row {
        const char *name;
        TaskActivity activity;
        InboxGenericPreview preview;
    };
    // Priorities arrive as numbers: 1 is normal and 3 is urgent. A missing side and a bad one are
    // treated differently: with no metadata both sides become high, while the out-of-range 0 and 7
    // both become normal. Printer and assignee previews keep their kind even without a name, so
    // the text may be empty or end in "Assigned to ".
    const std::vector<Row> rows{
        {"a printer by nickname", withPrinter(inboxActivity(1, ActivityType::printerAssigned), "Big Bertha", "Roland VG3"), {Kind::printer, "Big Bertha"}},
        {"a printer by model name", withPrinter(inboxActivity(2, ActivityType::printerAssigned), std::nullopt, "Roland VG3"), {Kind::printer, "Roland VG3"}},
        {"a printer without a name", inboxActivity(3, ActivityType::printerAssigned), {Kind::printer, ""}},
        {"an assignee", inboxActivity(4, ActivityType::assigneeAdded, R"({"addedUserName":"Li Wei"})"), {Kind::assignee, "Assigned to Li Wei"}},
        {"an assignee without a name", inboxActivity(5, ActivityType::assigneeAdded), {Kind::assignee, "Assigned to "}},
        {"a priority raised", inboxActivity(6, ActivityType::priorityChanged, R"({"fromPriority":1,"toPriority":3})"),
         {Kind::priority, "", TaskPriority::normal, TaskPriority::urgent}},
        {"a priority without its sides", inboxActivity(7, ActivityType::priorityChanged), {Kind::priority, "", TaskPriority::high, TaskPriority::high}},
        {"a priority out of range", inboxActivity(9, ActivityType::priorityChanged, R"({"fromPriority":0,"toPriority":7})"),
         {Kind::priority, "", TaskPriority::normal, TaskPriority::normal}},
        {"any other type shows the description", described, {Kind::description, "Two A0 posters, matte"}},
        {"without a description", inboxActivity(10, ActivityType::taskCompleted), {Kind::description, ""}},
        {"a move missing its stages", inboxActivity(11, ActivityType::stageForward), {Kind::description, ""}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const InboxGenericPreview preview = inboxGenericPreview(row.activity);
        EXPECT_EQ(preview.kind, row.preview.kind);
        EXPECT_EQ(preview.text, row.preview.text);
        EXPECT_EQ(preview.fromPriority, row.preview.fromPriority);
        EXPECT_EQ(preview.toPriority, row.preview.toPriority);
    }
    EXPECT_EQ(inboxPriorityLabel(TaskPriority::urgent), "URGENT");
    // A QColor built from a plain RGB number ignores the alpha bits and is opaque, so six hex
    // digits are enough here.
    EXPECT_EQ(inboxPriorityColour(TaskPriority::high), QColor(0xF59E0B));
}

// Writes one activity as the server would send it. The id fills both places marked %1, so id 999
// is also named "Banner 999"; the seen flag goes in unquoted because it has to be a JSON boolean.
// The task is 3 in each row, which the detail panel test relies on.
QByteArray inboxWireActivity(int id, bool seen)
{
    return QStringLiteral(R"({"id":%1,"type":"stage_forward","taskId":3,"taskName":"Banner %1","taskPriority":1,)"
                          R"("taskStatus":"designing","actorId":"u1","actorName":"Ada","actorInitials":"A",)"
                          R"("updatedAt":"2026-06-10T08:00:00.000Z","isSeen":%2,)"
                          R"("metadata":{"fromStage":"pending","toStage":"designing"}})")
        .arg(id)
        .arg(seen ? "true" : "false")
        .toUtf8();
}

// Builds a page of count rows with ids falling from newest: 1000 and 3 give 1000, 999 and 998.
// Even ids are seen, odd ones unseen. The unseen total is passed in separately and is not counted
// from the rows, so it can differ from them.
QByteArray inboxWirePage(int newest, int count, int unseen, int last, int first)
{
    QByteArray rows;
    // The comma goes before each row except the first, which keeps the array valid JSON for a
    // count of any size, zero included.
    for (int id = newest; id > newest - count; --id)
        rows += (rows.isEmpty() ? "" : ",") + inboxWireActivity(id, id % 2 == 0);
    return R"({"result":[)" + rows + R"(],"lastInboxId":)" + QByteArray::number(last) + R"(,"firstInboxId":)" + QByteArray::number(first)
           + R"(,"unseenCount":)" + QByteArray::number(unseen) + R"(,"totalCount":500})";
}

class InboxViewTest : public testing::Test
{
protected:
    InboxViewTest()
    {
        // The handler reads the counts and delays through this when a request arrives, so a test
        // can change them between two loads and the next reply follows.
        fixture.server.route("GET", "/activities/inbox", [this](const RecordedRequest &request) {
            if (request.query.startsWith("beforeId")) {
                // Older pages hold ids 900 to 896 whatever id the query names. The tests count
                // these requests and watch the busy flags; they do not check which rows came.
                ScriptedReply reply = ScriptedReply::json(200, inboxWirePage(900, 5, 0, 1000, 1));
                reply.delay = olderDelay;
                return reply;
            }
            // There is never anything newer, so the load that starts by itself after opening ends
            // without changing the rows.
            if (request.query.startsWith("afterId"))
                return ScriptedReply::json(200, R"({"result":[]})");
            ScriptedReply reply = ScriptedReply::json(200, inboxWirePage(1000, recentCount, 4, 1000, 1));
            reply.delay = recentDelay;
            return reply;
        });
        fixture.server.route("POST", "/activities/mark-seen", ScriptedReply::json(200, "{}"));
    }

    // Returns a shown view that has come to rest: the recent page is in, and the newer request
    // that follows by itself has ended. Tests can therefore start from known counts, and a load
    // they trigger is not skipped because another is still running.
    std::unique_ptr<InboxView> openInbox()
    {
        auto view = std::make_unique<InboxView>(container.ref(), ScreenTheme{});
        view->resize(760, 640);
        view->show();
        EXPECT_TRUE(oz::test::waitUntil([&view] { return !view->isInitialFill() && !view->model()->items().empty(); }, 5000));
        // The first row on screen asks for newer activities once; the holder skips other loads meanwhile.
        EXPECT_TRUE(oz::test::waitUntil([this, &view] { return newerRequests() == 1 && !view->isLoadingNewer() && !view->isLoadingOlder(); }, 5000));
        // Lets queued layout and paint events run, so that the row rectangles a test reads next
        // are current.
        QApplication::processEvents();
        return view;
    }

    [[nodiscard]] int requestsWith(const QByteArray &method, const QString &path, const QString &queryStart) const
    {
        int count = 0;
        // Every string starts with an empty one, so an empty queryStart would also match the older
        // and newer requests. The last condition closes that gap: with an empty queryStart the
        // query must be empty too. The comparison adds 1 or 0 to the count.
        for (const RecordedRequest &request : fixture.server.requests())
            count += request.method == method && request.path == path && request.query.startsWith(queryStart) && (!queryStart.isEmpty() || request.query.isEmpty());
        return count;
    }
    [[nodiscard]] int recentRequests() const { return requestsWith("GET", "/activities/inbox", {}); }
    [[nodiscard]] int olderRequests() const { return requestsWith("GET", "/activities/inbox", "beforeId="); }
    [[nodiscard]] int newerRequests() const { return requestsWith("GET", "/activities/inbox", "afterId="); }
    [[nodiscard]] int markSeenRequests() const { return requestsWith("POST", "/activities/mark-seen", {}); }

    // Members are built in this order and destroyed in reverse. The clock is thus in place before
    // the container and outlives it, and the container goes away while the server in the fixture
    // still exists.
    tk::FakeClock clock{DateTime::local({.year = 2026, .month = 6, .day = 10, .hour = 12}).toQDateTime()};
    TransportFixture fixture;
    tk::ProviderContainer container;
    // A recent page of 61 rows means that older ones exist, while one of 3 rows means the end. The
    // test of the footer switches between the two.
    int recentCount = 61;
    // Zero answers without an added wait. A test raises a delay when it has to look at the view
    // while a request is still running.
    std::chrono::milliseconds recentDelay{0};
    std::chrono::milliseconds olderDelay{0};
};

TEST_F(InboxViewTest, OpeningAFreshInboxLoadsTheRecentPageAsRows)
{
    auto view = openInbox();
    EXPECT_EQ(recentRequests(), 1);
    EXPECT_EQ(view->model()->rowCount(), int(view->model()->items().size()) + 1) << "one footer row";
    EXPECT_FALSE(oz::test::isShown(view.get(), "dashEmptyState"));
    // The 4 is the total sent with the page. Of its 61 rows, ids 1000 down to 940, 30 are odd and
    // so unseen; the header must not count them itself.
    EXPECT_EQ(view->findChild<InboxHeader *>()->unseenCount(), 4);
    EXPECT_TRUE(view->list()->viewport()->findChildren<QWidget *>().isEmpty()) << "rows are painted, not widgets";
}

TEST_F(InboxViewTest, TheFooterFollowsThePaging)
{
    recentCount = 3; // a short recent page: nothing older
    auto view = openInbox();
    // Both page sizes report the same first and last inbox ids, so it is the short page that leads
    // to this footer.
    EXPECT_EQ(view->model()->footer(), InboxFooter::endOfInbox);
    EXPECT_EQ(olderRequests(), 0) << "no older page without more";

    // This takes effect with the next recent request, which the check below sends; the page
    // already loaded stays as it is.
    recentCount = 61;
    ASSERT_TRUE(oz::test::waitUntil([&view] { return !view->isLoadingNewer(); }, 5000));
    view->checkForNewItems();
    ASSERT_TRUE(oz::test::waitUntil([&view] { return !view->isChecking(); }, 5000));
    EXPECT_TRUE(oz::test::waitUntil([&view] { return view->model()->footer() == InboxFooter::nothing; }, 2000))
        << "more exist: the footer is empty; requests: " << fixture.server.requestCount();

    // The delay holds the reply back long enough for the loading footer to be seen before it goes
    // again.
    olderDelay = std::chrono::milliseconds(300);
    // Two seconds are well past the 800 ms gap, so an older load just before this one cannot cause
    // the trigger to be dropped.
    clock.advance(std::chrono::seconds(2));
    view->endShown(InboxEnd::older);
    EXPECT_EQ(view->model()->footer(), InboxFooter::loadingOlder);
    ASSERT_TRUE(oz::test::waitUntil([&view] { return !view->isLoadingOlder(); }, 5000));
    EXPECT_NE(view->model()->footer(), InboxFooter::loadingOlder);
}

TEST_F(InboxViewTest, OlderTriggersWithin800MsSendOneRequest)
{
    auto view = openInbox();
    // Later counts are compared with this one, so the result does not depend on whether opening
    // the view has already asked for an older page.
    const int before = olderRequests();
    view->endShown(InboxEnd::older);
    // The first load must be over here. Otherwise the second trigger could be dropped because a
    // load is running, and the gap would go untested.
    ASSERT_TRUE(oz::test::waitUntil([&view] { return !view->isLoadingOlder(); }, 5000));
    clock.advance(std::chrono::milliseconds(500));
    view->endShown(InboxEnd::older);
    QApplication::processEvents();
    EXPECT_EQ(olderRequests(), before + 1) << "the second trigger is dropped even after the first ended";
    EXPECT_TRUE(fixture.server.requests().constLast().query.contains("limit=")) << fixture.server.requests().constLast().query.toStdString();

    // This brings the clock to 800 ms after the first trigger but only 300 ms after the dropped
    // one. The load goes through, so a dropped trigger does not start the gap again.
    clock.advance(std::chrono::milliseconds(300));
    view->endShown(InboxEnd::older);
    ASSERT_TRUE(oz::test::waitUntil([&view] { return !view->isLoadingOlder(); }, 5000));
    EXPECT_EQ(olderRequests(), before + 2) << "800 ms after the first";
}

TEST_F(InboxViewTest, AWheelHeldAtTheEndKeepsAskingForOlderPages)
{
    auto view = openInbox();
    QScrollBar *bar = view->list()->verticalScrollBar();
    // Moving the bar to its end is what asks for the first older page.
    bar->setValue(bar->maximum());
    ASSERT_TRUE(oz::test::waitUntil([&] { return olderRequests() == 1 && !view->isLoadingOlder(); }, 5000));
    QApplication::processEvents();
    // The page that just arrived can make the list longer, so the bar has to be moved to the new
    // end. The clock has not moved since the first load, so this jump falls inside the gap and
    // sends nothing; turn 1 still expects the second request.
    bar->setValue(bar->maximum());
    ASSERT_EQ(bar->value(), bar->maximum());
    for (int turn = 1; turn <= 3; ++turn) {
        SCOPED_TRACE(turn);
        // Each turn moves exactly one gap forward, the least that allows another older load.
        clock.advance(InboxPaging::kGap);
        const QPoint inside = view->list()->viewport()->rect().center();
        // A delta of -120 is one wheel notch towards the end. The bar is already at its maximum
        // and its value cannot change, so the request has to come from the wheel event and not
        // from a change of the bar.
        QWheelEvent wheel(inside, view->list()->viewport()->mapToGlobal(inside), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(view->list()->viewport(), &wheel);
        ASSERT_TRUE(oz::test::waitUntil([&] { return olderRequests() == 1 + turn && !view->isLoadingOlder(); }, 5000))
            << "the page beyond the shown end, though the list cannot scroll further";
        QApplication::processEvents();
    }
}

TEST_F(InboxViewTest, TappingAnUnseenRowSelectsItAndMarksItSeenOnce)
{
    auto view = openInbox();
    const std::vector<InboxItem> &items = view->model()->items();
    const auto unseen = std::find_if(items.begin(), items.end(), [](const InboxItem &item) { return !item.isSeen; });
    ASSERT_NE(unseen, items.end());
    // The row and the id are copied out before the click, because marking the activity seen
    // changes the model that the iterator points into.
    const int row = int(unseen - items.begin());
    const int id = unseen->id();
    const QRect rect = view->list()->visualRect(view->model()->index(row));
    // The point is measured from the top of the row, because a row grows downwards under the
    // pointer and its centre moves. The same spot can then be clicked a second time below.
    QTest::mouseClick(view->list()->viewport(), Qt::LeftButton, {}, QPoint(rect.center().x(), rect.top() + 20));
    EXPECT_EQ(view->selectedId(), id);
    ASSERT_TRUE(oz::test::waitUntil([this] { return markSeenRequests() == 1; }, 5000));
    // An empty tint means that no colour change is running for this card any more.
    EXPECT_TRUE(oz::test::waitUntil([&view, id] { return !view->delegate()->look().motion.tintFor(id); }, 2000))
        << "the card has eased into its selected, seen tint";
    // Both sides are parsed before they are compared, so spacing in the body does not matter. The
    // body must name this one activity and no other.
    EXPECT_EQ(tk::Json::parse(fixture.server.requests().constLast().body.toStdString()), tk::Json::parse(QStringLiteral(R"({"activityIds":[%1]})").arg(id).toStdString()));
    ASSERT_TRUE(oz::test::waitUntil([&view, row] { return view->model()->itemAt(row)->isSeen; }, 5000));

    QTest::mouseClick(view->list()->viewport(), Qt::LeftButton, {}, QPoint(rect.center().x(), rect.top() + 20));
    QApplication::processEvents();
    EXPECT_EQ(markSeenRequests(), 1) << "a seen row sends none";
    EXPECT_FALSE(view->detail()) << "the task is not held: no panel, the row stays selected";
    EXPECT_EQ(view->selectedId(), id);
}

TEST_F(InboxViewTest, MarkReadMarksWithoutSelecting)
{
    auto view = openInbox();
    const std::vector<InboxItem> &items = view->model()->items();
    const auto unseen = std::find_if(items.begin(), items.end(), [](const InboxItem &item) { return !item.isSeen; });
    const int row = int(unseen - items.begin());
    // A copy, not a reference: it is needed for the layout further down, after the view has had
    // time to change its items.
    const InboxItem item = *unseen;
    QRect rect = view->list()->visualRect(view->model()->index(row));
    // The quick actions, and with them the mark-read chip, open under the pointer, so hovering has
    // to come before the click.
    QTest::mouseMove(view->list()->viewport(), QPoint(rect.center().x(), rect.top() + 20));
    // The opening value and the height of the row are waited for separately, since the list takes
    // up the new height in a layout pass of its own.
    ASSERT_TRUE(oz::test::waitUntil([&view, row] { return view->delegate()->openFor(row) == 1.0; }, 2000));
    ASSERT_TRUE(oz::test::waitUntil([&] { return view->list()->visualRect(view->model()->index(row)).height() > rect.height(); }, 2000))
        << "the row opens its quick actions";
    rect = view->list()->visualRect(view->model()->index(row));
    // Rows are painted and hold no button that could be looked up. The test works out the chip's
    // place with the same layout type, from the grown rectangle, the item and a fully open value
    // of 1.0; the rectangle from before the hover would put the chip elsewhere.
    const InboxRowLayout layout = InboxRowLayout::of(QRectF(rect), item, 1.0);
    ASSERT_EQ(layout.chips.back().first, InboxChip::markRead);
    QTest::mouseClick(view->list()->viewport(), Qt::LeftButton, {}, layout.chips.back().second.center().toPoint());
    ASSERT_TRUE(oz::test::waitUntil([this] { return markSeenRequests() == 1; }, 5000));
    EXPECT_FALSE(view->selectedId()) << "marking read selects nothing";
}

TEST_F(InboxViewTest, CheckForNewTwiceWhileRunningSendsOneRequest)
{
    auto view = openInbox();
    ASSERT_EQ(recentRequests(), 1);
    // The reply must still be on its way at the second click; without the delay the first check
    // might be over and a second request would be right.
    recentDelay = std::chrono::milliseconds(300);
    QAbstractButton *check = view->findChild<InboxHeader *>()->refreshButton();
    EXPECT_EQ(check->toolTip(), "Check for new");
    QTest::mouseClick(check, Qt::LeftButton);
    QTest::mouseClick(check, Qt::LeftButton);
    EXPECT_TRUE(view->isChecking());
    ASSERT_TRUE(oz::test::waitUntil([&view] { return !view->isChecking(); }, 5000));
    // One request comes from opening the inbox and one from the two clicks together.
    EXPECT_EQ(recentRequests(), 2);
}

TEST_F(InboxViewTest, TheCheckingBannerGrowsInAndShrinksAway)
{
    auto view = openInbox();
    auto *banner = view->findChild<InboxBanner *>(QStringLiteral("inboxCheckingBanner"));
    ASSERT_TRUE(banner);
    EXPECT_FALSE(banner->isVisible());
    // The request has to outlast the growing of the banner. If it ended sooner, the banner would
    // turn back before reveal() reached 1.0.
    recentDelay = std::chrono::milliseconds(400);
    view->checkForNewItems();
    // isRevealed() tells where the banner is heading and changes at once, while reveal() runs
    // between 0 and 1 as it moves. That is why the first is checked directly and the second is
    // waited for, here and on the way back.
    EXPECT_TRUE(banner->isRevealed());
    ASSERT_TRUE(oz::test::waitUntil([banner] { return banner->reveal() == 1.0; }, 2000));
    EXPECT_EQ(banner->height(), 36) << "fully grown while the request runs";
    EXPECT_TRUE(banner->isVisible());
    ASSERT_TRUE(oz::test::waitUntil([&view] { return !view->isChecking(); }, 5000));
    EXPECT_FALSE(banner->isRevealed());
    ASSERT_TRUE(oz::test::waitUntil([banner] { return banner->reveal() == 0.0; }, 2000));
    EXPECT_EQ(banner->height(), 0);
    EXPECT_FALSE(banner->isVisible());
}

TEST_F(InboxViewTest, QuickActionsSlideOpenUnderThePointerAndShutWhenItLeaves)
{
    auto view = openInbox();
    const QRect first = view->list()->visualRect(view->model()->index(0));
    // The height at rest is kept, so the end of the test can tell that the row has shut completely
    // and not just become smaller.
    const int closed = first.height();
    QTest::mouseMove(view->list()->viewport(), QPoint(first.center().x(), first.top() + 20));
    ASSERT_TRUE(oz::test::waitUntil([&view] { return view->delegate()->openFor(0) == 1.0; }, 2000));
    ASSERT_TRUE(oz::test::waitUntil([&] { return view->list()->visualRect(view->model()->index(0)).height() > closed; }, 2000));

    // On to the second row: the first shuts while the second opens.
    const QRect second = view->list()->visualRect(view->model()->index(1));
    // The second row's rectangle is read only after the first has opened, because the open row
    // pushes it down; a position taken at the start would miss it.
    QTest::mouseMove(view->list()->viewport(), QPoint(second.center().x(), second.top() + 20));
    ASSERT_TRUE(oz::test::waitUntil([&view] { return view->delegate()->openFor(1) == 1.0 && view->delegate()->openFor(0) == 0.0; }, 2000));
    EXPECT_TRUE(oz::test::waitUntil([&] { return view->list()->visualRect(view->model()->index(0)).height() == closed; }, 2000));
    EXPECT_EQ(view->delegate()->look().motion.hoverFor(1), 1.0) << "the hover colours have settled too";
    EXPECT_EQ(view->delegate()->look().motion.hoverFor(0), 0.0);
}

TEST_F(InboxViewTest, TheDetailPanelSlidesOpenForAHeldTaskAndShutOnClose)
{
    // The panel opens for a task that is already held, so task 3 is routed and fetched into the
    // task provider before the inbox opens. Without this a tap would select the row and show no
    // panel.
    fixture.server.route("GET", "/tasks/3", ScriptedReply::json(200, bodyOf(taskJson(3, "designing"))));
    (void)waitForTask(container.notifier(taskNotifierProvider).getTaskById(3));
    auto view = openInbox();
    view->onItemTap(view->model()->items().front()); // the wire activities all belong to task 3
    ASSERT_TRUE(view->detail());
    EXPECT_EQ(view->detail()->task()->id(), 3);
    EXPECT_FALSE(view->detail()->host().showActionBar) << "the inbox shows no stage bar";
    // The area grows step by step, so its final width is waited for, although the panel itself
    // exists right after the tap.
    ASSERT_TRUE(oz::test::waitUntil([&view] { return view->findChild<QWidget *>(QStringLiteral("inboxDetailArea"))->width() == InboxView::kDetailWidth; }, 2000));
    // Kept to show that the second tap reuses this panel and does not build another. The pointer
    // must not be used after the closing wait, when the view has let the panel go.
    DetailPanel *panel = view->detail();
    view->onItemTap(view->model()->items().at(1));
    EXPECT_EQ(view->detail(), panel) << "the same panel is given each newly selected task";

    // Takes whichever of the two closing buttons the toolbar shows, so the test does not depend on
    // the layout the panel picked.
    QTest::mouseClick(firstShown(panel->toolbar(), {"panelBack", "panelClose"}), Qt::LeftButton);
    EXPECT_FALSE(view->selectedId());
    // Closing clears the selection at once, but the panel stays until the area has reached width
    // 0, so both are waited for together.
    ASSERT_TRUE(oz::test::waitUntil([&view] { return view->findChild<QWidget *>(QStringLiteral("inboxDetailArea"))->width() == 0 && !view->detail(); }, 2000))
        << "the area shrinks to nothing and then lets its panel go";
}

TEST(InboxFeedCost, FiveThousandActivitiesPaintOnlyWhatIsOnScreen)
{
    InboxListModel model;
    std::vector<InboxItem> items;
    // Ids divisible by 3 become comments and the rest become moves: 5000 and 4999 are moves, 4998
    // is a comment. The list therefore mixes two kinds of row.
    for (int id = 5000; id > 0; --id) {
        TaskActivity activity = inboxActivity(id, id % 3 ? ActivityType::stageForward : ActivityType::taskCreated,
                                              id % 3 ? R"({"fromStage":"pending","toStage":"designing"})" : R"({"message":"Proof attached"})");
        items.push_back(InboxItem::fromActivity(std::move(activity)));
    }
    model.setItems(std::move(items));
    QListView list;
    InboxItemDelegate delegate;
    list.setModel(&model);
    list.setItemDelegate(&delegate);
    // Scrolling by pixel makes the bar's range a distance, so half of its maximum lies halfway
    // down the height of the whole feed.
    list.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list.resize(760, 700);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    // repaint() paints before it returns, so the counter can be read on the next line without
    // waiting for events.
    list.viewport()->repaint();
    // The counter runs on from the start, so this covers the painting when the list was shown as
    // well as the repaint. The second check subtracts it to see the scroll alone.
    const int first = delegate.paints();
    EXPECT_LT(first, 40) << "a screenful of rows";
    list.verticalScrollBar()->setValue(list.verticalScrollBar()->maximum() / 2);
    list.viewport()->repaint();
    EXPECT_LT(delegate.paints() - first, 40) << "scrolling to the middle paints a screenful again";
    EXPECT_TRUE(list.viewport()->findChildren<QWidget *>().isEmpty());
}

// The parameter picks the look, true for dark and false for light, as the snapshot names show.
class InboxSnapshots : public testing::TestWithParam<bool>
{
protected:
    // As a member it is set up before the test body builds its widgets, and it stays in force
    // until the test ends.
    PlatformLookScope look{GetParam()};
};

TEST_P(InboxSnapshots, TheFeedInLightAndDark)
{
    tk::FakeClock clock((DateTime::local({.year = 2026, .month = 6, .day = 10, .hour = 12})).toQDateTime());
    std::vector<InboxItem> items{
        InboxItem::fromActivity(inboxActivity(6, ActivityType::stageForward, R"({"fromStage":"waitingApproval","toStage":"clientApproved"})")),
        InboxItem::fromActivity(inboxActivity(5, ActivityType::stageBackward,
                                              R"({"fromStage":"printing","toStage":"designing","message":"The bleed is missing on the left edge, please add 3 mm and send a new proof.","authorName":"Li Wei Chen"})")),
        InboxItem::fromActivity(inboxActivity(4, ActivityType::taskCreated, R"({"message":"Client approved the colours."})")),
        InboxItem::fromActivity(inboxActivity(3, ActivityType::priorityChanged, R"({"fromPriority":1,"toPriority":3})")),
    };
    // The seen flags are set on the items directly, so the picture can hold unseen and seen cards
    // side by side without a server.
    items[0].isSeen = false;
    items[2].isSeen = true;
    items[3].isSeen = true;
    QWidget frame;
    frame.resize(720, 760);
    InboxListModel model;
    model.setItems(items);
    model.setFooter(InboxFooter::endOfInbox);
    auto *list = new QListView(&frame);
    InboxItemDelegate delegate;
    // Sets states that would otherwise need a pointer and time: the first card is drawn fully open
    // and hovered, and the card with id 5 is drawn selected. The entering row is an index while
    // selectedId is an activity id. With Ada as the user, her own activities read "You".
    delegate.setLook({.userId = QStringLiteral("u-ada"), .selectedId = 5, .motion = {.entering = {.row = 0, .open = 1.0, .hover = 1.0}}});
    list->setModel(&model);
    list->setItemDelegate(&delegate);
    list->setFrameShape(QFrame::NoFrame);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette page = list->palette();
    page.setColor(QPalette::Base, QColor(0xF8FAFC));
    list->setPalette(page);
    list->setGeometry(0, 0, 720, 760);
    frame.show();
    QApplication::processEvents();
    // The look is part of the name, so the light and dark runs do not write over each other's
    // picture.
    EXPECT_FALSE(snapshot(&frame, QStringLiteral("inbox/feed-%1").arg(GetParam() ? "dark" : "light")).isEmpty());
}

TEST_P(InboxSnapshots, ThePreviewsOfOtherActivities)
{
    tk::FakeClock clock((DateTime::local({.year = 2026, .month = 6, .day = 10, .hour = 12})).toQDateTime());
    TaskActivity printer = inboxActivity(5, ActivityType::printerAssigned);
    printer.printerNickname = QStringLiteral("Big Bertha");
    TaskActivity completed = inboxActivity(2, ActivityType::taskCompleted);
    // Much longer than the other previews, so the picture also shows what a row does with text
    // that does not fit on one line of a list 620 wide.
    completed.taskDescription = QStringLiteral("Six aluminium composite panels for the harbour cafe front, 3 mm, with routed lettering and a "
                                               "clear anti-graffiti laminate on every panel.");
    std::vector<InboxItem> items{
        InboxItem::fromActivity(printer),
        InboxItem::fromActivity(inboxActivity(4, ActivityType::assigneeAdded, R"({"addedUserName":"Li Wei Chen"})")),
        InboxItem::fromActivity(inboxActivity(3, ActivityType::priorityChanged, R"({"fromPriority":1,"toPriority":3})")),
        InboxItem::fromActivity(completed),
    };
    // With all rows seen, the cards differ by their previews and not by their unseen marking.
    for (InboxItem &item : items)
        item.isSeen = true;
    InboxListModel model;
    model.setItems(items);
    QListView list;
    InboxItemDelegate delegate;
    // The user is somebody other than the actor, so the rows name Ada Stone where the feed picture
    // says "You". Nothing is selected or hovered.
    delegate.setLook({.userId = QStringLiteral("u-other")});
    list.setModel(&model);
    list.setItemDelegate(&delegate);
    list.setFrameShape(QFrame::NoFrame);
    QPalette page = list.palette();
    page.setColor(QPalette::Base, QColor(0xF8FAFC));
    list.setPalette(page);
    list.resize(620, 560);
    list.show();
    QApplication::processEvents();
    EXPECT_FALSE(snapshot(&list, QStringLiteral("inbox/previews-%1").arg(GetParam() ? "dark" : "light")).isEmpty());
}

// Bool() supplies false and true, so the two snapshot tests run four times in all, each once per
// look.
INSTANTIATE_TEST_SUITE_P(Looks, InboxSnapshots, testing::Bool());

} // namespace
} // namespace oz::test
