/*
 * Checks the two print job cards of a task's overview and takes the pictures of them and of the
 * panel the start card opens. A test opens a task built as JSON and then reads the card from the
 * shown overview, so the way from served data to text is run as a whole. Elapsed texts and the
 * pulsing dot depend on time, so the tests that check them create a fake clock before opening the
 * task and move it by hand. Within a test, an opened task is closed, and a shown panel dismissed
 * and gone, before the next is opened.
 */
#include "tests/app/screens/task_panel/start_print_job_fixture.h"

#include "components/reduced_motion.h"
#include "screens/task_panel/card_footer_action.h"
#include "screens/task_panel/now_printing_card.h"
#include "screens/task_panel/panel_section.h"
#include "screens/task_panel/start_print_job_card.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/app/screens/testing/find_shown.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <toolkit/async/fake_clock.h>

namespace oz::test {
namespace {

// Fixed, so that elapsed and since texts can be compared word for word; start times are given as
// offsets from it or as times around it.
const QDateTime kCardsNow(QDate(2026, 3, 4), QTime(10, 5));

// Without a printer the printerId key is left out altogether, not sent as null. The start time is
// written every time, so a test of a task without one has to erase it.
tk::Json printingTaskStarted(const std::optional<std::string> &printerId, const QDateTime &start, const char *billing = "invoiced")
{
    tk::Json task = withFields(taskJson(7, "printing"), {{"name", "Shopfront fascia, gloss vinyl"}, {"billingStatus", billing},
                                                         {"actualProductionStartTime", DateTime::fromQDateTime(start).toIso8601()}});
    if (printerId)
        task["printerId"] = *printerId;
    return task;
}

class PrintJobCardsTest : public StartPrintJobTest
{
protected:
    // The setting is not held by the fixture, so it would leak into later tests. TearDown runs
    // even when an ASSERT ends a test early.
    void TearDown() override { setPrefersReducedMotion(false); }
};

TEST_F(PrintJobCardsTest, WithoutAPrinterTheCardSaysSoOffersToChooseAndFetchesNothing)
{
    tk::FakeClock clock(kCardsNow);
    DetailPanel *shown = openServedTask(printingTaskStarted(std::nullopt, kCardsNow.addSecs(-30)));
    NowPrintingCard *card = shown->overview()->nowPrintingCard();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->title(), QStringLiteral("No printer recorded"));
    EXPECT_EQ(card->detailLine(), QString());
    ASSERT_TRUE(shownNamed<RoleButton>(card, "cardFooterAction"));
    EXPECT_EQ(shownNamed<RoleButton>(card, "cardFooterAction")->text(), QStringLiteral("Choose printer"));
    // 30 seconds is under a minute, so words replace a count, and the accessible name takes them
    // over as they stand.
    EXPECT_EQ(card->elapsed(), QStringLiteral("Just started"));
    EXPECT_EQ(card->accessibleName(), QStringLiteral("Printing now on No printer recorded, for Just started"));
    // The loop and a round trip give a stray request time to be sent and counted, so the zero
    // below means none was made.
    ASSERT_TRUE(runUntilIdle());
    ASSERT_TRUE(fixture.transport.roundTrip());
    EXPECT_EQ(printerFetches(), 0);
    EXPECT_FALSE(card->requestedPrinters());
}

TEST_F(PrintJobCardsTest, AnUnknownPrinterIsFetchedOnceAndThenNamed)
{
    tk::FakeClock clock(kCardsNow);
    // Served but not loaded beforehand, so the card first knows the id p2 without a name for it.
    servePrinters(tk::Json::array({servedPrinter("p2", "Big one", "active", 7, "Roll 1", "Hall B")}));
    DetailPanel *shown = openServedTask(printingTaskStarted("p2", kCardsNow.addSecs(-3600)));
    NowPrintingCard *card = shown->overview()->nowPrintingCard();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->title(), QStringLiteral("Loading printer…"));
    EXPECT_FALSE(card->matchedPrinter()) << "drawn in grey";
    EXPECT_EQ(shownNamed<RoleButton>(card, "cardFooterAction")->text(), QStringLiteral("Change printer"));
    ASSERT_TRUE(oz::test::waitUntil([card] { return card->matchedPrinter(); }, 5000));
    EXPECT_EQ(card->title(), QStringLiteral("Big one"));
    EXPECT_EQ(card->detailLine(), QStringLiteral("Roll 1 · Hall B"));
    EXPECT_EQ(card->accessibleName(), QStringLiteral("Printing now on Big one, for 1h 0m"));
    // Renders of the panel and another printing task in the same card ask no more.
    shown->setTask(taskRowOf(withFields(printingTaskStarted("p9", kCardsNow.addSecs(-60)), {{"id", 8}})));
    // The same card object takes over the new task. The served list has no p9, yet the count below
    // stays at p2's one fetch.
    EXPECT_EQ(card, shown->overview()->nowPrintingCard());
    EXPECT_EQ(card->title(), QStringLiteral("Loading printer…"));
    ASSERT_TRUE(runUntilIdle());
    ASSERT_TRUE(fixture.transport.roundTrip());
    EXPECT_EQ(printerFetches(), 1);
}

TEST_F(PrintJobCardsTest, TheTimesRefreshEvery30SecondsOnTheClock)
{
    tk::FakeClock clock(kCardsNow);
    loadPrinters();
    // From 09:05:20 to 10:05:00 is 59 min 40 s, shown as 59m. After 29 s the true time is 1 h 9 s,
    // but the text stays until the tick at 30 s redraws it as 1h 0m. The 20 seconds in the start
    // time put the turn of the hour between two ticks.
    DetailPanel *shown = openServedTask(printingTaskStarted(std::nullopt, QDateTime(QDate(2026, 3, 4), QTime(9, 5, 20))));
    NowPrintingCard *card = shown->overview()->nowPrintingCard();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->elapsed(), QStringLiteral("59m"));
    EXPECT_EQ(card->since(), QStringLiteral("since 09:05"));
    clock.advance(std::chrono::seconds(29));
    EXPECT_EQ(card->elapsed(), QStringLiteral("59m")) << "no tick yet";
    clock.advance(std::chrono::seconds(1));
    EXPECT_EQ(card->elapsed(), QStringLiteral("1h 0m"));
    close();

    // Started on an earlier day, the since text names it; no start time, no times at all.
    shown = openServedTask(printingTaskStarted(std::nullopt, QDateTime(QDate(2026, 3, 3), QTime(9, 0))));
    // By now the clock stands at 10:05:30, so 25 hours and 5 minutes have passed; with a day in
    // the text the minutes are dropped.
    EXPECT_EQ(shown->overview()->nowPrintingCard()->elapsed(), QStringLiteral("1d 1h"));
    EXPECT_EQ(shown->overview()->nowPrintingCard()->since(), QStringLiteral("since 3 Mar, 09:00"));
    tk::Json unstarted = printingTaskStarted(std::nullopt, kCardsNow);
    unstarted.erase("actualProductionStartTime");
    shown->setTask(taskRowOf(unstarted));
    EXPECT_EQ(shown->overview()->nowPrintingCard()->elapsed(), QString());
    // With no elapsed text the name also loses its "for" part, instead of ending in an empty one.
    EXPECT_EQ(shown->overview()->nowPrintingCard()->accessibleName(), QStringLiteral("Printing now on No printer recorded"));
}

TEST_F(PrintJobCardsTest, TheLiveDotPulsesUnlessMotionIsReduced)
{
    tk::FakeClock clock(kCardsNow);
    DetailPanel *shown = openServedTask(printingTaskStarted(std::nullopt, kCardsNow));
    NowPrintingCard *card = shown->overview()->nowPrintingCard();
    const qreal first = card->dotOpacity();
    // The dot rises for 1.4 s and falls for 1.4 s, a cycle of 2.8 s. The reading at 700 ms is on
    // the way up, so it must differ from the start.
    clock.advance(std::chrono::milliseconds(700));
    const qreal half = card->dotOpacity();
    clock.advance(std::chrono::milliseconds(700));
    EXPECT_NE(first, half);
    EXPECT_NEAR(card->dotOpacity(), 1.0, 0.01) << "at its top after 1.4 s";
    clock.advance(std::chrono::milliseconds(1400));
    EXPECT_NEAR(card->dotOpacity(), NowPrintingCard::kDotLow, 0.01) << "and back";
    close();

    setPrefersReducedMotion(true);
    card = openServedTask(printingTaskStarted(std::nullopt, kCardsNow))->overview()->nowPrintingCard();
    // Read at 0, 350, 700 and 1050 ms, all before the 1.4 s top where a pulsing dot would also
    // show 1.0.
    for (int step = 0; step < 4; ++step) {
        EXPECT_DOUBLE_EQ(card->dotOpacity(), 1.0);
        clock.advance(std::chrono::milliseconds(350));
    }
}

TEST_F(PrintJobCardsTest, WhoSeesWhichCardAndItsAction)
{
    struct Case {
        const char *name;
        const char *role;
        const char *status;
        const char *billing;
        bool startCard;
        bool footer;
    };
    // The start card goes to production but not to member, and not even to admin once billing is
    // cancelled. The printing card shows in all three printing rows; there, role and billing
    // decide just its footer action.
    const std::vector<Case> cases{
        {"production_waiting", "production", "waitingPrinting", "invoiced", true, false},
        {"member_waiting", "member", "waitingPrinting", "invoiced", false, false},
        {"cancelled_waiting", "admin", "waitingPrinting", "cancelled", false, false},
        {"admin_printing", "admin", "printing", "invoiced", false, true},
        {"member_printing", "member", "printing", "invoiced", false, false},
        {"cancelled_printing", "admin", "printing", "cancelled", false, false},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        signIn(row.role);
        DetailPanel *shown = openServedTask(withFields(taskJson(7, row.status), {{"billingStatus", row.billing}}));
        EXPECT_EQ(shownStartCard(shown->overview()) != nullptr, row.startCard);
        NowPrintingCard *card = shown->overview()->nowPrintingCard();
        // The card follows the status alone. The std::string makes this compare the text, where ==
        // on two char pointers would compare addresses.
        EXPECT_EQ(card != nullptr, std::string(row.status) == "printing");
        if (card) {
            EXPECT_EQ(shownNamed<RoleButton>(card, "cardFooterAction") != nullptr, row.footer);
        }
        // True for member_waiting alone, which has neither card and is not cancelled. The row
        // cancelled_waiting has neither card as well, yet its details are not flush.
        EXPECT_EQ(shown->overview()->details()->isFlushTop(), !row.startCard && !card && std::string(row.billing) != "cancelled");
        close();
    }
}

TEST_F(PrintJobCardsTest, EveryTapOnTheStartCardOpensThePanelOnce)
{
    DetailPanel *shown = openServedTask(taskJson(7, "waitingPrinting"));
    StartPrintJobCard *card = shownStartCard(shown->overview());
    ASSERT_TRUE(card);
    // The centre of the start shape, a spot near the corner and the middle of the card: the whole
    // card is the target, not just the shape.
    for (const QPoint at : {card->startShape().center().toPoint(), QPoint(8, 8), QPoint(card->width() / 2, card->height() / 2)}) {
        QTest::mouseClick(card, Qt::LeftButton, {}, at);
        ASSERT_TRUE(runUntilIdle());
        EXPECT_EQ(fixture.navigator->findChildren<StartPrintJobPanel *>().size(), 1);
        StartPrintJobPanel *panel = shownPanel();
        ASSERT_TRUE(panel);
        panel->dismiss();
        ASSERT_TRUE(panelGone());
    }
    EXPECT_EQ(changes, 0);
}

// The panel in each of its looks, and both cards, light and dark.
TEST_F(PrintJobCardsTest, SnapshotsOfThePanelAndTheCards)
{
    tk::FakeClock clock(kCardsNow);
    setPrefersReducedMotion(true); // the dot at its full colour in every picture
    const tk::Json printers = tk::Json::array({servedPrinter("p1", "Big one", "active", 7, "Roll 1", "Hall B"),
                                               servedPrinter("p2", "Latex 360", "active", {}, "HP Latex", "Hall A"),
                                               servedPrinter("p3", "Cutter", "active", 42), servedPrinter("p4", "Old flatbed", "maintenance")});
    for (const bool dark : {false, true}) {
        const PlatformLookScope look(dark);
        const QString suffix = dark ? QStringLiteral("_dark") : QStringLiteral("_light");
        // The form goes just into the picture's name; openPanel is given the size alone.
        for (const auto &[width, height, form] : {std::tuple{1280, 720, "dialog"}, std::tuple{390, 844, "sheet"}}) {
            for (const auto &[mode, task] : {std::pair{"start", taskJson(7, "waitingPrinting")},
                                             std::pair{"move", printingTaskStarted("p1", kCardsNow.addSecs(-4000))}}) {
                // Served again here, because the pictures of the previous size left this route
                // answering 500.
                servePrinters(printers);
                StartPrintJobPanel *panel = openPanel(withFields(task, {{"name", "Shopfront fascia, gloss vinyl"}}), startsAtOnce(), width, height);
                ASSERT_TRUE(panel);
                EXPECT_TRUE(waitForAnimationsToEnd(fixture.window)) << "the button's enabled look has eased in";
                EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("task_panel/print_job/%1_%2%3")
                                                           .arg(QString::fromLatin1(mode), QString::fromLatin1(form), suffix))
                                 .isEmpty());
                panel->dismiss();
                ASSERT_TRUE(panelGone());
            }
            // With no printers held: none to show, none come yet, and none could be loaded.
            const QString shownForm = QString::fromLatin1(form);
            servePrinters(tk::Json::array());
            StartPrintJobPanel *empty = openPanel(taskJson(7, "waitingPrinting"), startsAtOnce(), width, height);
            ASSERT_TRUE(empty);
            EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("task_panel/print_job/empty_%1%2").arg(shownForm, suffix)).isEmpty());
            empty->dismiss();
            ASSERT_TRUE(panelGone());
            // A silent route holds the panel in its loading look. The panel is therefore awaited
            // by its presence, not by an arriving list, and the spinner is checked before the
            // picture is taken.
            routes.set("GET", QStringLiteral("/printers"), ScriptedReply::silent());
            result = showStartPrintJob(fixture.container.ref(), fixture.navigator->currentPage(), startsAtOnce(), taskRowOf(taskJson(7, "waitingPrinting")));
            ASSERT_TRUE(oz::test::waitUntil([this] { return fixture.navigator->findChild<StartPrintJobPanel *>() != nullptr; }, 2000));
            ASSERT_TRUE(runUntilIdle());
            EXPECT_TRUE(fixture.navigator->findChild<StartPrintJobPanel *>()->spinner()->isVisible());
            EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("task_panel/print_job/loading_%1%2").arg(shownForm, suffix)).isEmpty());
            fixture.navigator->findChild<StartPrintJobPanel *>()->dismiss();
            ASSERT_TRUE(panelGone());
            routes.set("GET", QStringLiteral("/printers"), ScriptedReply::json(500, "down"));
            StartPrintJobPanel *failed = openPanel(taskJson(7, "waitingPrinting"), startsAtOnce(), width, height);
            ASSERT_TRUE(failed);
            EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("task_panel/print_job/failed_%1%2").arg(shownForm, suffix)).isEmpty());
            failed->dismiss();
            ASSERT_TRUE(panelGone());
        }
        // The size loop ended with the route failing. The list is served and loaded again before
        // the cards, so that p1 can be drawn with its name.
        servePrinters(printers);
        loadPrinters();
        for (const auto &[shot, task] : {std::pair{"start_card", taskJson(7, "waitingPrinting")},
                                         std::pair{"now_printing_card", printingTaskStarted("p1", kCardsNow.addSecs(-4000))}}) {
            openServedTask(withFields(task, {{"name", "Shopfront fascia, gloss vinyl"}}), 1280, 720);
            EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("task_panel/print_job/%1%2").arg(QString::fromLatin1(shot), suffix)).isEmpty());
            close();
        }
    }
}

} // namespace
} // namespace oz::test
