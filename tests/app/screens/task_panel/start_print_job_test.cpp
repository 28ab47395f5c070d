/*
 * Exercises the panel that starts a print job or moves a running one, from the printers it lists
 * to the toast and the held printers it leaves behind. A test sets what the printer list request
 * answers before opening the panel, because shownPanel returns only once loading has ended.
 * openPanel runs a start function supplied by the test and leaves the outcome in `result`: true
 * for a started job, false for a panel closed without one. Opening from a detail panel sends the
 * start through the task code to the server instead, and the effect is read from the toast,
 * `changes`, the recorded requests and the printers held.
 */
#include "components/toast/toast_manager.h"
#include "tests/app/screens/task_panel/start_print_job_fixture.h"

#include "components/role_button.h"
#include "screens/task_panel/card_footer_action.h"
#include "screens/task_panel/draggable_sheet.h"
#include "screens/task_panel/start_print_job_card.h"
#include "tests/app/screens/task_panel/toast_subtitle.h"
#include "tests/app/screens/testing/find_shown.h"
#include "tests/support/wait_for.h"

#include <toolkit/navigation/modal_barrier.h>

namespace oz::test {
namespace {

// The id in this path has to match the task startJobTask builds, or the scripted replies and the
// request counts would miss the start.
const QString kStartPrintPath = QStringLiteral("/tasks/7/start-print");

// With no printer given, the field stays as taskJson made it. The move cases pass the status
// "printing" together with a printer id.
tk::Json startJobTask(const char *status, const char *printerId = nullptr)
{
    tk::Json task = withFields(taskJson(7, status), {{"name", "Shopfront fascia, gloss vinyl"}});
    if (printerId)
        task["printerId"] = printerId;
    return task;
}

TEST_F(StartPrintJobTest, ASheetUpTo700PointsWithAFullWidthButtonAndADialogWithCancelAbove)
{
    servePrinters(tk::Json::array({servedPrinter("p1", "One")}));
    // 700 is the last width that gets the sheet and 701 the first that gets the dialog, so the
    // pair pins the boundary from both sides.
    for (const int width : {700, 701}) {
        SCOPED_TRACE(width);
        StartPrintJobPanel *panel = openPanel(startJobTask("waitingPrinting"), startsAtOnce(), width);
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->inSheet(), width == 700);
        auto *sheet = fixture.navigator->findChild<DraggableSheet *>();
        EXPECT_EQ(sheet != nullptr, width == 700);
        RoleButton *primary = panel->primaryButton();
        if (sheet) {
            EXPECT_FALSE(panel->cancelButton());
            EXPECT_EQ(sheet->width(), width) << "the sheet spans the window";
            // The margin is 20 on each side, so a panel 700 wide leaves a button of 660.
            EXPECT_EQ(primary->width(), panel->width() - 2 * 20) << "the button spans the sheet";
            EXPECT_GE(primary->height(), 48);
        } else {
            ASSERT_TRUE(panel->cancelButton());
            EXPECT_EQ(panel->cancelButton()->text(), QStringLiteral("Cancel"));
            EXPECT_LE(panel->width(), StartPrintJobPanel::kDialogMaxWidth);
            EXPECT_LT(primary->width(), panel->width() / 2) << "the button keeps its own width";
            EXPECT_GE(primary->height(), 40);
            QTest::mouseClick(panel->cancelButton(), Qt::LeftButton);
        }
        // The sheet has no cancel button, so Escape closes it here, while the dialog was closed by
        // its button above. Both ways must end the future with false.
        if (sheet)
            QTest::keyClick(panel, Qt::Key_Escape);
        EXPECT_FALSE(waitForFuture(*result)) << "closed without a job";
        ASSERT_TRUE(panelGone());
    }
}

TEST_F(StartPrintJobTest, PrintersAreRankedAndOnlyAnAvailableOneCanBeChosen)
{
    // The served order differs from the order expected below. Availability outranks the name, so
    // "Aardvark" under maintenance comes last, after the busy printer. Among the available ones
    // case is ignored, which puts "beta" after both spellings of alpha, and that tie is not
    // settled by arrival, since a2 is served before a1 but shown after it.
    servePrinters(tk::Json::array({servedPrinter("b", "beta"), servedPrinter("w", "Busy", "active", 42),
                                   servedPrinter("m", "Aardvark", "maintenance"), servedPrinter("a2", "alpha"),
                                   servedPrinter("a1", "Alpha")}));
    StartPrintJobPanel *panel = openPanel(startJobTask("waitingPrinting"), startsAtOnce());
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->title(), QStringLiteral("Start print job"));
    EXPECT_EQ(panel->prompt(), QStringLiteral("Which printer should this job run on?"));
    EXPECT_EQ(shownNicknames(*panel), (std::vector<QString>{"Alpha", "alpha", "beta", "Busy", "Aardvark"}));
    EXPECT_EQ(panel->selectedPrinterId(), std::nullopt) << "three available: none chosen for the user";
    EXPECT_FALSE(panel->primaryButton()->isEnabled());

    PrinterOption *busy = optionOf(*panel, QStringLiteral("w"));
    EXPECT_EQ(busy->badge().text, QStringLiteral("Printing #42"));
    EXPECT_EQ(busy->accessibleName(), QStringLiteral("Busy, Printing #42"));
    EXPECT_FALSE(busy->isEnabled());
    EXPECT_DOUBLE_EQ(busy->shownOpacity(), PrinterOption::kUnavailableOpacity);
    EXPECT_EQ(optionOf(*panel, QStringLiteral("m"))->badge().text, QStringLiteral("Maintenance"));
    // A disabled widget drops mouse events, so this click must leave the choice empty.
    QTest::mouseClick(busy, Qt::LeftButton);
    EXPECT_EQ(panel->selectedPrinterId(), std::nullopt);

    PrinterOption *alpha = optionOf(*panel, QStringLiteral("a2"));
    EXPECT_EQ(alpha->badge().text, QStringLiteral("Available"));
    QTest::mouseClick(alpha, Qt::LeftButton);
    EXPECT_EQ(panel->selectedPrinterId(), std::optional<QString>("a2"));
    EXPECT_TRUE(optionOf(*panel, QStringLiteral("a2"))->isChecked()) << "accessibility reads it selected";
    EXPECT_TRUE(panel->primaryButton()->isEnabled());
    EXPECT_EQ(panel->primaryButton()->text(), QStringLiteral("Start printing"));
    panel->dismiss();
    // The next openPanel overwrites `result`, and shownPanel takes whichever panel it finds under
    // the navigator, so this one has to be finished and gone before another opens.
    EXPECT_FALSE(waitForFuture(*result));
    ASSERT_TRUE(panelGone());

    // One available among busy and inactive printers is chosen when the list arrives.
    servePrinters(tk::Json::array({servedPrinter("w", "Busy", "active", 42), servedPrinter("p2", "Big one"),
                                   servedPrinter("o", "Old", "offline")}));
    panel = openPanel(startJobTask("waitingPrinting"), startsAtOnce());
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->selectedPrinterId(), std::optional<QString>("p2"));
    EXPECT_TRUE(panel->primaryButton()->isEnabled()) << "no tap needed";
    panel->dismiss();
    EXPECT_FALSE(waitForFuture(*result));
    ASSERT_TRUE(panelGone());

    // Move mode: the job's own printer is "Current", dimmed and out of reach.
    servePrinters(tk::Json::array({servedPrinter("p1", "One", "active", 7), servedPrinter("p2", "Two")}));
    panel = openPanel(startJobTask("printing", "p1"), startsAtOnce());
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->isMoving());
    EXPECT_EQ(panel->title(), QStringLiteral("Change printer"));
    EXPECT_EQ(panel->prompt(), QStringLiteral("Move this job to another printer"));
    PrinterOption *current = optionOf(*panel, QStringLiteral("p1"));
    EXPECT_TRUE(current->isCurrent());
    // p1 holds job 7, the very task being moved, so its badge reads "Current" where a different
    // job would read like "Printing #42" above.
    EXPECT_EQ(current->badge().text, QStringLiteral("Current"));
    EXPECT_FALSE(current->isEnabled());
    EXPECT_DOUBLE_EQ(current->shownOpacity(), PrinterOption::kUnavailableOpacity);
    EXPECT_EQ(panel->primaryButton()->text(), QStringLiteral("Move job"));
    panel->dismiss();
    EXPECT_FALSE(waitForFuture(*result));
}

TEST_F(StartPrintJobTest, TheCardStartsTheJobThroughTheTaskCacheAndThePanelShowsItPrinting)
{
    servePrinters(tk::Json::array({servedPrinter("p2", "Big one", "active", {}, "Roll 1", "Hall B"),
                                   servedPrinter("p3", "Busy", "active", 9)}));
    // The holder may think the printer busy by the time the server started the job there: the
    // start still counts, and the printer takes this job.
    server().route("POST", kStartPrintPath, [this](const RecordedRequest &) {
        // Puts job 12 on p2 in the holder while the start request is still being answered. The
        // check for job 7 further down therefore proves that the finished start replaces an
        // assignment already there.
        fixture.container.notifier(printerNotifierProvider).assignTask(QStringLiteral("p2"), 12);
        return ScriptedReply::json(200, "{}");
    });
    DetailPanel *shown = openServedTask(startJobTask("waitingPrinting"));
    ASSERT_TRUE(shownStartCard(shown->overview()));
    QTest::mouseClick(shownStartCard(shown->overview()), Qt::LeftButton);
    StartPrintJobPanel *panel = shownPanel();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->selectedPrinterId(), std::optional<QString>("p2"));
    QTest::mouseClick(panel->primaryButton(), Qt::LeftButton);
    // The event loop has not been waited on since the click, so the server's reply is still
    // unhandled and the panel is caught in the middle of its start. These checks have to stay
    // ahead of the wait for the toast.
    EXPECT_TRUE(panel->isBusy());
    EXPECT_EQ(panel->primaryButton()->text(), QStringLiteral("Starting…"));
    EXPECT_FALSE(panel->primaryButton()->isEnabled());
    EXPECT_FALSE(panel->cancelButton()->isEnabled());
    EXPECT_FALSE(optionOf(*panel, QStringLiteral("p2"))->isEnabled()) << "no choosing while it runs";
    ASSERT_TRUE(oz::test::waitUntil([] { return ScreenFlowFixture::toast() == QStringLiteral("Print job started"); }, 5000));
    // p2 was served with the name "Roll 1" and the nickname "Big one", so this also shows that the
    // subtitle takes the nickname.
    EXPECT_EQ(toastSubtitle(), QStringLiteral("Printing on Big one"));
    ASSERT_TRUE(panelGone());
    ASSERT_TRUE(oz::test::waitUntil([this] { return changes == 1; }, 2000)) << "the host hears of the change";

    const QList<RecordedRequest> starts = requestsTo("POST", kStartPrintPath);
    ASSERT_EQ(starts.size(), 1);
    EXPECT_EQ(tk::Json::parse(starts.front().body.toStdString()), (tk::Json{{"printerId", "p2"}}));
    EXPECT_EQ(jobOf(QStringLiteral("p2")), 7);
    EXPECT_EQ(shown->task()->status(), TaskStatus::printing);
    EXPECT_EQ(shown->task()->printerId, std::optional<QString>("p2"));
    EXPECT_FALSE(shownStartCard(shown->overview()));
    ASSERT_TRUE(shown->overview()->nowPrintingCard());
    EXPECT_EQ(shown->overview()->nowPrintingCard()->title(), QStringLiteral("Big one"));
}

TEST_F(StartPrintJobTest, APrinterGoneFromTheListWhenTheStartEndsGivesNoSubtitle)
{
    servePrinters(tk::Json::array({servedPrinter("p2", "Big one")}));
    // This start empties the served list and fetches it again before it ends, so p2 is no longer
    // held when the panel builds its toast. The start still counts as a success and only the
    // subtitle is left out.
    StartPrintJobPanel *panel = openPanel(startJobTask("waitingPrinting"), [this](QString) -> QCoro::Task<> {
        servePrinters(tk::Json::array());
        co_await fixture.container.notifier(printerNotifierProvider).fetchPrinters();
    });
    ASSERT_TRUE(panel);
    // No option is clicked first, because p2 is the only available printer and was chosen when the
    // list arrived.
    panel->start();
    EXPECT_TRUE(waitForFuture(*result));
    EXPECT_EQ(ScreenFlowFixture::toast(), QStringLiteral("Print job started"));
    EXPECT_EQ(toastSubtitle(), QString());
}

TEST_F(StartPrintJobTest, AFailedStartShowsItsTextKeepsTheChoiceAndFetchesThePrintersAgain)
{
    servePrinters(tk::Json::array({servedPrinter("p1", "One"), servedPrinter("p2", "Two")}));
    DetailPanel *shown = openServedTask(startJobTask("waitingPrinting"));
    // Set after openServedTask, which scripts this same path itself. The detail panel already has
    // its task by then, so the empty reply is met only by later reads, and the start ends before
    // any POST is sent.
    routes.set("GET", QStringLiteral("/tasks/7"), ScriptedReply::json(204, ""));
    shown->startPrintJob();
    StartPrintJobPanel *panel = shownPanel();
    ASSERT_TRUE(panel);
    // Counted once the panel has loaded, so the single extra fetch expected below can only come
    // after the failed start.
    const int fetchesBefore = printerFetches();
    QTest::mouseClick(optionOf(*panel, QStringLiteral("p2")), Qt::LeftButton);
    QTest::mouseClick(panel->primaryButton(), Qt::LeftButton);
    ASSERT_TRUE(oz::test::waitUntil([panel] { return !panel->isBusy(); }, 5000));
    EXPECT_EQ(panel->errorText(), std::optional<QString>("This task no longer exists"));
    EXPECT_TRUE(panel->errorBox()->isVisible());
    EXPECT_EQ(panel->selectedPrinterId(), std::optional<QString>("p2"));
    EXPECT_TRUE(panel->primaryButton()->isEnabled());
    EXPECT_EQ(panel->primaryButton()->text(), QStringLiteral("Start printing"));
    EXPECT_TRUE(oz::test::waitUntil([&] { return printerFetches() == fetchesBefore + 1; }, 5000)) << "the printers are fetched again";
    EXPECT_TRUE(requestsTo("POST", kStartPrintPath).isEmpty());

    QTest::mouseClick(optionOf(*panel, QStringLiteral("p1")), Qt::LeftButton);
    EXPECT_EQ(panel->errorText(), std::nullopt) << "another choice clears the box";
    EXPECT_FALSE(panel->errorBox()->isVisible());
    panel->dismiss();
    ASSERT_TRUE(panelGone());
    // A start that failed must neither tell the host of a change nor alter the task's status.
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(shown->task()->status(), TaskStatus::waitingPrinting);
}

TEST_F(StartPrintJobTest, AFailedLoadWithNoPrintersHeldShowsTheEmptyStateAndTheBox)
{
    // Nothing loaded printers earlier in this test, so the failure leaves no held list to fall
    // back on. Loading must end on a failure too, since shownPanel waits for that.
    routes.set("GET", QStringLiteral("/printers"), ScriptedReply::json(500, "down"));
    StartPrintJobPanel *panel = openPanel(startJobTask("waitingPrinting"), startsAtOnce());
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->noPrinters()->isVisible());
    EXPECT_FALSE(panel->spinner()->isVisible());
    EXPECT_EQ(panel->errorText(), std::optional<QString>("Printers couldn’t be loaded. Check your connection."));
    EXPECT_TRUE(panel->errorBox()->isVisible());
    EXPECT_FALSE(panel->primaryButton()->isEnabled());
    panel->dismiss();
    EXPECT_FALSE(waitForFuture(*result));
}

TEST_F(StartPrintJobTest, WhileTheMoveRunsNothingClosesThePanelAndTheOldPrinterIsReleased)
{
    bool busyWhenAsked = false;
    // The server holds the move until a click beside the panel, Escape and, on a sheet, a drag
    // of its handle all came while it runs.
    server().route("POST", kStartPrintPath, [this, &busyWhenAsked](const RecordedRequest &) {
        // Looked up inside the handler because one handler serves both rounds of the loop, each
        // with a panel of its own.
        StartPrintJobPanel *panel = fixture.navigator->findChild<StartPrintJobPanel *>();
        busyWhenAsked = panel && panel->isBusy();
        // The point (4, 4) lies in the barrier's corner, clear of the panel.
        if (auto *barrier = fixture.navigator->findChild<tk::ModalBarrier *>())
            QTest::mouseClick(barrier, Qt::LeftButton, {}, QPoint(4, 4));
        if (panel)
            QTest::keyClick(panel, Qt::Key_Escape);
        if (auto *sheet = fixture.navigator->findChild<DraggableSheet *>()) {
            QWidget *handle = sheet->handle();
            const int x = handle->width() / 2;
            QTest::mousePress(handle, Qt::LeftButton, {}, QPoint(x, 8));
            // The drag starts at 8 and travels the dismiss distance plus 20, far enough to close a
            // sheet that is not busy.
            QTest::mouseMove(handle, QPoint(x, 8 + DraggableSheet::kDismissDistance + 20));
            QTest::mouseRelease(handle, Qt::LeftButton, {}, QPoint(x, 8 + DraggableSheet::kDismissDistance + 20));
        }
        // Lets anything those inputs queued take effect while the move is still unanswered.
        // Without it a wrongly accepted close could come after the reply and go unnoticed.
        QCoreApplication::processEvents();
        return ScriptedReply::json(200, "{}");
    });
    for (const int width : {701, 700}) {
        SCOPED_TRACE(width);
        changes = 0;
        busyWhenAsked = false;
        // A toast left from the first round carries the same text and would satisfy the second
        // round's wait before its move had finished.
        ToastManager::instance().dismiss();
        // The first round ends with job 7 on p2, so the printers are served and loaded again to
        // put it back on p1.
        servePrinters(tk::Json::array({servedPrinter("p1", "One", "active", 7), servedPrinter("p2", "Two")}));
        loadPrinters();
        DetailPanel *shown = openServedTask(startJobTask("printing", "p1"), width);
        ASSERT_TRUE(shown->overview()->nowPrintingCard());
        ASSERT_TRUE(shownNamed<RoleButton>(shown->overview()->nowPrintingCard(), "cardFooterAction"));
        QTest::mouseClick(shownNamed<RoleButton>(shown->overview()->nowPrintingCard(), "cardFooterAction"), Qt::LeftButton);
        StartPrintJobPanel *panel = shownPanel();
        ASSERT_TRUE(panel);
        // p1 is the current printer and cannot be chosen, which leaves p2 as the only available
        // one, selected without a click.
        EXPECT_EQ(panel->selectedPrinterId(), std::optional<QString>("p2"));
        panel->start();
        EXPECT_EQ(panel->primaryButton()->text(), QStringLiteral("Moving…"));
        ASSERT_TRUE(oz::test::waitUntil([] { return ScreenFlowFixture::toast() == QStringLiteral("Print job moved"); }, 5000));
        EXPECT_TRUE(busyWhenAsked);
        EXPECT_EQ(toastSubtitle(), QStringLiteral("Printing on Two"));
        ASSERT_TRUE(panelGone());
        ASSERT_TRUE(oz::test::waitUntil([this] { return changes == 1; }, 2000)) << "the caller learned the job moved";
        EXPECT_EQ(jobOf(QStringLiteral("p1")), std::nullopt) << "the old printer is free";
        EXPECT_EQ(jobOf(QStringLiteral("p2")), 7);
        // Closes this round's detail panel before the next width opens its own.
        close();
    }
}

} // namespace
} // namespace oz::test
