/*
 * Drives the desktop printer board with real mouse and key events against a scripted server, then
 * checks what the page shows, sends and toasts. A test scripts its replies first and opens the
 * page afterwards, since opening loads the list. The helpers turn the page into plain values:
 * board rows become string keys, while cards, menus and the delete dialog are looked up on demand.
 * Replies arrive through the event loop, so a change that depends on one is waited for, and where
 * nothing should happen the loop is usually given time first.
 */
#include "screens/printers/desktop_printer_management_screen.h"

#include "components/menu_entry.h"
#include "components/role_button.h"
#include "core/theme/theme_tokens.h"
#include "screens/printers/printer_board_message.h"
#include "screens/printers/printer_board_toolbar.h"
#include "screens/printers/printer_board_view.h"
#include "screens/printers/printer_card_delegate.h"
#include "screens/printers/printer_card_menu.h"
#include "screens/printers/printer_delete_dialog.h"
#include "screens/printers/printer_side_panel.h"
#include "screens/printers/search_clear_button.h"
#include "screens/printers/printer_top_bar.h"
#include "tests/app/screens/printers/printer_screen_fixture.h"
#include "tests/app/screens/testing/shown_label.h"
#include "tests/support/wait_for.h"

#include <toolkit/async/fake_clock.h>
#include <toolkit/navigation/modal_barrier.h>

#include <QAbstractButton>
#include <QLineEdit>

#include <cstdlib>

namespace oz::test {
namespace {

// The message the board shows in place of its printers, found by its name: none while hidden.
PrinterBoardMessage *shownMessage(const DesktopPrinterManagementScreen &page, const char *name)
{
    // The search goes by type and object name at any depth. isVisibleTo asks whether the message
    // would show if the page did, so the state of the page's own window does not matter.
    auto *message = page.findChild<PrinterBoardMessage *>(QLatin1String(name));
    return message && message->isVisibleTo(&page) ? message : nullptr;
}

using namespace std::chrono_literals;

// "p1" becomes "printer:p1", the form in which the board keys a card. The prefix tells cards apart
// from headings such as "group:Ready".
QString keyOf(const char *printerId)
{
    return QStringLiteral("printer:") + QString::fromLatin1(printerId);
}

// Headings and cards come out in board order, so a single comparison checks the grouping, the
// order and that nothing extra is listed.
QStringList boardKeys(const DesktopPrinterManagementScreen &page)
{
    QStringList keys;
    for (const PrinterBoardEntry &entry : page.entries())
        keys << entry.key();
    return keys;
}

// Null when the board has no card for the printer, which the slow deletion test waits for. The
// pointer leads into the page's entries, so look it up again after anything that may change the
// board instead of keeping it.
const PrinterBoardEntry *entryOf(const DesktopPrinterManagementScreen &page, const char *printerId)
{
    for (const PrinterBoardEntry &entry : page.entries()) {
        if (entry.key() == keyOf(printerId))
            return &entry;
    }
    return nullptr;
}

// The point is in the widget's own coordinates. The event is delivered straight to that widget,
// whatever may lie over it on the screen.
void clickAt(QWidget *widget, const QPoint &point)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, point);
}

// Opens the card's menu as its button does.
PrinterCardMenu *openCardMenu(DesktopPrinterManagementScreen &page, const char *printerId)
{
    // The board reports where the button lies, so the click goes to its viewport at that spot. The
    // result is null when no menu opens, as for a card whose status change is still running.
    PrinterBoardView *board = page.board();
    clickAt(board->viewport(), board->menuButtonRect(keyOf(printerId)).center());
    return page.openMenu();
}

// Takes a null menu, so the result of openCardMenu can be passed on directly and a missing menu
// fails here. The assertions only leave this helper: the calling test carries on after a failure.
void choose(PrinterCardMenu *menu, CardAction action)
{
    ASSERT_TRUE(menu);
    MenuEntry *entry = menu->entryFor(action);
    ASSERT_TRUE(entry);
    clickAt(entry, entry->rect().center());
}

PrinterDeleteDialog *deleteDialog()
{
    // Searches the widgets of the whole application, so no page is needed. Hidden dialogs are
    // skipped, which means that a closed dialog that is not yet destroyed counts as gone.
    for (QWidget *widget : QApplication::allWidgets()) {
        if (auto *dialog = qobject_cast<PrinterDeleteDialog *>(widget); dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

TEST_F(PrinterScreenTest, GroupsPlaceAPrinterByItsTaskBeforeItsStatus)
{
    // p1 carries task 101 and the status "error". It must land under Printing and not under Needs
    // attention, where p2 shows that a printer without a task goes by its status.
    setPrinters(tk::Json::array({namedPrinter("p1", "Press 1", "error", 101), namedPrinter("p2", "Press 2", "maintenance"),
                                 namedPrinter("p3", "Cutter", "active"), namedPrinter("p4", "Old roll", "offline")}));
    DesktopPrinterManagementScreen *page = open();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->face(), BoardFace::groups);
    EXPECT_EQ(boardKeys(*page), (QStringList{"group:Printing", "printer:p1", "group:Needs attention", "printer:p2", "group:Ready",
                                             "printer:p3", "group:Offline", "printer:p4"}));
    EXPECT_EQ(page->watchedTasks(), 1) << "only the printing printer watches a task";
}

TEST_F(PrinterScreenTest, SearchAndChipsNarrowTheBoard)
{
    setPrinters(tk::Json::array({namedPrinter("p1", "Hallway", "active"), namedPrinter("p2", "Press", "active", {}, {{"location", "Main Hall"}}),
                                 namedPrinter("p3", "Roller", "active", {}, {{"location", nullptr}}),
                                 namedPrinter("p4", "Plotter", "active", 7, {{"location", "Yard"}})}));
    DesktopPrinterManagementScreen *page = open();
    ASSERT_TRUE(page);
    // "hall" finds p1 through its name "Hallway" and p2 through its location "Main Hall", whatever
    // the case. p3 has a null location and must simply not match.
    QTest::keyClicks(page->toolbar()->search(), QStringLiteral("hall"));
    EXPECT_EQ(boardKeys(*page), (QStringList{"group:Ready", "printer:p1", "printer:p2"}));
    page->toolbar()->search()->setText(QStringLiteral("   "));
    // The 6 entries are four cards and two headings: p4 has task 7 and stands under Printing, the
    // other three under Ready.
    EXPECT_EQ(page->entries().size(), 6u) << "spaces search nothing";
    page->toolbar()->clearSearch();

    page->toolbar()->search()->setText(QStringLiteral("zzz"));
    ASSERT_EQ(page->face(), BoardFace::noMatch);
    ASSERT_TRUE(shownMessage(*page, "noMatch"));
    // The message's own button has to reset the search field, not just the board, so both are
    // checked afterwards.
    QTest::mouseClick(shownMessage(*page, "noMatch")->button(), Qt::LeftButton);
    EXPECT_EQ(page->toolbar()->search()->text(), QString()) << "Clear filters empties the search";
    EXPECT_EQ(page->face(), BoardFace::groups);
}

// Pixels of the toolbar's picture, inside the clear button, that are painted in the muted ink.
int mutedInkPixelsOfClearButton(PrinterBoardToolbar &toolbar)
{
    QAbstractButton *clear = toolbar.clearButton();
    // The whole toolbar is grabbed, so the picture holds what is really painted at the button's
    // place. The area is therefore mapped into toolbar coordinates.
    const QImage picture = toolbar.grab().toImage();
    const QRect area(clear->mapTo(&toolbar, QPoint(0, 0)), clear->size());
    const QColor muted = QColor::fromRgba(colours::kInkMuted);
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            // The picture can have more pixels than the toolbar has points, so each point is
            // scaled. At twice the density, x = 10 reads pixel 20. Multiplying before dividing
            // keeps the whole-number result from collapsing to zero.
            const QColor pixel = picture.pixelColor(x * picture.width() / toolbar.width(), y * picture.height() / toolbar.height());
            // The three channel distances are added, which lets slightly blended edge pixels
            // count. Being 13 off in each channel gives 39 and counts, one step more gives 40 and
            // does not.
            if (std::abs(pixel.red() - muted.red()) + std::abs(pixel.green() - muted.green()) + std::abs(pixel.blue() - muted.blue()) < 40)
                ++count;
        }
    }
    return count;
}

TEST_F(PrinterScreenTest, TheSearchCrossShowsInMutedInkWhileTheFieldHoldsText)
{
    setPrinters(tk::Json::array({namedPrinter("p1", "Hallway", "active")}));
    DesktopPrinterManagementScreen *page = open();
    ASSERT_TRUE(page);
    PrinterBoardToolbar *toolbar = page->toolbar();
    EXPECT_FALSE(toolbar->clearButton()->isVisible()) << "nothing to clear";

    QTest::keyClicks(toolbar->search(), QStringLiteral("hall"));
    ASSERT_TRUE(toolbar->clearButton()->isVisible());
    EXPECT_EQ(toolbar->clearButton()->cursor().shape(), Qt::PointingHandCursor);
    // Visibility alone would also pass for a button that paints nothing, so some pixels in the
    // right colour are required. The low bound leaves room for a thin cross.
    EXPECT_GE(mutedInkPixelsOfClearButton(*toolbar), 4) << "the cross is painted, in the muted ink";

    QTest::mouseClick(toolbar->clearButton(), Qt::LeftButton);
    EXPECT_EQ(toolbar->search()->text(), QString());
    EXPECT_FALSE(toolbar->clearButton()->isVisible());
    // One heading and one card.
    EXPECT_EQ(page->entries().size(), 2u) << "the board shows every printer again";
}

TEST_F(PrinterScreenTest, AFailedFirstLoadShowsTheErrorAndTryAgainLoadsAgain)
{
    // The failure has to be scripted before the page opens, because the first load starts with it.
    printersReply = ScriptedReply::json(500, R"({"message":"down"})");
    DesktopPrinterManagementScreen *page = open();
    ASSERT_TRUE(page);
    ASSERT_EQ(page->face(), BoardFace::error);
    ASSERT_TRUE(shownMessage(*page, "loadError"));
    EXPECT_EQ(requestsTo("GET", "/printers"), 1);
    EXPECT_TRUE(ScreenFlowFixture::toast().isEmpty()) << "no toast for a failed load";

    // The good reply must be in place before the click, since the click sends the second request.
    setPrinters(tk::Json::array({namedPrinter("p1", "Press 1")}));
    QTest::mouseClick(shownMessage(*page, "loadError")->button(), Qt::LeftButton);
    // Read straight after the click, before the event loop is waited on. Once the reply is handled
    // the skeleton is gone.
    EXPECT_EQ(page->face(), BoardFace::skeleton) << "the retry shows the skeleton first";
    ASSERT_TRUE(oz::test::waitUntil([page] { return page->face() == BoardFace::groups; }, 5000));
    EXPECT_EQ(requestsTo("GET", "/printers"), 2);
}

TEST_F(PrinterScreenTest, AListLoadedOnceStaysAfterALaterFailure)
{
    setPrinters(tk::Json::array({namedPrinter("p1", "Press 1")}));
    ASSERT_TRUE(open());
    // Closing the page and opening a new one shows that the list is held outside the page: the
    // second page has only a failed load of its own.
    fixture.navigator->pop();
    printersReply = ScriptedReply::json(500, "{}");
    DesktopPrinterManagementScreen *again = open();
    ASSERT_TRUE(again);
    // The board already looks right before the failure arrives. Waiting for the second request,
    // its round trip and an idle loop makes sure that the checks below run after the failure was
    // handled.
    ASSERT_TRUE(oz::test::waitUntil([this] { return requestsTo("GET", "/printers") == 2; }, 5000));
    ASSERT_TRUE(fixture.transport.roundTrip());
    ASSERT_TRUE(runUntilIdle());
    EXPECT_EQ(again->face(), BoardFace::groups) << "the held list, not the error view";
    EXPECT_EQ(boardKeys(*again), (QStringList{"group:Ready", "printer:p1"}));
}

TEST_F(PrinterScreenTest, TheCheckedStatusSendsNothing)
{
    setPrinters(tk::Json::array({namedPrinter("p2", "Press 2", "active")}));
    DesktopPrinterManagementScreen *page = open();
    ASSERT_TRUE(page);
    // The printer is already active, so this entry is the checked one.
    choose(openCardMenu(*page, "p2"), CardAction::setActive);
    // Gives a request sent by mistake the time to reach the server. Without it the count of 0
    // could pass too early.
    ASSERT_TRUE(fixture.transport.roundTrip());
    EXPECT_EQ(requestsTo("PUT", "/printers/p2"), 0);
    EXPECT_TRUE(ScreenFlowFixture::toast().isEmpty());
}

TEST_F(PrinterScreenTest, AStatusChangeSendsOnlyTheStatusOnceAndSaysWhatHappened)
{
    setPrinters(tk::Json::array({namedPrinter("p2", "Press 2", "active")}));
    ScriptedReply accepted = ScriptedReply::json(200, bodyOf(namedPrinter("p2", "Press 2", "maintenance")));
    // The delay keeps the change running while the busy state and the refused second menu are
    // checked.
    accepted.delay = 300ms;
    server().route("PUT", QStringLiteral("/printers/p2"), accepted);
    DesktopPrinterManagementScreen *page = open();
    ASSERT_TRUE(page);
    choose(openCardMenu(*page, "p2"), CardAction::setMaintenance);
    EXPECT_TRUE(page->busyIds().contains(QStringLiteral("p2")));
    EXPECT_TRUE(entryOf(*page, "p2")->busy) << "the card shows its spinner";
    EXPECT_FALSE(openCardMenu(*page, "p2")) << "no second choice while the first runs";

    ASSERT_TRUE(oz::test::waitUntil([page] { return page->busyIds().empty(); }, 5000));
    ASSERT_EQ(requestsTo("PUT", "/printers/p2"), 1);
    // The body is compared as a whole, so an extra field such as the nickname would fail here.
    for (const RecordedRequest &request : server().requests()) {
        if (request.method == "PUT") {
            EXPECT_EQ(request.body, R"({"status":"maintenance"})");
        }
    }
    EXPECT_EQ(ScreenFlowFixture::toast(), "Press 2 is now Maintenance");
    EXPECT_EQ(boardKeys(*page), (QStringList{"group:Needs attention", "printer:p2"})) << "the card moved to its group";
}

TEST_F(PrinterScreenTest, AFailedStatusChangeKeepsTheCardAndSaysSo)
{
    setPrinters(tk::Json::array({namedPrinter("p2", "Press 2", "active")}));
    server().route("PUT", QStringLiteral("/printers/p2"), ScriptedReply::json(500, "{}"));
    DesktopPrinterManagementScreen *page = open();
    ASSERT_TRUE(page);
    choose(openCardMenu(*page, "p2"), CardAction::setOffline);
    // The toast is the sign that the failure was handled, so the checks after it see the final
    // state.
    ASSERT_TRUE(oz::test::waitUntil([] { return !ScreenFlowFixture::toast().isEmpty(); }, 5000));
    EXPECT_EQ(ScreenFlowFixture::toast(), "Couldn't update Press 2. Please try again.");
    EXPECT_TRUE(page->busyIds().empty());
    // Still under Ready: a failed change must not leave the card in the Offline group.
    EXPECT_EQ(boardKeys(*page), (QStringList{"group:Ready", "printer:p2"}));
}

TEST_F(PrinterScreenTest, ABusyPrintersMenuOffersOnlyReadyAndTheDetails)
{
    // The task makes this printer busy although its status is "error", so the limits below come
    // from the task.
    setPrinters(tk::Json::array({namedPrinter("p1", "Press 1", "error", 101)}));
    DesktopPrinterManagementScreen *page = open();
    ASSERT_TRUE(page);
    PrinterCardMenu *menu = openCardMenu(*page, "p1");
    ASSERT_TRUE(menu);
    struct Case {
        CardAction action;
        bool enabled;
    };
    for (const Case &row : {Case{CardAction::view, true}, Case{CardAction::edit, true}, Case{CardAction::setActive, true},
                            Case{CardAction::setMaintenance, false}, Case{CardAction::setOffline, false},
                            Case{CardAction::setError, false}, Case{CardAction::deletePrinter, false}}) {
        // Names the action by its number when a row fails, as the loop would otherwise not tell
        // which one it was.
        SCOPED_TRACE(int(row.action));
        EXPECT_EQ(menu->entryFor(row.action)->isEnabled(), row.enabled);
    }
    choose(menu, CardAction::setMaintenance);
    EXPECT_TRUE(menu->isOpen()) << "a disabled entry cannot be chosen";
    // The refused choice left the menu open, so the test closes it itself.
    menu->dismiss();
}

TEST_F(PrinterScreenTest, TappingACardOpensItsDetailsAndTappingAgainClosesThem)
{
    setPrinters(tk::Json::array({namedPrinter("p1", "Press 1"), namedPrinter("p2", "Press 2")}));
    DesktopPrinterManagementScreen *page = open();
    ASSERT_TRUE(page);
    PrinterBoardView *board = page->board();
    // The panel key joins the mode and the printer's id, so "view-p1" and "edit-p1" are two
    // different panels for one printer.
    clickAt(board->viewport(), board->entryRect(keyOf("p1")).center());
    EXPECT_EQ(page->panelKey(), "view-p1");
    EXPECT_EQ(page->sidePanel()->key(), "view-p1");
    // The widget is wider than the visible panel by the room its shadow needs.
    EXPECT_EQ(page->sidePanel()->width(), PrinterSidePanel::kWidth + PrinterSidePanel::kShadowRoom);
    EXPECT_TRUE(entryOf(*page, "p1")->selected);
    choose(openCardMenu(*page, "p1"), CardAction::edit);
    EXPECT_EQ(page->sidePanel()->key(), "edit-p1");
    // A tap closes the panel only when it already shows this printer's details. From the edit form
    // it goes back to the details, and the next tap closes them.
    clickAt(board->viewport(), board->entryRect(keyOf("p1")).center());
    EXPECT_EQ(page->panelKey(), "view-p1") << "a tap while the form is open shows the details";
    clickAt(board->viewport(), board->entryRect(keyOf("p1")).center());
    EXPECT_EQ(page->shownPanel(), DesktopPrinterManagementScreen::PanelMode::none);
    QTest::mouseClick(page->topBar()->addButton(), Qt::LeftButton);
    EXPECT_EQ(page->panelKey(), "create");
}

TEST_F(PrinterScreenTest, AFailedDeleteStaysInTheDialog)
{
    setPrinters(tk::Json::array({namedPrinter("p2", "Press 2")}));
    server().route("DELETE", QStringLiteral("/printers/p2"), ScriptedReply::json(500, "{}"));
    DesktopPrinterManagementScreen *page = open();
    ASSERT_TRUE(page);
    choose(openCardMenu(*page, "p2"), CardAction::deletePrinter);
    PrinterDeleteDialog *dialog = deleteDialog();
    ASSERT_TRUE(dialog);
    QTest::mouseClick(dialog->deleteButton(), Qt::LeftButton);
    ASSERT_TRUE(oz::test::waitUntil([dialog] { return !shownLabel(dialog, "error").isEmpty(); }, 5000));
    EXPECT_EQ(shownLabel(dialog, "error"), "Couldn't delete the printer. Please try again.");
    // The dialog has left its deleting state, so it can be cancelled below.
    EXPECT_FALSE(dialog->isDeleting());
    EXPECT_TRUE(ScreenFlowFixture::toast().isEmpty()) << "nothing is toasted";
    EXPECT_EQ(boardKeys(*page), (QStringList{"group:Ready", "printer:p2"}));
    QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
    // The dialog may stay for a moment after the click, so its going is waited for.
    EXPECT_TRUE(oz::test::waitUntil([] { return !deleteDialog(); }, 2000));
}

TEST_F(PrinterScreenTest, DeletingTheSelectedPrinterClosesThePanelAndSaysSo)
{
    setPrinters(tk::Json::array({namedPrinter("p2", "Press 2"), namedPrinter("p3", "Cutter")}));
    // Success here is a 204 without a body, while the slow deletion below answers 200 with an
    // empty object. Both must remove the printer.
    server().route("DELETE", QStringLiteral("/printers/p2"), ScriptedReply::json(204, ""));
    DesktopPrinterManagementScreen *page = open();
    ASSERT_TRUE(page);
    PrinterBoardView *board = page->board();
    // p2 is selected first, so that deleting it has a panel and a selection to clear. p3 stays to
    // show that only one card goes.
    clickAt(board->viewport(), board->entryRect(keyOf("p2")).center());
    ASSERT_EQ(page->panelKey(), "view-p2");
    choose(openCardMenu(*page, "p2"), CardAction::deletePrinter);
    ASSERT_TRUE(deleteDialog());
    QTest::mouseClick(deleteDialog()->deleteButton(), Qt::LeftButton);
    ASSERT_TRUE(oz::test::waitUntil([] { return ScreenFlowFixture::toast() == "Press 2 deleted"; }, 5000));
    EXPECT_FALSE(deleteDialog());
    EXPECT_EQ(page->shownPanel(), DesktopPrinterManagementScreen::PanelMode::none);
    EXPECT_FALSE(page->selectedId());
    EXPECT_EQ(boardKeys(*page), (QStringList{"group:Ready", "printer:p3"}));
}

TEST_F(PrinterScreenTest, AVeilClickWhileDeletingStillRemovesThePrinterWithoutAToast)
{
    setPrinters(tk::Json::array({namedPrinter("p2", "Press 2"), namedPrinter("p3", "Cutter")}));
    ScriptedReply slow = ScriptedReply::json(200, "{}");
    // Leaves time to click the veil while the deletion is still running.
    slow.delay = 300ms;
    server().route("DELETE", QStringLiteral("/printers/p2"), slow);
    DesktopPrinterManagementScreen *page = open();
    ASSERT_TRUE(page);
    choose(openCardMenu(*page, "p2"), CardAction::deletePrinter);
    ASSERT_TRUE(deleteDialog());
    QTest::mouseClick(deleteDialog()->deleteButton(), Qt::LeftButton);
    ASSERT_TRUE(deleteDialog()->isDeleting());
    auto *veil = fixture.navigator->overlay()->findChild<tk::ModalBarrier *>();
    ASSERT_TRUE(veil);
    // 35 % of 255 is 89.25, rounded to 89, which is 0x59.
    EXPECT_EQ(veil->options().color.alpha(), 0x59) << "black at 35 %";
    clickAt(veil, QPoint(4, 4));
    // The dialog closes first and the card goes when the slow reply arrives. Closing the dialog
    // must not drop the request's result.
    EXPECT_TRUE(oz::test::waitUntil([] { return !deleteDialog(); }, 2000));
    ASSERT_TRUE(oz::test::waitUntil([page] { return !entryOf(*page, "p2"); }, 5000));
    // Lets anything the reply set off finish, so a late toast would be seen by the next check.
    ASSERT_TRUE(runUntilIdle());
    EXPECT_TRUE(ScreenFlowFixture::toast().isEmpty());
}

// The start time is what the elapsed text on the card counts from. The name and start replace
// those of the standard printing task.
tk::Json printingTask(int id, const std::string &name, const DateTime &start)
{
    return withFields(taskJson(id, "printing"), {{"name", name}, {"actualProductionStartTime", start.toIso8601()}});
}

TEST_F(PrinterScreenTest, ElapsedTimeFollowsTheClock)
{
    const DateTime start = DateTime::parse("2026-06-10T08:00:00Z").value();
    // The clock starts at the task's own start, so each advance equals the elapsed time. It is
    // made before the page opens, so that the page runs on it from the beginning.
    tk::FakeClock clock(start.toQDateTime());
    // Task 101 is held and 999 is not, which gives p1 a full card and p9 the fallback.
    cachePrintingTasks(tk::Json::array({printingTask(101, "Shop window", start)}));
    setPrinters(tk::Json::array({namedPrinter("p1", "Press 1", "active", 101), namedPrinter("p9", "Press 9", "active", 999)}));
    DesktopPrinterManagementScreen *page = open();
    ASSERT_TRUE(page);
    PrinterCardDelegate *delegate = page->board()->delegate();
    // repaint() paints at once, without waiting for the event loop, so the texts are read after a
    // paint at the new time. The entry is looked up on each call.
    const auto elapsedAt = [&] {
        page->board()->viewport()->repaint();
        return delegate->textsOf(*entryOf(*page, "p1")).elapsed;
    };
    struct Case {
        const char *name;
        std::chrono::milliseconds after; // since the start
        const char *text;
    };
    std::chrono::milliseconds moved{0};
    // The rows sit on the borders between units. 59 seconds is still "just started" and 60 is the
    // first minute. 49h 30m is two days of 24 hours plus one hour, and the minutes are dropped
    // once days are shown.
    for (const Case &row : {Case{"59_seconds", 59s, "just started"}, Case{"60_seconds", 60s, "for 1m"},
                            Case{"60_minutes", 60min, "for 1h 00m"}, Case{"24_hours", 24h, "for 1d 0h"},
                            Case{"49h_30m", 49h + 30min, "for 2d 1h"}}) {
        SCOPED_TRACE(row.name);
        // The rows count from the start but the clock moves by steps, so the time already moved is
        // taken off: the second row advances 60 - 59 = 1 second.
        clock.advance(row.after - moved);
        moved = row.after;
        EXPECT_EQ(elapsedAt(), row.text);
    }
    // Without the task there is no name and no start time, so the card falls back to the number
    // and shows no elapsed text.
    const PrinterCardDelegate::CardTexts uncached = delegate->textsOf(*entryOf(*page, "p9"));
    EXPECT_EQ(uncached.summaryText, "Task #999") << "a task the cache does not hold";
    EXPECT_TRUE(uncached.elapsed.isEmpty());
    EXPECT_EQ(delegate->textsOf(*entryOf(*page, "p1")).summaryText, "Shop window");
    // The clock is a local and is destroyed before the fixture, so the page that depends on it is
    // closed while it still exists.
    fixture.navigator->pop();
    ASSERT_TRUE(runUntilIdle());
}

TEST_F(PrinterScreenTest, OpenedBeforeTheBoardHoldsItsPrintingTasksACardNamesItsTaskOnceTheyArrive)
{
    const DateTime start = DateTime::parse("2026-06-10T08:00:00Z").value();
    setPrinters(tk::Json::array({namedPrinter("p1", "Press 1", "active", 101)}));
    DesktopPrinterManagementScreen *page = open();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->board()->delegate()->textsOf(*entryOf(*page, "p1")).summaryText, "Task #101");

    // The board's printing lane loads while the workspace is open.
    cachePrintingTasks(tk::Json::array({printingTask(101, "Shop window", start)}));
    // The entry's task is null until it arrives, so it is tested before its name is read.
    ASSERT_TRUE(oz::test::waitUntil([page] { return entryOf(*page, "p1")->task && entryOf(*page, "p1")->task->name == "Shop window"; }, 5000));
    EXPECT_EQ(page->board()->delegate()->textsOf(*entryOf(*page, "p1")).summaryText, "Shop window");
}

TEST_F(PrinterScreenTest, ATaskEventRepaintsOnlyTheCardOfItsPrinter)
{
    const DateTime start = DateTime::parse("2026-06-10T08:00:00Z").value();
    cachePrintingTasks(tk::Json::array({printingTask(101, "Shop window", start), printingTask(102, "Van wrap", start),
                                        printingTask(103, "Banner", start)}));
    setPrinters(tk::Json::array({namedPrinter("p1", "Press 1", "active", 101), namedPrinter("p2", "Press 2", "active", 102),
                                 namedPrinter("p3", "Cutter", "active")}));
    DesktopPrinterManagementScreen *page = open();
    ASSERT_TRUE(page);
    // The repaints caused by opening must be over before the count is taken, or they would be
    // added to the later ones.
    ASSERT_TRUE(runUntilIdle());
    const int before = page->board()->cardRepaints();
    pushTask(printingTask(103, "Banner, second run", start));
    ASSERT_TRUE(runUntilIdle());
    EXPECT_EQ(page->board()->cardRepaints(), before) << "a task no printer prints reaches no card";
    pushTask(printingTask(102, "Van wrap, rear doors", start));
    // The new name shows that the event has arrived, and the idle loop after it that its repaints
    // are done. Exactly one more repaint means that p1 and p3 were left alone.
    ASSERT_TRUE(oz::test::waitUntil([page] { return entryOf(*page, "p2")->task && entryOf(*page, "p2")->task->name == "Van wrap, rear doors"; }, 5000));
    ASSERT_TRUE(runUntilIdle());
    EXPECT_EQ(page->board()->cardRepaints(), before + 1);
    EXPECT_EQ(page->board()->delegate()->textsOf(*entryOf(*page, "p2")).summaryText, "Van wrap, rear doors");
}

TEST_F(PrinterScreenTest, TheWorkspaceIsCompactAt700PointsOrLess)
{
    setPrinters(tk::Json::array({namedPrinter("p1", "Press 1")}));
    // 701 is the narrowest width that is not compact, and the resize to 700 crosses the border.
    DesktopPrinterManagementScreen *page = open({701, 700});
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->isCompact());
    EXPECT_EQ(page->topBar()->addButton()->text(), "Add Printer");
    fixture.window.resize(700, 700);
    ASSERT_TRUE(oz::test::waitUntil([page] { return page->isCompact(); }, 2000));
    PrinterBoardView *board = page->board();
    clickAt(board->viewport(), board->entryRect(keyOf("p1")).center());
    // In the wide layout the panel has a fixed width. Here it must take the width of the page.
    EXPECT_EQ(page->sidePanel()->geometry().width(), page->width()) << "the panel covers the content";
}

} // namespace
} // namespace oz::test
