/*
 * Drives the material detail panel through its page against a scripted server and checks what it
 * shows. A test scripts the transactions first and then opens the panel, because the panel asks
 * for them as it opens; from there it clicks tiles and links and reads back titles, figures,
 * colours and selection. Batches and the stock-outs that draw on them arrive in one list and are
 * joined by barcode, so the specs choose barcodes with care. Requests recorded by the server show
 * what was fetched or sent, and how often. Replies arrive through the event loop, so checks that
 * depend on one wait for it first.
 */
#include "screens/materials/material_detail_panel.h"

#include "components/role_button.h"
#include "core/theme/theme_tokens.h"
#include "screens/materials/batch_detail_panel.h"
#include "screens/materials/batch_meta_card.h"
#include "screens/materials/batch_tile.h"
#include "screens/materials/consumption_row.h"
#include "screens/materials/materials_message.h"
#include "screens/materials/stat_tile.h"
#include "screens/materials/task_project_line.h"
#include "tests/app/core/testing/task_json.h"
#include "tests/app/screens/materials/material_detail_fixture.h"
#include "tests/support/wait_for.h"
#include "tests/app/screens/testing/shown_label.h"

namespace oz::test {
namespace {

// What is left of a batch is its quantity less what was consumed: b1 has 10 - 2 = 8, b2 has 5 - 5
// = 0 and so is depleted, and b3, with nothing consumed, still has all 20. The dates ascend, which
// gives the batches the numbers 1, 2 and 3.
const std::vector<TransactionSpec> kThreeBatches{
    {.id = "b1", .quantity = 10, .consumed = 2, .barcode = "VIN-1", .createdAt = "2025-01-12T09:00:00Z"},
    {.id = "b2", .quantity = 5, .consumed = 5, .barcode = "VIN-2", .createdAt = "2025-02-01T09:00:00Z"},
    {.id = "b3", .quantity = 20, .barcode = "VIN-3", .createdAt = "2025-03-01T09:00:00Z"},
};

// A batch keeps the number it has among all batches, hidden ones included, so with b2 out of sight
// b3 is still "#3". The clicks on the link alternate between showing and hiding, and the checks on
// selection depend on knowing which state the panel is in.
TEST_F(MaterialDetailPanelTest, DepletedBatchesHideWithoutRenumberingAndShowDimmed)
{
    setTransactions(kThreeBatches);
    MaterialDetailPanel *panel = openDetails();
    ASSERT_TRUE(panel);
    EXPECT_EQ(requestsTo("GET", kTransactionsPath), 1);
    // The count above proves there was one request; this loop looks at its query, so that a
    // changed page size does not slip through.
    for (const RecordedRequest &request : server().requests()) {
        if (request.path == kTransactionsPath) {
            EXPECT_EQ(request.query, "limit=50");
        }
    }
    // The heading's count goes with the tiles on show: 2 while b2 is hidden, 3 once it is shown.
    EXPECT_EQ(titlesOf(*panel), (QStringList{"#1 VIN-1", "#3 VIN-3"}));
    EXPECT_EQ(panel->tiles().front()->subtitle(), "#1 · Received 12 Jan 2025");
    EXPECT_EQ(shownLabel(panel, "batchCount"), "2");
    EXPECT_EQ(panel->depletedLink()->text(), "Show depleted");

    panel->depletedLink()->click();
    ASSERT_EQ(panel->tiles().size(), 3u);
    EXPECT_EQ(shownLabel(panel, "batchCount"), "3");
    EXPECT_EQ(panel->depletedLink()->text(), "Hide depleted");
    // The tiles run from oldest to newest, so with all three shown index 1 is b2. While depleted
    // batches are hidden the same index is b3.
    BatchTile *depleted = panel->tiles()[1];
    EXPECT_EQ(figureOf(depleted), "Depleted");
    EXPECT_TRUE(depleted->isDimmed());
    open(depleted);
    EXPECT_EQ(selectedBatchOf(*panel), "b2");
    EXPECT_FALSE(depleted->isDimmed()) << "a selected tile is drawn whole";
    EXPECT_FALSE(depleted->writeOffButton()->isVisible()) << "nothing is left to write off";
    // `depleted` is not read again after this click, since hiding takes its batch out of the list
    // of tiles.
    panel->depletedLink()->click();
    EXPECT_FALSE(selectedBatchOf(*panel)) << "hiding clears a selected depleted batch";
    panel->depletedLink()->click();
    EXPECT_FALSE(selectedBatchOf(*panel)) << "shown again, it is no longer selected";
    // Hides the depleted batch again, so the next part starts from b1 and b3 alone.
    panel->depletedLink()->click();

    open(panel->tiles()[0]);
    EXPECT_EQ(selectedBatchOf(*panel), "b1");
    // Shows and hides once more with b1 selected. Only a selection that is itself being hidden may
    // be cleared.
    panel->depletedLink()->click();
    panel->depletedLink()->click();
    EXPECT_EQ(selectedBatchOf(*panel), "b1") << "a batch with stock left keeps the selection";
    // The selection goes at once but the detail goes later, when the tile has finished closing, so
    // the second check has to wait.
    open(panel->tiles()[0]);
    EXPECT_FALSE(selectedBatchOf(*panel)) << "tapping the selected tile closes it";
    EXPECT_TRUE(oz::test::waitUntil([panel] { return !panel->tiles()[0]->detail(); }, 2000)) << "and drops its detail once shut";
}

TEST_F(MaterialDetailPanelTest, AllDepletedHidesThemBehindALink)
{
    // Two ways to be depleted: b1 is used up, 10 - 10 = 0, and b2 was received with a quantity of
    // 0 and so never had stock.
    setTransactions({{.id = "b1", .quantity = 10, .consumed = 10, .barcode = "A"}, {.id = "b2", .quantity = 0, .barcode = "B"}});
    MaterialDetailPanel *panel = openDetails();
    ASSERT_TRUE(panel);
    // The panel has two separate empty states. Batches exist here, so it must show the one that
    // offers to reveal them and not the one for a material that never received stock.
    EXPECT_TRUE(panel->allDepleted()->isVisible());
    EXPECT_FALSE(panel->noBatches()->isVisible());
    EXPECT_EQ(shownLabel(panel, "batchCount"), "0");
    EXPECT_TRUE(panel->tiles().empty());
    // The button in the empty state does the same as the link: both tiles appear, and the link
    // then offers to hide them.
    panel->allDepleted()->button()->click();
    ASSERT_EQ(panel->tiles().size(), 2u);
    for (BatchTile *tile : panel->tiles()) {
        EXPECT_EQ(figureOf(tile), "Depleted");
        EXPECT_TRUE(tile->isDimmed());
    }
    EXPECT_EQ(panel->depletedLink()->text(), "Hide depleted");
    EXPECT_EQ(shownLabel(panel, "batchCount"), "2");
}

// Its own test: the holder merges every load into what it holds, so batches loaded earlier
// for the same material would stay.
TEST_F(MaterialDetailPanelTest, NoneReceivedOffersAReceipt)
{
    // An adjustment is a transaction but not a batch. The list is therefore not empty, yet the
    // panel must still treat the material as having received nothing.
    setTransactions({{.id = "a1", .type = "adjustment", .quantity = 4}});
    MaterialDetailPanel *panel = openDetails({.id = "m1", .name = "vinyl gloss", .stock = 0, .type = "running_meter"});
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->noBatches()->isVisible());
    EXPECT_EQ(panel->noBatches()->button()->text(), "Receive batch");
    // With no depleted batch there is nothing to reveal, so the link stays away.
    EXPECT_FALSE(panel->depletedLink()->isVisible());
    EXPECT_EQ(shownLabel(panel, "batchCount"), "0");
}

TEST_F(MaterialDetailPanelTest, FiguresAndTiles)
{
    // The two batches sit on either side of a quarter left: b1 has 10 - 7.5 = 2.5, or 25%, and b2
    // has 10 - 7.6 = 2.4, or 24%. The stock-outs add up to 4 + 1.5 = 5.5, on purpose not the 15.1
    // that the batches' own consumed amounts give, so the test can tell which source a figure
    // uses.
    setTransactions({
        {.id = "b1", .quantity = 10, .consumed = 7.5, .barcode = "R-1", .createdAt = "2025-01-01T09:00:00Z"},
        {.id = "b2", .quantity = 10, .consumed = 7.6, .barcode = "R-2", .createdAt = "2025-01-02T09:00:00Z"},
        {.id = "o1", .type = "stock_out", .quantity = 4, .barcode = "R-1"},
        {.id = "w1", .type = "stock_out", .quantity = 1.5, .barcode = "R-2", .notes = "[WRITEOFF:DAMAGED] torn edge"},
        {.id = "a1", .type = "adjustment", .quantity = 100},
    });
    // A minimum of 0 means none is set and reads as a dash without a unit. The spaces around the
    // description must be trimmed before it is shown.
    MaterialDetailPanel *panel =
        openDetails({.id = "m1", .name = "vinyl gloss", .stock = 1.5, .minimum = 0, .type = "running_meter", .description = "  Cast, 1.37 m  "});
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->inStock()->value(), "1.50");
    EXPECT_EQ(panel->inStock()->unit(), "m");
    EXPECT_EQ(panel->minLevel()->value(), "–");
    EXPECT_TRUE(panel->minLevel()->unit().isEmpty());
    // Received is 10 + 10 = 20; had the adjustment counted, it would be 120. Consumed is the sum
    // of the stock-outs, 5.50, with the write-off among them. Whole amounts show no decimals,
    // others show two.
    EXPECT_EQ(panel->received()->value(), "20") << "adjustments are left out";
    EXPECT_EQ(panel->consumed()->value(), "5.50") << "write-offs count";
    EXPECT_EQ(shownMessage(panel, "description"), "Cast, 1.37 m");
    EXPECT_EQ(shownLabel(panel, "updated"), "Updated 2 Mar 2024");
    ASSERT_EQ(panel->tiles().size(), 2u);
    EXPECT_EQ(figureOf(panel->tiles()[0]), "2.50 / 10 m");
    // The tolerance is wide enough to let 0.24 pass as well, so it is the colour that tells the
    // tiles apart: 25% left is still the success colour, 24% is the warning one.
    EXPECT_NEAR(barOf(panel->tiles()[0]).share, 0.25, 0.03);
    EXPECT_EQ(barOf(panel->tiles()[0]).fill, colours::kSuccess);
    EXPECT_EQ(figureOf(panel->tiles()[1]), "2.40 / 10 m");
    EXPECT_EQ(barOf(panel->tiles()[1]).fill, colours::kWarning);

    // Opens b2, whose barcode R-2 matches the write-off w1 alone. The stock-out o1 carries R-1 and
    // must not turn up here.
    BatchDetailPanel *detail = open(panel->tiles()[1])->detail();
    ASSERT_TRUE(detail);
    ASSERT_EQ(historyOf(detail).size(), 1u);
    // The bracketed code at the front of the note is turned into a word and joined to the free
    // text that follows it.
    EXPECT_EQ(shownLabel(historyOf(detail)[0], "note"), "Damaged · torn edge");
    EXPECT_EQ(shownLabel(historyOf(detail)[0], "quantity"), "1.50 m");

    // Stock of 12 is above the minimum of 2, 1 is below it, and 0 is out. Zero is below the
    // minimum too, so it has to be told apart from merely low stock to get the danger colour.
    const struct {
        double stock;
        double minimum;
        QRgb ink;
    } states[] = {{12, 2, colours::kInk}, {1, 2, colours::kWarningInk}, {0, 2, colours::kDanger}};
    for (const auto &state : states) {
        // Hands the open panel a new version of the same material, so the figures must follow
        // without the drawer being opened again.
        panel->showMaterial(materialOf({.id = "m1", .name = "vinyl gloss", .stock = state.stock, .minimum = state.minimum, .type = "running_meter"}));
        EXPECT_EQ(panel->inStock()->valueColour(), state.ink) << state.stock;
    }
    // These read what the last pass of the loop left: a minimum of 2, and no description, so the
    // text shown earlier must be gone.
    EXPECT_EQ(panel->minLevel()->value(), "2");
    EXPECT_FALSE(shownMessage(panel, "description"));
}

TEST_F(MaterialDetailPanelTest, TheHistoryFindsItsTasksAndProjects)
{
    // The batch spec gives no consumed amount, so the totals in the detail can only come from the
    // stock-outs with its barcode: 4 + 3.5 + 1 = 8.5 of 10, which is 85% used with 1.5 left. The
    // stock-outs are listed out of date order so that the sorting is tested too.
    setTransactions({
        {.id = "b1", .quantity = 10, .barcode = "VIN-1", .notes = "[BATCH:supplier=Acme,po=PO-7] Rolls from the new supplier"},
        {.id = "o1", .type = "stock_out", .quantity = 4, .barcode = "VIN-1", .taskId = 7, .createdAt = "2025-03-02T10:00:00Z"},
        {.id = "o2", .type = "stock_out", .quantity = 3.5, .barcode = "VIN-1", .taskId = 8, .createdAt = "2025-03-03T10:00:00Z"},
        {.id = "o3", .type = "stock_out", .quantity = 1, .barcode = "VIN-1", .notes = "   ", .createdAt = "2025-03-01T10:00:00Z"},
    });
    // The routes must be in place before the tile opens, since opening the history is what sends
    // for the tasks. Task 7 is found and leads on to project p1; task 8 gets an empty 204.
    server().route("GET", QStringLiteral("/tasks/7"), ScriptedReply::json(200, bodyOf(withFields(taskJson(7), {{"name", "Shop front banner"}}))));
    server().route("GET", QStringLiteral("/tasks/8"), ScriptedReply::json(204, ""));
    server().route("GET", QStringLiteral("/projects/p1"),
                   ScriptedReply::json(200, bodyOf({{"id", "p1"}, {"name", "High Street"}, {"status", "Pending"}, {"priority", 0},
                                                   {"color", "#10B981"}, {"createdAt", "2026-02-01T09:00:00Z"}, {"dateStarted", "2026-02-01T09:00:00Z"},
                                                   {"tasks", tk::Json::array()}})));
    MaterialDetailPanel *panel = openDetails();
    ASSERT_TRUE(panel);
    BatchTile *tile = open(panel->tiles()[0]);
    BatchDetailPanel *detail = tile->detail();
    ASSERT_TRUE(detail);
    EXPECT_TRUE(tile->writeOffButton()->isVisible());

    ASSERT_TRUE(detail->metaCard());
    // The bracketed part of the batch's note becomes these two rows, in the order written, and the
    // text after the bracket becomes the note card.
    ASSERT_EQ(detail->metaCard()->rows().size(), 2u);
    EXPECT_EQ(detail->metaCard()->rows()[0].value, "Acme");
    EXPECT_EQ(detail->metaCard()->rows()[1].value, "PO-7");
    // The note card, added to the panel on show, shows on the event loop's next turn.
    EXPECT_TRUE(waitUntil([detail] { return shownLabel(detail, "batchNote") == "Rolls from the new supplier"; }, 2000));
    EXPECT_EQ(shownLabel(detail, "eventCount"), "3 events");
    EXPECT_EQ(usageOf(detail), "85% used");
    EXPECT_EQ(figureBeside(detail, QStringLiteral("Received"))->whole, "01/03/2025  10:00");
    EXPECT_EQ(figureBeside(detail, QStringLiteral("Original Qty"))->whole, "10 m");
    EXPECT_EQ(figureBeside(detail, QStringLiteral("Total Consumed"))->whole, "8.50 m");
    EXPECT_EQ(figureBeside(detail, QStringLiteral("Remaining"))->whole, "1.50 m");
    // 1.5 of 10 is 15%, under the quarter at which the warning colour starts.
    EXPECT_EQ(figureBeside(detail, QStringLiteral("Remaining"))->ink.rgba(), colours::kWarning);

    // Sorted by date the rows are o2 of 3 March, o1 of 2 March and o3 of 1 March. Below, rows[0]
    // therefore belongs to task 8, rows[1] to task 7, and rows[2] has no task.
    const std::vector<ConsumptionRow *> rows = historyOf(detail);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->objectName(), "consumption_o2") << "newest first";
    // A note of nothing but spaces counts as no note, so the row says that no task is linked.
    EXPECT_EQ(shownLabel(rows[2], "note"), "No task linked");
    // The task's link and then its project's chip in place of the loading bar, as a screen reader hears them.
    ASSERT_TRUE(oz::test::waitUntil([&] { return rows[1]->taskLine() && rows[1]->taskLine()->findChild<QWidget *>(QStringLiteral("projectChip")); }, 5000));
    EXPECT_EQ(rows[1]->taskLine()->findChild<QWidget *>(QStringLiteral("taskLink"))->accessibleName(), "Shop front banner");
    EXPECT_EQ(rows[1]->taskLine()->findChild<QWidget *>(QStringLiteral("projectChip"))->accessibleName(), "High Street");
    // Waits until the request for task 8 has been recorded. Without this the placeholder could
    // still be there merely because nobody had asked yet, and the check would prove nothing.
    ASSERT_TRUE(oz::test::waitUntil([this] { return requestsTo("GET", "/tasks/8") == 1; }, 5000));
    EXPECT_TRUE(runUntilIdle());
    EXPECT_NE(rows[0]->findChild<QWidget *>(QStringLiteral("taskSkeleton")), nullptr) << "a task the server does not have leaves the placeholder";
    EXPECT_EQ(requestsTo("GET", "/tasks/7"), 1);
    EXPECT_EQ(requestsTo("GET", "/projects/p1"), 1);

    // Showing the same material with a new stock figure must not fetch its tasks a second time.
    panel->showMaterial(materialOf({.id = "m1", .name = "vinyl gloss", .stock = 3, .type = "running_meter"}));
    EXPECT_TRUE(runUntilIdle());
    EXPECT_EQ(requestsTo("GET", "/tasks/7"), 1);
}

TEST_F(MaterialDetailPanelTest, ABatchWithoutABarcodeHasNoHistoryAndNoWriteOff)
{
    // The stock-out has an empty barcode and b2 has none. The two must not be taken for a match,
    // or b2 would show 2 m consumed that nothing ties to it.
    setTransactions({
        {.id = "b1", .quantity = 10, .barcode = "VIN-1", .createdAt = "2025-01-01T09:00:00Z"},
        {.id = "b2", .quantity = 10, .createdAt = "2025-01-02T09:00:00Z"},
        {.id = "o1", .type = "stock_out", .quantity = 2, .barcode = ""},
    });
    MaterialDetailPanel *panel = openDetails();
    ASSERT_TRUE(panel);
    BatchTile *tile = open(panel->tiles()[1]);
    EXPECT_EQ(tile->title(), "Batch #2");
    ASSERT_TRUE(tile->detail());
    EXPECT_TRUE(isShown(tile->detail(), "noConsumption"));
    EXPECT_TRUE(historyOf(tile->detail()).empty());
    EXPECT_EQ(shownLabel(tile->detail(), "eventCount"), "0 events");
    EXPECT_EQ(usageOf(tile->detail()), "0% used");
    EXPECT_EQ(figureBeside(tile->detail(), QStringLiteral("Total Consumed"))->whole, "–");
    EXPECT_FALSE(tile->writeOffButton()->isVisible());
    // Calls the panel directly, past the hidden button, to show that the method itself declines a
    // batch without a barcode. The result still becomes ready, so a caller waiting on it is not
    // left hanging.
    auto writeOff = panel->recordWriteOff(2, QStringLiteral("[WRITEOFF:OTHER]"));
    EXPECT_TRUE(oz::test::waitUntil([&writeOff] { return writeOff.isReady(); }, 2000));
    EXPECT_TRUE(fixture.transport.roundTrip());
    // Covers two ways to go wrong: writing off against the other batch, and sending an empty
    // barcode, which would leave a double slash in the path.
    EXPECT_EQ(requestsTo("POST", "/material/materials/VIN-1/stock-out") + requestsTo("POST", "/material/materials//stock-out"), 0);
}

TEST_F(MaterialDetailPanelTest, AWriteOffLoadsTheTransactionsAgainAndTheTileFollowsTheServer)
{
    setTransactions({{.id = "b1", .quantity = 10, .consumed = 2, .barcode = "VIN-1"}});
    // The handler swaps the scripted transactions as the write-off arrives, so only a load made
    // after it can see 5 consumed. The tile can reach 10 - 5 = 5 only by asking the server again.
    server().route("POST", QStringLiteral("/material/materials/VIN-1/stock-out"), [this](const RecordedRequest &) {
        setTransactions({{.id = "b1", .quantity = 10, .consumed = 5, .barcode = "VIN-1"},
                         {.id = "o1", .type = "stock_out", .quantity = 3, .barcode = "VIN-1", .notes = "[WRITEOFF:DAMAGED] torn edge"}});
        return ScriptedReply::json(201, QByteArray::fromStdString(
                                            transactionJsonOf({.id = "o1", .type = "stock_out", .quantity = 3, .barcode = "VIN-1",
                                                               .notes = "[WRITEOFF:DAMAGED] torn edge"})
                                                .dump()));
    });
    MaterialDetailPanel *panel = openDetails();
    ASSERT_TRUE(panel);
    open(panel->tiles()[0]);
    EXPECT_EQ(figureOf(panel->tiles()[0]), "8 / 10 m");
    auto writeOff = panel->recordWriteOff(3, QStringLiteral("[WRITEOFF:DAMAGED] torn edge"));
    ASSERT_TRUE(oz::test::waitUntil([&writeOff] { return writeOff.isReady(); }, 5000));
    EXPECT_EQ(ScreenFlowFixture::toast(), "Write-off recorded – 3 m removed");
    // Waits for the second load and for the tile to show it, since the request is recorded before
    // its reply has been applied. The tile is looked up afresh on each try and not held across the
    // reload.
    ASSERT_TRUE(oz::test::waitUntil([this, panel] { return requestsTo("GET", kTransactionsPath) == 2 && figureOf(panel->tiles()[0]) == "5 / 10 m"; }, 5000));
    // One load when the page opened and one after the write-off.
    EXPECT_EQ(requestsTo("GET", "/material/materials"), 2) << "the workspace reloads its materials";
    EXPECT_TRUE(fixture.transport.roundTrip());
    EXPECT_EQ(requestsTo("GET", kTransactionsPath), 2) << "once more, no more";
}

} // namespace
} // namespace oz::test
