// Pictures of a material's detail drawer in both looks, for a developer to look at: the batches
// collapsed, one opened on its history while its tasks are still coming, all batches depleted,
// at 1280 × 720, and the phone drawer at 390.
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/app/core/testing/task_json.h"
#include "tests/app/screens/materials/material_detail_fixture.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

namespace oz::test {
namespace {

// Stock lies a little above the minimum, and the description and update date are filled in, so the
// pictures show the drawer with its optional parts present.
const MaterialSpec kVinyl{.id = "m1", .name = "vinyl gloss white", .stock = 23.5, .minimum = 20, .type = "running_meter",
                          .description = "Monomeric, 1.37 m roll", .updated = "2025-03-05T10:00:00Z"};

// b1 is used up and stays hidden at first. The three stock-outs of b2 add up to its consumed
// amount, 30 + 8 + 3.5 = 41.5, leaving 8.5 of 50. Its supplier is in quotes because the name
// contains a comma, which otherwise separates the fields. b4 has no barcode.
const std::vector<TransactionSpec> kStockedBatches{
    {.id = "b1", .quantity = 50, .consumed = 50, .barcode = "VIN-0101", .createdAt = "2025-01-12T09:00:00Z"},
    {.id = "b2", .quantity = 50, .consumed = 41.5, .barcode = "VIN-0102",
     .notes = "[BATCH:supplier=\"Acme, Inc\",po=PO-77,cost=12.5,expiry=2025-06-30] Rolls from the new supplier",
     .createdAt = "2025-02-03T14:05:00Z"},
    {.id = "b3", .quantity = 25, .consumed = 10, .barcode = "VIN-0103", .createdAt = "2025-03-01T08:30:00Z"},
    {.id = "b4", .quantity = 10, .createdAt = "2025-03-04T08:30:00Z"},
    {.id = "o1", .type = "stock_out", .quantity = 30, .barcode = "VIN-0102", .taskId = 7, .createdAt = "2025-02-20T10:00:00Z"},
    {.id = "o2", .type = "stock_out", .quantity = 8, .barcode = "VIN-0102", .taskId = 8, .createdAt = "2025-03-01T16:40:00Z"},
    {.id = "o3", .type = "stock_out", .quantity = 3.5, .barcode = "VIN-0102", .notes = "[WRITEOFF:DAMAGED] torn edge",
     .createdAt = "2025-03-02T11:15:00Z"},
};

// The parameter is the look: true for dark, false for light.
class MaterialDetailSnapshots : public MaterialDetailPanelTest, public testing::WithParamInterface<bool>
{
protected:
    MaterialDetailSnapshots()
    {
        server().route("GET", QStringLiteral("/tasks/7"),
                       ScriptedReply::json(200, bodyOf(withFields(taskJson(7), {{"name", "High Street shop front, window graphics"}}))));
        // Task 8 never gets its reply, so its row is caught still loading while task 7 beside it
        // is complete.
        server().route("GET", QStringLiteral("/tasks/8"), ScriptedReply::silent());
        server().route("GET", QStringLiteral("/projects/p1"),
                       ScriptedReply::json(200, bodyOf({{"id", "p1"}, {"name", "High Street"}, {"status", "Pending"}, {"priority", 0},
                                                       {"color", "#8B5CF6"}, {"createdAt", "2026-02-01T09:00:00Z"},
                                                       {"tasks", tk::Json::array()}})));
    }

    // Lets the page come to rest before taking the picture. A failed assertion in here returns
    // from this helper only, and the test that called it goes on. The look ends the file name, as
    // in "materials/detail_phone_dark".
    void snap(const char *picture)
    {
        ASSERT_TRUE(runUntilIdle());
        EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("materials/%1_%2").arg(QString::fromLatin1(picture), GetParam() ? "dark" : "light"))
                         .isEmpty());
    }

    // As a member it is set up after the base fixture and before this class's constructor body,
    // and it is undone before the base is torn down.
    PlatformLookScope look{GetParam()};
};

TEST_P(MaterialDetailSnapshots, Batches)
{
    setTransactions(kStockedBatches);
    MaterialDetailPanel *panel = openDetails(kVinyl);
    ASSERT_TRUE(panel);
    snap("detail_collapsed");
    // The first tile is b2, as the depleted b1 is hidden.
    BatchTile *tile = open(panel->tiles()[0]);
    // The project is asked for only once task 7 has arrived, so this request marks the end of that
    // chain. The tile's opening must finish as well, or the picture would catch it half open.
    ASSERT_TRUE(oz::test::waitUntil([this] { return requestsTo("GET", "/projects/p1") == 1; }, 5000));
    ASSERT_TRUE(runUntilIdle());
    EXPECT_TRUE(waitForAnimationsToEnd(*tile));
    snap("detail_expanded");
}

TEST_P(MaterialDetailSnapshots, AllDepleted)
{
    // Both batches have nothing left, 50 - 50 and 20 - 20, which brings up the empty state in
    // place of tiles.
    setTransactions({{.id = "b1", .quantity = 50, .consumed = 50, .barcode = "VIN-0101"}, {.id = "b2", .quantity = 20, .consumed = 20, .barcode = "VIN-0102"}});
    ASSERT_TRUE(openDetails({.id = "m1", .name = "vinyl gloss white", .stock = 0, .minimum = 20, .type = "running_meter"}));
    snap("detail_all_depleted");
}

TEST_P(MaterialDetailSnapshots, Phone)
{
    setTransactions(kStockedBatches);
    MaterialDetailPanel *panel = openDetails(kVinyl, {390, 844});
    ASSERT_TRUE(panel);
    // The drawer must have stopped moving before a tile in it is tapped.
    ASSERT_TRUE(drawerSettled());
    open(panel->tiles()[0]);
    snap("detail_phone");
}

// The names make each look a separate case that can be run alone by its ending, dark or light.
INSTANTIATE_TEST_SUITE_P(Looks, MaterialDetailSnapshots, testing::Bool(),
                         [](const testing::TestParamInfo<bool> &info) { return info.param ? "dark" : "light"; });

} // namespace
} // namespace oz::test
