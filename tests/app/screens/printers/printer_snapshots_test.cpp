// Pictures of the printer workspace in both looks, for a developer to look at: the board with
// all four groups, the card menu, the delete dialog, both empty views, the error view and the
// skeleton at 1280 × 720, and the compact board at a phone's 390.
#include "components/menu_entry.h"
#include "screens/printers/printer_board_toolbar.h"
#include "screens/printers/printer_board_view.h"
#include "screens/printers/printer_side_panel.h"
#include "screens/printers/printer_card_menu.h"
#include "screens/printers/printer_menu_items.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/app/screens/printers/printer_screen_fixture.h"
#include "tests/support/snapshot.h"

#include <QLineEdit>

namespace oz::test {
namespace {

class PrinterSnapshots : public PrinterScreenTest, public testing::WithParamInterface<bool>
{
protected:
    [[nodiscard]] QString name(const char *picture) const
    {
        return QStringLiteral("printers/%1_%2").arg(QString::fromLatin1(picture), GetParam() ? "dark" : "light");
    }

    void fleet()
    {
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

    void snap(const char *picture)
    {
        ASSERT_TRUE(runUntilIdle());
        EXPECT_FALSE(snapshot(&fixture.window, name(picture)).isEmpty());
    }

    PlatformLookScope look{GetParam()};
};

TEST_P(PrinterSnapshots, Board)
{
    fleet();
    DesktopPrinterManagementScreen *page = open();
    ASSERT_TRUE(page);
    snap("board");
    PrinterBoardView *board = page->board();
    QTest::mouseClick(board->viewport(), Qt::LeftButton, {}, board->menuButtonRect(QStringLiteral("printer:p1")).center());
    ASSERT_TRUE(page->openMenu());
    snap("card_menu");
    page->openMenu()->dismiss();
    QTest::mouseClick(board->viewport(), Qt::LeftButton, {}, board->entryRect(QStringLiteral("printer:p3")).center());
    ASSERT_TRUE(QTest::qWaitFor([page] { return page->sidePanel()->content() && !page->sidePanel()->content()->graphicsEffect(); }, 2000))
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
    fixture.navigator->pop();
    setPrinters(tk::Json::array({namedPrinter("p1", "Press 1")}));
    page = open();
    ASSERT_TRUE(page);
    page->toolbar()->search()->setText(QStringLiteral("nothing like it"));
    snap("no_match");
}

TEST_P(PrinterSnapshots, ErrorAndSkeleton)
{
    printersReply = ScriptedReply::json(500, "{}");
    ASSERT_TRUE(open());
    snap("load_error");
    fixture.navigator->pop();
    printersReply = ScriptedReply::silent();
    (void)fixture.navigator->pushNamed(routes::kDesktopProductionManage);
    ASSERT_TRUE(QTest::qWaitFor([this] { return requestsTo("GET", "/printers") == 2; }, 5000));
    snap("skeleton");
}

INSTANTIATE_TEST_SUITE_P(Looks, PrinterSnapshots, testing::Bool(),
                         [](const testing::TestParamInfo<bool> &info) { return info.param ? "dark" : "light"; });

} // namespace
} // namespace oz::test
