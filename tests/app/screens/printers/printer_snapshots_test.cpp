// Pictures of the printer workspace in both looks, for a developer to look at: the board with
// all four groups, the card menu, the delete dialog, both empty views, the error view, the
// skeleton, the new printer's form with its errors, an edit while unsaved, a printing
// printer's details and the floor plan with its tray and during a drag at 1280 × 720, and the
// compact board and panels at a phone's 390.
#include "components/menu_entry.h"
#include "screens/printers/printer_board_toolbar.h"
#include "components/role_button.h"
#include "components/form_kit/boxed_field.h"
#include "screens/printers/floor_plan_box.h"
#include "screens/printers/printer_board_view.h"
#include "screens/printers/printer_details_panel.h"
#include "screens/printers/printer_floor_plan_view.h"
#include "screens/printers/printer_form_panel.h"
#include "screens/printers/printer_top_bar.h"
#include "screens/printers/printer_view_toggle.h"
#include "screens/printers/unplaced_tray.h"
#include "screens/printers/printer_side_panel.h"
#include "screens/printers/printer_card_menu.h"
#include "screens/printers/printer_menu_items.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/app/screens/printers/printer_screen_fixture.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <QDragEnterEvent>
#include <QLineEdit>
#include <QMimeData>

namespace oz::test {
namespace {

// Each test runs once per look, and the parameter is true for the dark one.
class PrinterSnapshots : public PrinterScreenTest, public testing::WithParamInterface<bool>
{
protected:
    // The look becomes the suffix, so the two runs write separate files: "board" gives
    // printers/board_dark and printers/board_light.
    [[nodiscard]] QString name(const char *picture) const
    {
        return QStringLiteral("printers/%1_%2").arg(QString::fromLatin1(picture), GetParam() ? "dark" : "light");
    }

    // Has to run before open(): it loads the printing lane and sets the printers that the page's
    // first request receives. Press 1 holds job 101, which is in that lane, while Press 2 holds
    // job 202, which is not. The others cover a location of blanks only, an empty nickname beside
    // a name, and an offline printer.
    void fleet()
    {
        // Counted back from now, so that the job has been running for 3 hours 5 minutes whenever
        // the pictures are taken.
        const DateTime start = DateTime::now() - std::chrono::minutes(185);
        cachePrintingTasks(tk::Json::array(
            {withFields(taskJson(101, "printing"), {{"name", "Shop window graphics, level 2"}, {"actualProductionStartTime", start.toIso8601()}})}));
        setPrinters(tk::Json::array(
            {namedPrinter("p1", "Press 1", "active", 101, {{"workMinutes", 2710}, {"tasks", tk::Json::array({1, 2, 3})}}),
             namedPrinter("p2", "Press 2", "error", 202, {{"location", "Main Hall"}}),
             namedPrinter("p3", "Latex wide", "maintenance", {}, {{"location", "Back room"}, {"workMinutes", 95}}),
             namedPrinter("p4", "Cutter", "error", {}, {{"location", "  "}}),
             namedPrinter("p5", "", "active", {}, {{"name", "Epson SureColor"}, {"workMinutes", 45}}),
             namedPrinter("p6", "Roll-to-roll", "active", {}, {{"location", "Annex"}}),
             namedPrinter("p7", "Old flatbed", "offline", {}, {{"location", "Storage"}})}));
    }

    // A failed ASSERT leaves only this helper: the picture is skipped, but the test that called it
    // goes on.
    void snap(const char *picture)
    {
        ASSERT_TRUE(runUntilIdle());
        EXPECT_FALSE(snapshot(&fixture.window, name(picture)).isEmpty());
    }

    // Board entries are keyed by "printer:" and the id. The click goes to the viewport, which is
    // the widget that receives mouse events in a scroll area.
    void tap(DesktopPrinterManagementScreen *page, const char *printerId)
    {
        PrinterBoardView *board = page->board();
        QTest::mouseClick(board->viewport(), Qt::LeftButton, {}, board->entryRect(QStringLiteral("printer:") + printerId).center());
        settlePanel(page);
    }

    // The graphics effect on the content marks a fade still under way. Waiting until it is gone
    // keeps half-transparent panels out of the pictures.
    void settlePanel(DesktopPrinterManagementScreen *page)
    {
        ASSERT_TRUE(oz::test::waitUntil([page] { return page->sidePanel()->content() && !page->sidePanel()->content()->graphicsEffect(); }, 2000))
            << "the panel's fade ends";
    }

    // Null when the side panel is empty or shows another kind of panel, so a cast that succeeds
    // also tells which panel is open.
    PrinterFormPanel *form(DesktopPrinterManagementScreen *page) { return qobject_cast<PrinterFormPanel *>(page->sidePanel()->content()); }
    PrinterDetailsPanel *details(DesktopPrinterManagementScreen *page)
    {
        return qobject_cast<PrinterDetailsPanel *>(page->sidePanel()->content());
    }

    void showFloor(DesktopPrinterManagementScreen *page)
    {
        PrinterViewToggle *toggle = page->topBar()->toggle();
        QTest::mouseClick(toggle, Qt::LeftButton, {}, toggle->tabRect(PrinterViewMode::floorPlan).center());
    }

    // Built after the base fixture and destroyed before it, so the look is in force for the whole
    // test body, from the first page opened.
    PlatformLookScope look{GetParam()};
};

TEST_P(PrinterSnapshots, Board)
{
    fleet();
    DesktopPrinterManagementScreen *page = open();
    ASSERT_TRUE(page);
    snap("board");
    PrinterBoardView *board = page->board();
    // The menu button lies on the card but has its own rectangle, so this click opens the menu and
    // not the details.
    QTest::mouseClick(board->viewport(), Qt::LeftButton, {}, board->menuButtonRect(QStringLiteral("printer:p1")).center());
    ASSERT_TRUE(page->openMenu());
    snap("card_menu");
    page->openMenu()->dismiss();
    QTest::mouseClick(board->viewport(), Qt::LeftButton, {}, board->entryRect(QStringLiteral("printer:p3")).center());
    ASSERT_TRUE(oz::test::waitUntil([page] { return page->sidePanel()->content() && !page->sidePanel()->content()->graphicsEffect(); }, 2000))
        << "the panel's fade ends";
    snap("board_with_panel");
    QTest::mouseClick(board->viewport(), Qt::LeftButton, {}, board->menuButtonRect(QStringLiteral("printer:p6")).center());
    ASSERT_TRUE(page->openMenu());
    MenuEntry *remove = page->openMenu()->entryFor(CardAction::deletePrinter);
    QTest::mouseClick(remove, Qt::LeftButton, {}, remove->rect().center());
    snap("delete_dialog");
}

TEST_P(PrinterSnapshots, CompactBoard)
{
    fleet();
    ASSERT_TRUE(open({390, 844}));
    snap("board_compact");
}

TEST_P(PrinterSnapshots, EmptyViews)
{
    DesktopPrinterManagementScreen *page = open();
    ASSERT_TRUE(page);
    snap("no_printers");
    // The first page is popped so that the second open() builds a new one, whose load receives the
    // printer set below.
    fixture.navigator->pop();
    setPrinters(tk::Json::array({namedPrinter("p1", "Press 1")}));
    page = open();
    ASSERT_TRUE(page);
    // The text matches no printer, which gives the empty view of a search and not that of an empty
    // fleet.
    page->toolbar()->search()->setText(QStringLiteral("nothing like it"));
    snap("no_match");
}

TEST_P(PrinterSnapshots, ErrorAndSkeleton)
{
    printersReply = ScriptedReply::json(500, "{}");
    ASSERT_TRUE(open());
    snap("load_error");
    fixture.navigator->pop();
    // The second load gets no answer, so the skeleton stays. That is why the route is pushed
    // directly here: open() would wait for the skeleton to end.
    printersReply = ScriptedReply::silent();
    (void)fixture.navigator->pushNamed(routes::kDesktopProductionManage);
    // The count runs from the start of the test: one request from the failed load and one from
    // this page.
    ASSERT_TRUE(oz::test::waitUntil([this] { return requestsTo("GET", "/printers") == 2; }, 5000));
    snap("skeleton");
}

TEST_P(PrinterSnapshots, Panels)
{
    fleet();
    DesktopPrinterManagementScreen *page = open();
    ASSERT_TRUE(page);
    QTest::mouseClick(page->topBar()->addButton(), Qt::LeftButton);
    settlePanel(page);
    ASSERT_TRUE(form(page));
    // A width of 0 is submitted with the other fields untouched, so that Save brings up the form's
    // errors.
    form(page)->field(PrinterFormPanel::Field::width)->input()->setText(QStringLiteral("0"));
    QTest::mouseClick(form(page)->saveButton(), Qt::LeftButton);
    snap("form_create_errors");

    tap(page, "p3");
    ASSERT_TRUE(details(page));
    QTest::mouseClick(details(page)->editButton(), Qt::LeftButton);
    settlePanel(page);
    ASSERT_TRUE(form(page));
    // A value that differs from the loaded printer makes the form unsaved, which is what enables
    // Save.
    form(page)->field(PrinterFormPanel::Field::nickname)->input()->setText(QStringLiteral("Latex wide (back)"));
    form(page)->field(PrinterFormPanel::Field::speed)->input()->setText(QStringLiteral("30"));
    RoleButton *save = form(page)->saveButton();
    RoleButton *add = page->topBar()->addButton();
    // The fill eases to its enabled colour: the picture waits until it is painted so.
    const auto painted = [](QWidget *button) { return button->grab().toImage().pixelColor(8, button->height() / 2); };
    // The pixel 8 from the left edge at half height is compared with that of the Add button, which
    // already has the enabled colour. Equal pixels mean that the easing has finished.
    ASSERT_TRUE(oz::test::waitUntil([&] { return painted(save) == painted(add); }, 2000)) << "Save turns blue";
    snap("form_edit_dirty");

    tap(page, "p1");
    ASSERT_TRUE(details(page));
    snap("details_printing");
}

TEST_P(PrinterSnapshots, CompactPanels)
{
    fleet();
    DesktopPrinterManagementScreen *page = open({390, 844});
    ASSERT_TRUE(page);
    tap(page, "p2");
    snap("details_compact");
    QTest::mouseClick(details(page)->editButton(), Qt::LeftButton);
    settlePanel(page);
    snap("form_compact");
}

TEST_P(PrinterSnapshots, FloorPlan)
{
    // p5 has no floor position and p6 only a floorX, so the plan also meets a printer with half a
    // position.
    setPrinters(tk::Json::array(
        {namedPrinter("p1", "Press 1", "active", 101, {{"floorX", 0.2}, {"floorY", 0.3}}),
         namedPrinter("p2", "Press 2", "error", {}, {{"floorX", 0.55}, {"floorY", 0.6}}),
         namedPrinter("p3", "Latex wide", "maintenance", {}, {{"floorX", 0.8}, {"floorY", 0.25}}),
         namedPrinter("p4", "Cutter", "offline", {}, {{"floorX", 0.35}, {"floorY", 0.8}}),
         namedPrinter("p5", "Roll-to-roll", "active"), namedPrinter("p6", "Old flatbed", "offline", {}, {{"floorX", 0.5}})}));
    DesktopPrinterManagementScreen *page = open();
    ASSERT_TRUE(page);
    showFloor(page);
    FloorPlanBox *plan = page->floorPlan()->plan();
    QTest::mouseClick(plan, Qt::LeftButton, {}, plan->cardRect(QStringLiteral("p2")).center().toPoint());
    settlePanel(page);
    snap("floor_plan");

    // A placed card on its way, and a tray card hovering over the floor.
    const QPoint grab = plan->cardRect(QStringLiteral("p3")).center().toPoint();
    // The button stays down until the end of the test, so the picture catches the card in
    // mid-drag, 120 to the left of its start and 90 below it.
    QTest::mousePress(plan, Qt::LeftButton, {}, grab);
    QTest::mouseMove(plan, grab + QPoint(-60, 40));
    QTest::mouseMove(plan, grab + QPoint(-120, 90));
    // The drag event only borrows this data, so the test keeps ownership and deletes it itself.
    QMimeData *data = UnplacedTray::dragData(QStringLiteral("p5"), {30, 20});
    // The event is built by hand because a real QDrag would block in its own event loop until the
    // drop, leaving no moment for a picture.
    QDragEnterEvent enter(QPoint(200, 200), Qt::MoveAction, data, Qt::LeftButton, {});
    QApplication::sendEvent(plan, &enter);
    ASSERT_TRUE(oz::test::waitUntil([plan] { return !plan->isLifting(); }, 2000)) << "the card is lifted";
    snap("floor_plan_drag");
    // The hover ends before the data is deleted, so that the plan is not left hovering with data
    // that no longer exists.
    QDragLeaveEvent leave;
    QApplication::sendEvent(plan, &leave);
    delete data;
    // The release is at the point of the last move and ends the drag of p3.
    QTest::mouseRelease(plan, Qt::LeftButton, {}, grab + QPoint(-120, 90));
}

INSTANTIATE_TEST_SUITE_P(Looks, PrinterSnapshots, testing::Bool(),
                         [](const testing::TestParamInfo<bool> &info) { return info.param ? "dark" : "light"; });

} // namespace
} // namespace oz::test
