// The floor plan of the printer workspace: the tray of printers without a place, drops onto
// the floor, moving and tapping placed cards, and places kept as fractions of the floor.
#include "core/theme/theme_tokens.h"
#include "providers/printer_provider.h"
#include "screens/printers/floor_plan_box.h"
#include "screens/printers/floor_plan_geometry.h"
#include "screens/printers/printer_floor_card.h"
#include "screens/printers/printer_floor_plan_view.h"
#include "screens/printers/printer_side_panel.h"
#include "screens/printers/printer_top_bar.h"
#include "screens/printers/printer_view_toggle.h"
#include "screens/printers/unplaced_tray.h"
#include "tests/app/screens/printers/printer_screen_fixture.h"
#include "tests/app/screens/testing/shown_label.h"

#include <QDropEvent>
#include <QMimeData>

namespace oz::test {
namespace {

using floorPlan::kCardHeight;
using floorPlan::kCardWidth;

// An empty coordinate leaves its key out of the JSON altogether, which lets a test describe a
// printer with only one of the two. The nickname follows from the id: "a" becomes "Press a".
tk::Json placedAt(const std::string &id, std::optional<double> x, std::optional<double> y, const std::string &status = "active",
                  std::optional<int> taskId = {})
{
    tk::Json fields = tk::Json::object();
    if (x)
        fields["floorX"] = *x;
    if (y)
        fields["floorY"] = *y;
    return namedPrinter(id, "Press " + id, status, taskId, fields);
}

// Keeps the open page and offers short ways to the plan, the tray and the stored printers. Tests
// compare what the plan draws with what the provider holds, since a drop has to change both.
class FloorPlanTest : public PrinterScreenTest
{
protected:
    // Must return void because it uses ASSERT macros. The printers are set before the page opens,
    // and the floor is reached by a click on the toggle, so the switch between views is exercised
    // as well.
    void openFloor(const tk::Json &printers, QSize size = {1280, 720})
    {
        setPrinters(printers);
        page = open(size);
        ASSERT_TRUE(page);
        PrinterViewToggle *toggle = page->topBar()->toggle();
        QTest::mouseClick(toggle, Qt::LeftButton, {}, toggle->tabRect(PrinterViewMode::floorPlan).center());
        ASSERT_TRUE(page->floorPlan()->isVisible());
    }

    FloorPlanBox *plan() const { return page->floorPlan()->plan(); }
    UnplacedTray *tray() const { return page->floorPlan()->tray(); }

    // Reads the provider's state and not the plan. The id has to exist, as the search result is
    // dereferenced directly. Ask again after each change instead of keeping the reference, and
    // copy a value that must outlive a reload.
    const Printer &held(const char *id)
    {
        const std::vector<Printer> &printers = fixture.container.read(printerNotifierProvider).printers;
        return *std::ranges::find(printers, QString::fromLatin1(id), &Printer::id);
    }

    // Drops the tray card taken at `grab` with the pointer at `at` in the plan.
    void drop(const char *id, QPointF at, QPointF grab = {30, 20})
    {
        QMimeData *data = UnplacedTray::dragData(QString::fromLatin1(id), grab);
        // A drop in Qt follows an enter event, and the enter is what turns the highlight on. The
        // drop then has to turn it off again, which the last check covers.
        QDragEnterEvent enter(at.toPoint(), Qt::MoveAction, data, Qt::LeftButton, {});
        QApplication::sendEvent(plan(), &enter);
        EXPECT_TRUE(plan()->isDropTarget()) << "the floor turns blue under the card";
        QDropEvent dropped(at, Qt::MoveAction, data, Qt::LeftButton, {});
        QApplication::sendEvent(plan(), &dropped);
        // The events only point to the mime data and do not own it, so it is freed here, after the
        // last event that uses it.
        delete data;
        EXPECT_FALSE(plan()->isDropTarget());
    }

    DesktopPrinterManagementScreen *page = nullptr;
};

TEST_F(FloorPlanTest, TheTrayHoldsPrintersWithoutBothCoordinatesAndCountsThem)
{
    // Printer a has x but no y and c has neither, so both belong in the tray. Only b has a full
    // place.
    openFloor(tk::Json::array({placedAt("a", 0.5, std::nullopt), placedAt("b", 0.2, 0.3), placedAt("c", std::nullopt, std::nullopt)}));
    ASSERT_TRUE(tray()->isVisible());
    EXPECT_EQ(shownLabel(tray(), "trayText"), "2 printers not placed yet – drag onto the floor below");
    ASSERT_EQ(tray()->printers().size(), 2u);
    EXPECT_EQ(tray()->printers()[0].id, "a") << "one coordinate is no place";
    ASSERT_EQ(plan()->placed().size(), 1u);
    EXPECT_EQ(plan()->placed()[0].id, "b");
    // QRect::bottom() is top + height - 1, so the + 1 gives the first row below the tray.
    EXPECT_EQ(plan()->geometry().top(), tray()->geometry().bottom() + 1 + PrinterFloorPlanView::kBelowTray);

    drop("a", {200, 150});
    EXPECT_EQ(shownLabel(tray(), "trayText"), "1 printer not placed yet – drag onto the floor below");
    drop("c", {400, 150});
    EXPECT_FALSE(tray()->isVisible());
    // The tray hides at once, but the layout moves the floor only when pending events run. Without
    // this wait the old geometry would be measured.
    ASSERT_TRUE(runUntilIdle()) << "the floor takes the tray's room";
    EXPECT_EQ(plan()->geometry().top(), PrinterFloorPlanView::kMargin) << "no tray: the floor's top margin is 20";
    EXPECT_FALSE(plan()->showsEmptyHint());
}

TEST_F(FloorPlanTest, ACardIsTitledByItsNicknameAndTheGridShowsUnderTheDropHighlight)
{
    // The two cards sit at 0.2 and 0.8 of the height to leave the middle free for reading pixels.
    // An empty nickname makes the title fall back to the printer's name.
    tk::Json unnamed = placedAt("b", 0.5, 0.8);
    unnamed["nickname"] = "";
    openFloor(tk::Json::array({placedAt("a", 0.5, 0.2), unnamed, placedAt("c", {}, {})}));
    EXPECT_EQ(floorCardTexts(held("a")).name, "Press a");
    ASSERT_FALSE(held("b").name.isEmpty());
    EXPECT_EQ(floorCardTexts(held("b")).name, held("b").name) << "a card is never left without a title";

    QMimeData *data = UnplacedTray::dragData(QStringLiteral("c"), {30, 20});
    QDragEnterEvent enter(QPoint(300, 300), Qt::MoveAction, data, Qt::LeftButton, {});
    QApplication::sendEvent(plan(), &enter);
    ASSERT_TRUE(plan()->isDropTarget());
    const QImage picture = plan()->grab().toImage();
    // On a high-density screen the grabbed picture has more pixels than the widget has units.
    // Scaling by the two sizes finds the right pixel: at a ratio of 2, x = 60 is read at 120.
    const auto colourAt = [&](int x, int y) {
        return picture.pixelColor(x * picture.width() / plan()->width(), y * picture.height() / plan()->height()).rgba();
    };
    const int y = plan()->height() / 2 + FloorPlanBox::kGrid / 2; // between two lines, clear of the cards
    // Three whole steps from the left lies on a vertical line. Half a step further lies between
    // lines, so the pair shows that the highlight does not cover the grid.
    EXPECT_EQ(colourAt(FloorPlanBox::kGrid * 3, y), 0xFFF1F5F9) << "a grid line";
    EXPECT_EQ(colourAt(FloorPlanBox::kGrid * 3 + FloorPlanBox::kGrid / 2, y), colours::kPrimarySoft) << "the highlight between lines";
    QDragLeaveEvent leave;
    // Ends the drag before its data is deleted, so the plan is not left in the middle of one.
    QApplication::sendEvent(plan(), &leave);
    delete data;
}

TEST_F(FloorPlanTest, DropsStoreTheCardsCentreAsFractionsAndCardsStayInside)
{
    openFloor(tk::Json::array({placedAt("a", {}, {}), placedAt("b", {}, {}), placedAt("c", {}, {})}));
    EXPECT_TRUE(plan()->showsEmptyHint());
    const QSizeF floor = plan()->size();
    const QPointF grab(30, 20);
    // Pointer and grab offset are equal, so the card's corner lands at (0, 0). The stored place is
    // the centre, 84 across and 36 down, divided by the size of the floor.
    drop("a", grab);
    EXPECT_DOUBLE_EQ(*held("a").floorX, 84 / floor.width());
    EXPECT_DOUBLE_EQ(*held("a").floorY, 36 / floor.height());
    EXPECT_EQ(plan()->cardRect(QStringLiteral("a")).topLeft(), QPointF(0, 0));

    // Adding the grab offset cancels it out, so the first point is where the card's corner goes.
    // With the corner half a card left of the edge, the centre is exactly on the edge, giving 1.
    drop("b", QPointF(floor.width() - kCardWidth / 2, 100) + grab);
    EXPECT_DOUBLE_EQ(*held("b").floorX, 1.0) << "a card half past the right edge stores 1";
    EXPECT_DOUBLE_EQ(plan()->cardRect(QStringLiteral("b")).right(), floor.width()) << "and is drawn touching that edge";

    // The centre would be at (-316, -364), and the fractions are held at 0 instead of going
    // negative.
    drop("c", QPointF(-400, -400) + grab);
    EXPECT_EQ(*held("c").floorX, 0.0);
    EXPECT_EQ(*held("c").floorY, 0.0);
    EXPECT_EQ(plan()->cardRect(QStringLiteral("c")).topLeft(), QPointF(0, 0)) << "a centre at 0 is pushed inside";
    // The round trip gives a request started by the drops time to reach the server's list. Without
    // it the loop could pass just by looking too early.
    ASSERT_TRUE(fixture.transport.roundTrip());
    for (const RecordedRequest &request : fixture.transport.server.requests())
        EXPECT_EQ(request.method, "GET") << "places are not sent: " << request.path.toStdString();
}

TEST_F(FloorPlanTest, AWiderFloorKeepsEachCardsFraction)
{
    openFloor(tk::Json::array({placedAt("a", 0.5, 0.5), placedAt("b", 0.25, 0.75)}));
    // Measures the drawn card and not the stored number. A centre kept in pixels would fail: 600
    // on a floor 1200 wide is 0.5, but on one 1500 wide it is 0.4.
    const auto centreFraction = [this](const char *id) { return plan()->cardRect(QString::fromLatin1(id)).center().x() / plan()->width(); };
    EXPECT_DOUBLE_EQ(centreFraction("a"), 0.5);
    EXPECT_DOUBLE_EQ(centreFraction("b"), 0.25);
    fixture.window.resize(1600, 720);
    // The resize reaches the plan through the layout, so events have to run before its width is
    // read.
    ASSERT_TRUE(runUntilIdle());
    EXPECT_GT(plan()->width(), 1500);
    EXPECT_DOUBLE_EQ(centreFraction("a"), 0.5);
    EXPECT_DOUBLE_EQ(centreFraction("b"), 0.25);
}

TEST_F(FloorPlanTest, AFloorSmallerThanACardDrawsItAtTheTopLeft)
{
    EXPECT_EQ(floorPlan::clampedTopLeft({50, 30}, {100, 40}), QPointF(0, 0));
    // Each axis is limited by itself. The floor of 400 has room for the card at x = 50, while the
    // height of 40 is less than the card's, so y goes to 0.
    EXPECT_EQ(floorPlan::clampedTopLeft({50, 30}, {400, 40}), QPointF(50, 0));
    // A floor without size, as before a first layout, gives 0 and no division by zero.
    EXPECT_EQ(floorPlan::fractionOf({50, 30}, {0, 0}), QPointF(0, 0));
}

TEST_F(FloorPlanTest, APlacedCardMovesWithThePointerAndTappingTheSelectedOneClosesItsDetails)
{
    openFloor(tk::Json::array({placedAt("a", 0.5, 0.5, "active", 42)}));
    // Taken while no panel is open. The drag further down starts from the same point, which is
    // right again only because the details have been closed by then.
    const QRectF start = plan()->cardRect(QStringLiteral("a"));
    const QPoint grab = start.center().toPoint();
    QTest::mouseClick(plan(), Qt::LeftButton, {}, grab);
    EXPECT_EQ(page->panelKey(), "view-a");
    // The details panel narrows the floor; the card keeps its fraction of it.
    QTest::mouseClick(plan(), Qt::LeftButton, {}, plan()->cardRect(QStringLiteral("a")).center().toPoint());
    EXPECT_EQ(page->shownPanel(), DesktopPrinterManagementScreen::PanelMode::none) << "a tap on the selected card closes its details";

    QTest::mousePress(plan(), Qt::LeftButton, {}, grab);
    QTest::mouseMove(plan(), grab + QPoint(60, 0));
    // The card follows the distance from the press and does not add up the steps. After moves to
    // 60 and then 100 it has shifted by 100, not 160.
    QTest::mouseMove(plan(), grab + QPoint(100, -40));
    EXPECT_EQ(plan()->movingId(), "a");
    EXPECT_EQ(plan()->cardRect(QStringLiteral("a")).topLeft(), start.topLeft() + QPointF(100, -40));
    QTest::mouseRelease(plan(), Qt::LeftButton, {}, grab + QPoint(100, -40));
    EXPECT_FALSE(plan()->movingId());
    const QSizeF floor = plan()->size();
    // The release stores the new centre: the corner plus the shift plus half a card, over the
    // floor's size.
    EXPECT_DOUBLE_EQ(*held("a").floorX, (start.left() + 100 + kCardWidth / 2) / floor.width());
    EXPECT_DOUBLE_EQ(*held("a").floorY, (start.top() - 40 + kCardHeight / 2) / floor.height());
    EXPECT_EQ(page->shownPanel(), DesktopPrinterManagementScreen::PanelMode::none) << "a move selects nothing";
}

TEST_F(FloorPlanTest, AReloadKeepsPlacesSetHereUnlessTheServerSendsItsOwn)
{
    openFloor(tk::Json::array({placedAt("a", {}, {}), placedAt("b", {}, {})}));
    drop("a", {200, 150});
    drop("b", {500, 150});
    // Copied as a number, because the reload replaces the printers that held() refers to.
    const double keptX = *held("a").floorX;
    // Changes only what the server answers next, so nothing happens until fetchPrinters runs.
    // Printer a comes back without coordinates and keeps its dropped place, while b comes back
    // with 0.9 and 0.1, which win over the drop.
    setPrinters(tk::Json::array({placedAt("a", {}, {}), placedAt("b", 0.9, 0.1)}));
    waitForTask(fixture.container.notifier(printerNotifierProvider).fetchPrinters());
    EXPECT_DOUBLE_EQ(*held("a").floorX, keptX);
    EXPECT_DOUBLE_EQ(*held("b").floorX, 0.9);
    EXPECT_EQ(plan()->placed().size(), 2u);
}

} // namespace
} // namespace oz::test
