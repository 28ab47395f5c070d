/*
 * Drives the reconciliation page of the bank account against scripted replies. The page loads the
 * balance reconciled so far and the open lines up to a statement date; the user ticks lines and
 * enters the statement's closing balance, and finishing needs the two to agree. The tests cover
 * that sum, what becomes of the ticks when the date changes, replies that come late, fail or
 * arrive out of order, and undoing the last reconciliation. Many checks rest on how many requests
 * the books server has received, and these counts run on through a whole test.
 */
#include "accounting/src/ui/screens/banking/reconcile_screen.h"

#include "accounting/src/domain/day_text.h"
#include "accounting/src/intents/banking_intents.h"
#include "accounting/src/providers/settings_providers.h"
#include "accounting/src/ui/kit/ac_async.h"
#include "accounting/src/ui/kit/ac_kpi_strip.h"
#include "accounting/src/ui/kit/ac_routes.h"
#include "accounting/src/ui/kit/ac_table.h"
#include "tests/app/accounting/ui/screens/banking/banking_fixture.h"
#include "tests/support/wait_for.h"

#include <QLabel>
#include <QListView>
#include <QTest>

namespace oz::accounting::test {
namespace {

class ReconcileScreenTest : public BankingPageTest
{
protected:
    // Starts from 50000 already reconciled and no history. A test that needs other replies sets
    // them before it opens the page.
    void SetUp() override
    {
        BankingPageTest::SetUp();
        books.answer(QStringLiteral("banking.reconciledBalance"), "50000");
        books.answer(QStringLiteral("banking.reconciliations"), "[]");
        books.answer(QStringLiteral("banking.unreconciledLines"), kThreeLines);
    }

    // Returns once the first load has ended. Tests of the loading state itself create the page on
    // their own.
    ReconcileScreen *open()
    {
        auto *screen = new ReconcileScreen(container.ref(), QStringLiteral("a-bank"));
        (void)pushAcPage(root, screen);
        EXPECT_TRUE(oz::test::waitUntil([screen] { return !screen->isLoading(); }, 5000));
        return screen;
    }

    // Waits for the load of the latest date to end.
    bool settle(ReconcileScreen *screen, int loads)
    {
        // loads is the total since the test began, the opening load included, so the first date
        // change is settle(screen, 2). The match is exact: one request too many makes the wait
        // fail. The comma expression runs the remaining events and yields true.
        return oz::test::waitUntil([&] { return books.sent(QStringLiteral("banking.reconciledBalance")) == loads; }, 5000) &&
               oz::test::waitUntil([screen] { return screen->finishButton() && !screen->isLoading(); }, 5000) && (oz::test::runUntilIdle(), true);
    }

    [[nodiscard]] static const AcKpi &figure(ReconcileScreen *screen, int index) { return screen->figures()->cells().at(index)->kpi(); }

    // Ticks or unticks a line as the user does: a click on its row.
    static void click(ReconcileScreen *screen, const QString &lineId)
    {
        AcTable<UnreconciledLine> *table = screen->table();
        // shownRow gives null past the last row, which ends the loop. Rows are sought by line id
        // because their order on screen need not be that of the reply.
        for (int shown = 0; const UnreconciledLine *line = table->shownRow(shown); ++shown) {
            if (line->first.id == lineId) {
                // Row rectangles are in the coordinates of the viewport, so the click goes there
                // and not to the list view itself.
                QTest::mouseClick(table->body()->viewport(), Qt::LeftButton, {}, table->rowRect(shown).center());
                return;
            }
        }
        ADD_FAILURE() << "no row shows line " << lineId.toStdString();
    }

    // With 50000 reconciled, l1 adds 12000, l2 takes off 2000 and l3 adds 999. The odd 999 makes a
    // stray tick of l3 show in a sum.
    const QByteArray kThreeLines =
        reconcileLines({reconcileLine("l1", 12000, 0), reconcileLine("l2", 0, 2000), reconcileLine("l3", 999, 0)});
};

TEST_F(ReconcileScreenTest, TicksAndTheStatementBalanceDecideWhetherItCanFinish)
{
    ReconcileScreen *screen = open();
    const Money money = container.read(moneyProvider);
    EXPECT_EQ(figure(screen, 2).value, "–");
    EXPECT_EQ(figure(screen, 2).note, "Must be zero to finish");
    EXPECT_FALSE(screen->finishButton()->isEnabled()) << "an empty balance never finishes, even with nothing ticked";

    click(screen, QStringLiteral("l2"));
    EXPECT_EQ(figure(screen, 1).note, "1 transaction ticked");
    click(screen, QStringLiteral("l1"));
    screen->setClosingBalance(QStringLiteral("600.00"));
    // 50000 + 12000 - 2000, equal to the 600.00 entered, so the difference is zero.
    EXPECT_EQ(screen->clearedBalance(), 60000);
    EXPECT_EQ(figure(screen, 1).value, money.format(60000));
    EXPECT_EQ(figure(screen, 1).note, "2 transactions ticked");
    EXPECT_EQ(figure(screen, 2).value, money.format(0));
    EXPECT_EQ(figure(screen, 2).note, "Ready to finish");
    EXPECT_EQ(figure(screen, 2).tone, AcTone::positive);
    ASSERT_TRUE(screen->finishButton()->isEnabled());

    // Held so that the button stays busy while it and the sent body are checked.
    books.hold(QStringLiteral("banking.reconcile"));
    screen->finishButton()->click();
    ASSERT_TRUE(oz::test::waitUntil([this] { return books.sent(QStringLiteral("banking.reconcile")) == 1; }, 5000));
    EXPECT_TRUE(screen->finishButton()->isBusy());
    const QByteArray body = lastBody(QStringLiteral("banking.reconcile"));
    // The ids go in the order of ticking, l2 before l1, not in the order of the list.
    EXPECT_TRUE(body.contains(R"("lineIds":["l2","l1"])")) << body.toStdString();
    EXPECT_TRUE(body.contains(R"("statementBalanceMinor":60000)")) << body.toStdString();
}

TEST_F(ReconcileScreenTest, AnEarlierDateDropsTheTicksOfLaterLinesForGood)
{
    ReconcileScreen *screen = open();
    click(screen, QStringLiteral("l1"));
    click(screen, QStringLiteral("l3"));
    // The reply for the earlier date lacks l3, which is ticked at this point. It must be set
    // before the date changes, as that sends the request.
    books.answer(QStringLiteral("banking.unreconciledLines"), reconcileLines({reconcileLine("l1", 12000, 0), reconcileLine("l2", 0, 2000)}));
    screen->setStatementDate(QDate(2025, 3, 1));
    ASSERT_TRUE(settle(screen, 2));
    ASSERT_TRUE(oz::test::waitUntil([screen] { return screen->lines().size() == 2; }, 5000));
    EXPECT_EQ(screen->ticked(), QStringList{"l1"});
    EXPECT_TRUE(lastBody(QStringLiteral("banking.unreconciledLines")).contains(R"("upTo":20250301)"));

    // l3 is back in the list, so a page that had merely hidden its tick would show it again here.
    books.answer(QStringLiteral("banking.unreconciledLines"), kThreeLines);
    screen->setStatementDate(QDate(2025, 3, 31));
    ASSERT_TRUE(settle(screen, 3));
    ASSERT_TRUE(oz::test::waitUntil([screen] { return screen->lines().size() == 3; }, 5000));
    EXPECT_EQ(screen->ticked(), QStringList{"l1"}) << "moving back does not bring the tick back";
}

TEST_F(ReconcileScreenTest, OnlyTheNewestDatesReplyCountsAndFinishWaitsForIt)
{
    ReconcileScreen *screen = open();
    // 500.00 is the 50000 already reconciled, so the difference is zero with no ticks.
    screen->setClosingBalance(QStringLiteral("500.00"));
    ASSERT_TRUE(screen->finishButton()->isEnabled()) << "nothing ticked and the statement equals what was reconciled";
    // Ticks l3 and unticks it again, which leaves the sum where it was.
    click(screen, QStringLiteral("l3"));
    click(screen, QStringLiteral("l3"));

    // The end of March is answered only after the user has moved on to its first day.
    books.script(QStringLiteral("banking.unreconciledLines"),
                 oz::test::ScriptedReply::heldBack(oz::test::ScriptedReply::json(200, "{\"result\":" + kThreeLines + "}")));
    screen->setStatementDate(QDate(2025, 3, 31));
    // Wait until the server holds this request; otherwise the reply set below could be the one
    // that answers it.
    ASSERT_TRUE(oz::test::waitUntil([this] { return books.server.heldCount() == 1; }, 5000));
    EXPECT_FALSE(screen->finishButton()->isEnabled()) << "the lines of the date shown are still on their way";
    // Something else still follows the date the page leaves, so its late answer is delivered, not dropped.
    QObject follower;
    // Turns true once the date left behind has a value and is no longer loading, so an old value
    // shown during a load does not count.
    bool leftDateAnswered = false;
    container.ref().watch(reconcileLinesProvider({.accountId = QStringLiteral("a-bank"), .statementDate = QDate(2025, 3, 31)}), &follower,
                          [&](const tk::AsyncValue<ReconcileLines> &answer) { leftDateAnswered = answer.hasValue() && !answer.isLoading(); });

    books.answer(QStringLiteral("banking.unreconciledLines"), reconcileLines({reconcileLine("l1", 12000, 0)}));
    // The previous lines stay on screen during a load and can still be ticked. l2 is not among the
    // lines of 1 March, so this tick has to go when they arrive.
    click(screen, QStringLiteral("l2"));
    screen->setStatementDate(QDate(2025, 3, 1));
    ASSERT_TRUE(oz::test::waitUntil([screen] { return !screen->isLoading(); }, 5000));
    ASSERT_EQ(screen->lines().size(), 1u);
    EXPECT_TRUE(screen->ticked().isEmpty()) << "ticks are pruned to the newest date's lines";
    // With the tick gone the sum is 50000 again, which matches the 500.00 entered before the dates
    // changed.
    EXPECT_TRUE(screen->finishButton()->isEnabled());

    // Now the older request is answered, after the newer one. Waiting for the follower proves that
    // the reply has arrived, so the checks below do not pass just because it was still on its way.
    books.server.releaseHeld();
    ASSERT_TRUE(oz::test::waitUntil([&] { return leftDateAnswered; }, 5000));
    ASSERT_EQ(screen->lines().size(), 1u) << "the date left answered last, and the page kept the newest date's lines";
    EXPECT_EQ(screen->lines().front().first.id, "l1");
    EXPECT_TRUE(screen->finishButton()->isEnabled());
}

TEST_F(ReconcileScreenTest, OpenedBeforeItsLinesArriveItWaitsAndThenShowsThem)
{
    oz::test::ScriptedReply slow = oz::test::ScriptedReply::json(200, "{\"result\":" + kThreeLines + "}");
    // Long enough to see the spinner between the request and its reply. open() would wait the load
    // out, so the page is created directly.
    slow.delay = std::chrono::milliseconds(300);
    books.script(QStringLiteral("banking.unreconciledLines"), slow);
    auto *screen = new ReconcileScreen(container.ref(), QStringLiteral("a-bank"));
    (void)pushAcPage(root, screen);
    ASSERT_TRUE(oz::test::waitUntil([this] { return books.sent(QStringLiteral("banking.unreconciledLines")) == 1; }, 5000));
    EXPECT_TRUE(screen->isLoading());
    EXPECT_EQ(screen->body()->shown(), AcAsync::Shown::spinner);
    ASSERT_TRUE(oz::test::waitUntil([screen] { return screen->body()->shown() == AcAsync::Shown::content; }, 5000));
    EXPECT_EQ(screen->lines().size(), 3u);
    // Still one request: the page showed the lines from the reply it was waiting for and did not
    // ask twice.
    EXPECT_EQ(books.sent(QStringLiteral("banking.unreconciledLines")), 1);
}

TEST_F(ReconcileScreenTest, AFailedFirstLoadOffersToTryAgain)
{
    books.refuse(QStringLiteral("banking.unreconciledLines"), "Books offline");
    auto *screen = new ReconcileScreen(container.ref(), QStringLiteral("a-bank"));
    (void)pushAcPage(root, screen);
    ASSERT_TRUE(oz::test::waitUntil([screen] { return screen->body()->shown() == AcAsync::Shown::error; }, 5000));
    EXPECT_TRUE(screen->body()->errorMessage().contains("Books offline"));
    // The good reply must be in place before reload(), or the second try would be refused as well.
    books.answer(QStringLiteral("banking.unreconciledLines"), kThreeLines);
    screen->reload();
    ASSERT_TRUE(oz::test::waitUntil([screen] { return screen->body()->shown() == AcAsync::Shown::content; }, 5000));
    EXPECT_EQ(screen->lines().size(), 3u);
}

TEST_F(ReconcileScreenTest, UndoAsksFirstAndReloadsWhetherItWorkedOrNot)
{
    // The statement balance of 150000 differs on purpose from the reconciled 50000, so the label
    // shows which of the two it uses.
    books.answer(QStringLiteral("banking.reconciliations"),
                 R"([{"id":"r1","accountId":"a-bank","statementDate":20250228,"statementBalanceMinor":150000,"completedAt":20250301}])");
    ReconcileScreen *screen = open();
    const Money money = container.read(moneyProvider);
    // The end of loading does not promise that the history is there, so its text is waited for
    // separately.
    ASSERT_TRUE(oz::test::waitUntil([screen] { return !screen->historyLabel()->text().isEmpty(); }, 5000));
    EXPECT_EQ(screen->historyLabel()->text(), "Last reconciled to " + formatDay(QDate(2025, 2, 28)) + " at " + money.format(150000));

    struct Case {
        const char *name;
        const char *press;
        // Undo requests and loads counted from the start of the test, not per case.
        int undos;
        int loads;
        bool refused;
    };
    // The cases share one page and must keep this order. Cancelling sends nothing and leaves the
    // opening load as the only one; the refused undo and the successful one each add one request
    // and one load.
    const Case cases[] = {
        {"cancelled", "Cancel", 0, 1, false},
        {"refused", "Undo", 1, 2, true},
        {"done", "Undo", 2, 3, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.refused)
            books.refuse(QStringLiteral("banking.undoReconciliation"), "Locked period");
        else
            books.answer(QStringLiteral("banking.undoReconciliation"), "null");
        screen->undoButton()->click();
        RoleButton *press = nullptr;
        // The confirmation opens after the click, so look for its button until it is there.
        ASSERT_TRUE(oz::test::waitUntil([&] { return (press = overlayButton(QString::fromLatin1(c.press))) != nullptr; }, 5000));
        press->click();
        // The confirmation has closed once its Undo button is gone, after Cancel too. The next
        // case would otherwise find the old dialog.
        ASSERT_TRUE(oz::test::waitUntil([&] { return overlayButton(QStringLiteral("Undo")) == nullptr; }, 5000));
        ASSERT_TRUE(settle(screen, c.loads));
        EXPECT_EQ(books.sent(QStringLiteral("banking.undoReconciliation")), c.undos);
        EXPECT_EQ(books.sent(QStringLiteral("banking.unreconciledLines")), c.loads);
    }
}

} // namespace
} // namespace oz::accounting::test
