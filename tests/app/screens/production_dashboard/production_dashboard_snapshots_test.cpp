// Pictures of the production dashboard in both looks at 1280 × 720, for a developer to look at:
// with printers and a schedule, and with nothing held.
#include "providers/session_provider.h"
#include "screens/production_dashboard/production_fleet_chips.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/app/screens/production_dashboard/production_dashboard_fixture.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <QAbstractItemModel>
#include <QListView>
#include <QScrollArea>
#include <QScrollBar>

namespace oz::test {
namespace {

// Runs each test once for every look; the parameter is true for dark and false for light, and it
// also picks the suffix of the picture's file name.
class ProductionDashboardSnapshots : public ProductionDashboardTest, public testing::WithParamInterface<bool>
{
protected:
    void snap(const char *picture)
    {
        // A picture taken while the chips are easing would depend on the moment, so the row has to
        // come to rest first.
        ASSERT_TRUE(oz::test::waitUntil([this] { return !page->fleetChips()->isEasing(); }, 2000));
        EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("production_dashboard/%1_%2").arg(QLatin1String(picture), GetParam() ? "dark" : "light"))
                         .isEmpty());
    }

    // Constructed after the base fixture but before the test body, so the look is in force when
    // open() builds the page.
    PlatformLookScope look{GetParam()};
};

TEST_P(ProductionDashboardSnapshots, Filled)
{
    fixture.container.notifier(currentUserProvider)
        .signedIn(User(std::nullopt, QStringLiteral("ada@print.example"), QStringLiteral("Ada"), QStringLiteral("production"),
                       QStringLiteral("u1"), QStringLiteral("org1")));
    // One printer for each kind of card: with a job, free, in maintenance and offline. The free
    // one also loses its location below, to show a card without that text.
    printers = tk::Json::array({printerJson("a", "active", 41), printerJson("b"), printerJson("c", "maintenance"), printerJson("d", "offline")});
    printers[1]["location"] = nullptr;
    const tk::Json today{{"productionStartTime", "2025-03-15T08:00:00"}};
    // Four tasks give three schedule rows: the blocked one is given no production start here and
    // does not reach the list.
    tasks = tk::Json::array({
        withFields(taskJson(41, "printing"), {{"name", "Shopfront fascia"}, {"printerId", "a"}, {"actualProductionStartTime", "2025-03-15T11:35:00"},
                                              {"productionStartTime", "2025-03-15T08:00:00"}}),
        withFields(taskJson(42, "finishing"), {{"name", "Window vinyl, 6 stores"}, {"printerId", "b"},
                                               {"actualProductionStartTime", "2025-03-15T09:10:00"},
                                               {"productionStartTime", "2025-03-15T09:00:00"}}),
        withFields(withFields(taskJson(43, "clientApproved"), today), {{"name", "Roller banners"}}),
        withFields(taskJson(44, "blocked"), {{"name", "Vehicle wrap"}}),
    });
    answerTasks();
    tk::Json low = materialJson(1);
    low["currentStock"] = "2";
    materials = tk::Json::array({low, materialJson(2)});
    open();
    ASSERT_TRUE(oz::test::waitUntil([this] { return page->findChild<QListView *>(QStringLiteral("productionScheduleList"))->model()->rowCount() == 3; }, 5000));
    snap("filled");
    // Searching direct children only finds the page's own scroll area and not one nested deeper.
    auto *scroll = page->findChild<QScrollArea *>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(scroll, nullptr);
    // The schedule lies further down than the window shows, so a second picture is taken from the
    // foot of the page.
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    snap("filled_schedule");
}

TEST_P(ProductionDashboardSnapshots, Empty)
{
    open();
    snap("empty");
}

INSTANTIATE_TEST_SUITE_P(Looks, ProductionDashboardSnapshots, testing::Bool());

} // namespace
} // namespace oz::test
