// The phone-style stock list over a loopback server: its counts, chips, badges and figures, the
// filters that empty it, the pull that reloads it and a reload that fails.
#include "components/pull_to_refresh.h"
#include "screens/materials/materials_stock_rules.h"
#include "screens/materials/materials_stock_screen.h"
#include "screens/materials/stock_filter_chip.h"
#include "screens/materials/stock_stat_card.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/app/screens/materials/material_test_data.h"
#include "tests/app/screens/materials/stock_pages/materials_stock_fixture.h"
#include "tests/app/screens/testing/shown_label.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <toolkit/navigation/navigator.h>

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace oz::test {
namespace {

// Checks the stock rules on their own, with no screen or server.
TEST(MaterialsStockRules, BadgesFiguresAndCounts)
{
    // Critical stock counts as low as well: 0 of 5 adds one to both counts, while 2 of 5 is only
    // low. Stock equal to its minimum, 3 of 3, is still good. A negative stock is critical even
    // with a minimum of 0. Every ordered comparison with NaN is false, and such a stock is
    // expected to read as good.
    const struct {
        double stock;
        double minimum;
        const char *badge;
        bool low;
        bool critical;
    } cases[] = {
        {0, 5, "Critical", true, true}, {3, 3, "Good", false, false}, {-1, 0, "Critical", true, true},
        {2, 5, "Low", true, false},     {std::nan(""), 5, "Good", false, false},
    };
    for (const auto &row : cases) {
        const MaterialModel material = materialOf({.id = "m", .name = "vinyl", .stock = row.stock, .minimum = row.minimum});
        EXPECT_EQ(stockBadgeOf(material).text, row.badge) << row.stock;
        // A list of one material turns each count into a yes or no, 1 or 0, that the row's flags
        // can be compared with.
        const StockListCounts counts = stockListCountsOf({material});
        EXPECT_EQ(counts.low, row.low ? 1 : 0) << row.stock;
        EXPECT_EQ(counts.critical, row.critical ? 1 : 0) << row.stock;
    }
    const MaterialModel one = materialOf({.id = "a", .name = "banner", .stock = 1, .minimum = 5, .type = "running_meter"});
    EXPECT_EQ(stockFigureWithUnit(one, one.currentStock), "1.0 meter");
    // The unit takes its number from the current stock and not from the figure printed: with a
    // stock of 1 the minimum reads "5.0 meter", and with a stock of 2 the minimum of 0.25 reads
    // "0.25 meters".
    EXPECT_EQ(stockFigureWithUnit(one, one.minStockLevel), "5.0 meter");
    const MaterialModel two = materialOf({.id = "b", .name = "banner", .stock = 2, .minimum = 0.25, .type = "running_meter"});
    EXPECT_EQ(stockFigureWithUnit(two, two.currentStock), "2.0 meters");
    EXPECT_EQ(stockFigureWithUnit(two, two.minStockLevel), "0.25 meters");
    const MaterialModel ink = materialOf({.id = "c", .name = "ink", .stock = 3, .type = "liters"});
    // Liters have no unit text here, and the space between figure and unit stays.
    EXPECT_EQ(stockFigureWithUnit(ink, ink.currentStock), "3.0 ");
    EXPECT_EQ(stockListCountsOf({}).total, 0);
}

// The search ignores case and outer spaces and looks in both texts: " Vinyl " finds a by its name
// and b by "VINYL" in its description, and "roll" finds a by its description alone. An empty
// search keeps all three, including ink, which has no description.
TEST(MaterialsStockRules, SearchNarrowsByNameAndDescription)
{
    const std::vector<MaterialModel> materials{
        materialOf({.id = "a", .name = "vinyl gloss", .description = "Outdoor roll"}),
        materialOf({.id = "b", .name = "canvas", .description = "Matte VINYL backing"}),
        materialOf({.id = "c", .name = "ink"}),
    };
    // Joins the ids with commas, so that one comparison covers both which materials are left and
    // their order.
    const auto ids = [](const std::vector<MaterialModel> &shown) {
        QStringList out;
        for (const MaterialModel &material : shown)
            out << material.id.value_or(QString());
        return out.join(',');
    };
    EXPECT_EQ(ids(stockListShown(materials, kStockListAll, " Vinyl ")), "a,b");
    EXPECT_EQ(ids(stockListShown(materials, kStockListAll, "")), "a,b,c");
    EXPECT_EQ(ids(stockListShown(materials, kStockListAll, "roll")), "a");
}

TEST_F(MaterialsStockTest, CountsChipsAndFiltersFollowTheHeldMaterials)
{
    serve({{.id = "a", .name = "vinyl", .stock = 0, .minimum = 5}, {.id = "b", .name = "canvas", .stock = 3, .minimum = 3}});
    MaterialsStockScreen *screen = open();
    EXPECT_EQ(server().requests().front().method, "GET");
    EXPECT_EQ(server().requests().front().path, "/material/materials");
    // Two in total; a, at 0 of 5, is both low and critical, and b, at 3 of 3, is neither.
    EXPECT_EQ(figures(), (QList<int>{2, 1, 1}));
    EXPECT_EQ(chip("Critical")->count(), 1);
    EXPECT_EQ(shownMaterials().size(), 2u);
    EXPECT_TRUE(isShown(screen, "floatingStockEntry"));

    // The click filters at once from the materials already held, so nothing is waited for here;
    // the count of two requests further down confirms that it asked the server for nothing.
    chip("Low Stock")->click();
    ASSERT_EQ(shownMaterials().size(), 1u);
    EXPECT_EQ(shownMaterials().front().id, "a");
    EXPECT_TRUE(chip("Low Stock")->selected());
    EXPECT_FALSE(chip("All")->selected());

    // The new reply drops the only low material while the "Low Stock" chip stays selected. After
    // the pull the total is 1 but the filtered list is empty, so the empty state shows although a
    // material is held.
    serve({{.id = "b", .name = "canvas", .stock = 3, .minimum = 3}});
    screen->pull()->refresh();
    ASSERT_TRUE(oz::test::waitUntil([&] { return figures() == QList<int>{1, 0, 0}; }, 5000));
    EXPECT_EQ(server().requestCount(), 2);
    EXPECT_TRUE(oz::test::isShown(screen, "stockEmptyState"));
    EXPECT_FALSE(isShown(screen, "floatingStockEntry"));
    // Back on "All" the one material shows again, and the floating entry button returns with it:
    // it is hidden whenever the empty state is up.
    chip("All")->click();
    EXPECT_FALSE(oz::test::isShown(screen, "stockEmptyState"));
    EXPECT_TRUE(isShown(screen, "floatingStockEntry"));

    // A search without a match brings the same empty state as a filter without one.
    screen->search()->setText("nothing like it");
    EXPECT_TRUE(oz::test::isShown(screen, "stockEmptyState"));
}

// With nothing held the badges are hidden rather than showing 0, and the empty state offers both
// import and manual entry in place of the floating button.
TEST_F(MaterialsStockTest, NoMaterialsShowTheEmptyStateWithBothWays)
{
    serve({});
    MaterialsStockScreen *screen = open();
    EXPECT_EQ(figures(), (QList<int>{0, 0, 0}));
    EXPECT_EQ(badges(), (QList<bool>{false, false, false}));
    EXPECT_TRUE(oz::test::isShown(screen, "stockEmptyState"));
    EXPECT_FALSE(isShown(screen, "floatingStockEntry"));
    EXPECT_TRUE(screen->emptyImportButton()->isVisibleTo(screen));
    EXPECT_TRUE(screen->emptyEntryButton()->isVisibleTo(screen));
}

TEST_F(MaterialsStockTest, AFailedReloadKeepsTheList)
{
    serve({{.id = "a", .name = "vinyl", .stock = 4}});
    MaterialsStockScreen *screen = open();
    // Replaced only after open(), so the first load succeeds and just the reload fails.
    server().route("GET", QStringLiteral("/material/materials"), ScriptedReply::json(500, R"({"message":"down"})"));
    screen->pull()->refresh();
    // The second request has to arrive before the busy check means anything, as the screen is also
    // not busy before the reload starts.
    ASSERT_TRUE(server().waitForRequests(2));
    ASSERT_TRUE(oz::test::waitUntil([&] { return !screen->showsBusy(); }, 5000));
    ASSERT_TRUE(runUntilIdle());
    ASSERT_EQ(shownMaterials().size(), 1u);
    EXPECT_EQ(shownMaterials().front().name(), "Vinyl");
}

TEST_F(MaterialsStockTest, ACardOpensTheMaterialsTransactions)
{
    serve({{.id = "a", .name = "vinyl", .stock = 4}});
    MaterialsStockScreen *screen = open();
    const QRect card = screen->list()->visualRect(screen->list()->model()->index(0, 0));
    QTest::mouseClick(screen->list()->viewport(), Qt::LeftButton, {}, card.center());
    // Three deep: the first page, the stock list and the page the tap pushed.
    ASSERT_TRUE(oz::test::waitUntil([&] { return fixture.navigator->depth() == 3; }, 5000));
}

TEST_F(MaterialsStockTest, Pictures)
{
    for (const bool dark : {false, true}) {
        const PlatformLookScope look(dark);
        const QString suffix = dark ? "dark" : "light";
        // One material for each badge: 0 of 5 is critical, 2 of 5 is low and 3.5 of 1 is good.
        serve({{.id = "a", .name = "vinyl gloss", .stock = 0, .minimum = 5, .type = "running_meter", .description = "Outdoor banner roll"},
               {.id = "b", .name = "canvas", .stock = 2, .minimum = 5, .type = "square_meter"},
               {.id = "c", .name = "ink cyan", .stock = 3.5, .minimum = 1, .type = "liters", .description = "Eco-solvent"}});
        open();
        EXPECT_FALSE(snapshot(&fixture.window, "stock_pages/materials_stock_" + suffix).isEmpty());
        // The only critical material is "vinyl gloss", so the chip and the search for "canvas"
        // together leave nothing, which gives the picture of the empty state.
        chip("Critical")->click();
        page->search()->setText("canvas");
        ASSERT_TRUE(runUntilIdle());
        EXPECT_FALSE(snapshot(&fixture.window, "stock_pages/materials_stock_empty_" + suffix).isEmpty());
        fixture.navigator->popUntilFirst();
    }
}

} // namespace
} // namespace oz::test
