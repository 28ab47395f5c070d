// The stock transactions page over a loopback server: what its summary, chips and cards say of
// a material's movements, its details sheets and their barcode image, and a material that
// cannot be loaded.
#include "components/product_barcode.h"
#include "components/toast/toast_manager.h"
#include "core/wire/date_time.h"
#include "screens/materials/material_stock_transactions_screen.h"
#include "screens/materials/materials_message.h"
#include "screens/materials/stock_details_sheet.h"
#include "screens/materials/stock_filter_chip.h"
#include "screens/materials/stock_page_bar.h"
#include "screens/materials/stock_summary_card.h"
#include "screens/materials/stock_transaction_card.h"
#include "screens/materials/stock_transaction_rules.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/app/screens/materials/material_test_data.h"
#include "tests/app/screens/materials/stock_test_data.h"
#include "tests/app/screens/testing/find_shown.h"
#include "tests/app/screens/testing/screen_flow_fixture.h"
#include "tests/app/screens/testing/shown_label.h"
#include "tests/support/console_capture.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <toolkit/async/fake_clock.h>

#include <QDir>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>

namespace oz::test {
namespace {

using namespace std::chrono_literals;

// Opens the stock transactions page of material m1 on a loopback server and reads back its
// summary, filter chips, cards and details sheets. The server answers from fields of the fixture
// at the moment a request comes in, so a test changes materialReply or transactions first and
// calls open() after that. open() returns once the page has either shown its material or failed;
// names of creators come from a request of their own and may need a further wait. The plain rules
// for ages, dates and low stock are checked without a page.
TEST(StockTransactionRules, TimeAgoCountsWholeUnits)
{
    const DateTime now = *DateTime::parse("2025-03-05T12:00:00Z");
    const struct {
        std::chrono::seconds before;
        const char *text;
    } cases[] = {
        {59s, "Just now"}, {60s, "1 minute ago"}, {120s, "2 minutes ago"}, {60min, "1 hour ago"},
        {23h + 59min, "23 hours ago"}, {24h, "1 day ago"}, {72h, "3 days ago"}, {-30s, "Just now"},
    };
    // Units are cut and not rounded, so 23 hours and 59 minutes is still "23 hours ago". The row
    // with -30s gives a time half a minute after now, 12:00:30, which reads "Just now" and not a
    // negative age.
    for (const auto &row : cases)
        EXPECT_EQ(timeAgo(now - row.before, now), row.text) << row.before.count();
}

TEST(StockTransactionRules, DatesAndClientsAndStockPill)
{
    // Day before month, with no leading zero on day, month or hour; the minutes keep theirs, so
    // seven past nine is 9:07.
    EXPECT_EQ(stockDateText(*DateTime::parse("2025-03-05T09:07:00Z")), "5/3/2025 9:07");
    // The text is in UTC: 23:10 at two hours ahead becomes 21:10.
    EXPECT_EQ(stockDateText(*DateTime::parse("2025-12-25T23:10:00+02:00")), "25/12/2025 21:10");
    EXPECT_EQ(clientsLabel(1), "Client");
    EXPECT_EQ(clientsLabel(2), "Clients");
    EXPECT_EQ(oneDecimalText(12), "12.0");
    // Stock equal to the minimum is already low, and 5.01 against 5 is not. A stock that is not a
    // number compares false with everything, so it shows no low-stock pill.
    const struct {
        double stock;
        double minimum;
        bool low;
    } pills[] = {{5, 5, true}, {5.01, 5, false}, {0, 5, true}, {std::nan(""), 5, false}};
    for (const auto &row : pills)
        EXPECT_EQ(showsLowStock(materialOf({.id = "m1", .name = "vinyl", .stock = row.stock, .minimum = row.minimum})), row.low)
            << row.stock;
}

// The captions of the sheet's rows, top to bottom.
QStringList captionsOf(const StockDetailsSheet *sheet)
{
    QStringList captions;
    for (const QLabel *label : sheet->findChildren<QLabel *>())
        if (label->objectName().startsWith(QStringLiteral("caption_")))
            captions << label->text();
    return captions;
}

// Holds the server's answers as plain fields and opens the page on them. The defaults describe a
// material exactly at its minimum with four movements, which most tests use as they are.
class StockTransactionsTest : public testing::Test
{
protected:
    StockTransactionsTest()
    {
        // The reply is looked up at each request and not copied once, so a test can let the first
        // load fail, change the field and have the retry succeed.
        server().route("GET", QStringLiteral("/material/materials/m1"), [this](const RecordedRequest &) { return materialReply; });
        server().route("GET", QStringLiteral("/material/materials/m1/transactions"),
                       [this](const RecordedRequest &) { return ScriptedReply::json(200, transactionListReply(transactions)); });
        // The page asks for the creator by id; this answer turns u1 into the "Ada Stone" that
        // cards and sheets show.
        server().route("GET", QStringLiteral("/organizations/members/u1"),
                       ScriptedReply::json(200, R"({"member":{"id":"u1","name":"Ada Stone","createdAt":"2024-03-01T08:00:00.000Z"}})"));
    }

    FakeServer &server() { return fixture.transport.server; }

    MaterialStockTransactionsScreen *open(QSize size = {390, 844})
    {
        fixture.window.resize(size);
        fixture.window.show();
        // Back needs a page to return to. It is pushed only onto an empty navigator, so a test
        // that opens the page twice still has a single first page.
        if (fixture.navigator->depth() == 0)
            (void)fixture.navigator->push(new QWidget, QStringLiteral("/"));
        page = new MaterialStockTransactionsScreen(fixture.container.ref(), QStringLiteral("m1"));
        (void)fixture.navigator->push(page, QStringLiteral("transactions"));
        // A failed load ends the wait as well, since its face is no longer the loading one; tests
        // of failures can therefore use open() too.
        EXPECT_TRUE(oz::test::waitUntil([this] { return page->face() != MaterialStockTransactionsScreen::Face::loading && !page->showsBusy(); }, 5000));
        EXPECT_TRUE(runUntilIdle());
        return page;
    }

    // One text for each card, its label and its quantity, in the order the cards are laid out; a
    // single comparison then covers the order, the signs and the units.
    static QStringList cardLines(const MaterialStockTransactionsScreen &screen)
    {
        QStringList lines;
        for (const StockTransactionCard *card : inLayoutOrder<StockTransactionCard>(&screen))
            lines << shownLabel(card, "label") + QLatin1Char(' ') + shownLabel(card, "quantity");
        return lines;
    }

    // Takes effect with the next request for the material; a page that is already open does not
    // change by itself.
    void setMaterial(const MaterialSpec &spec)
    {
        materialReply = ScriptedReply::json(200, QByteArray::fromStdString(materialJsonOf(spec).dump()));
    }

    static TransactionSpec queued(TransactionSpec spec)
    {
        spec.type = "stock_out";
        return spec;
    }

    // Made before the fixture when a test wants it, so that it outlives the toasts timed on it.
    std::optional<tk::FakeClock> clock;
    ScreenFlowFixture fixture;
    // Stock and minimum are both 7, the border case that counts as low.
    ScriptedReply materialReply = ScriptedReply::json(200, QByteArray::fromStdString(
        materialJsonOf({.id = "m1", .name = "vinyl gloss", .stock = 7, .minimum = 7, .type = "running_meter"}).dump()));
    // Two stock-ins of 5 and 7, one stock-out of 2 and an adjustment of 1. The last movement has
    // neither barcode nor note, for the card and the sheet that must do without them.
    std::vector<TransactionSpec> transactions{
        {.id = "t1", .type = "stock_in", .quantity = 5, .barcode = "B-000001", .notes = "Roll A"},
        {.id = "t2", .type = "stock_out", .quantity = 2, .barcode = "B-000001"},
        {.id = "t3", .type = "adjustment", .quantity = 1},
        {.id = "t4", .type = "stock_in", .quantity = 7},
    };
    MaterialStockTransactionsScreen *page = nullptr;
};

TEST_F(StockTransactionsTest, SummaryChipsAndCardsSayWhatMoved)
{
    transactions[1].notes = std::nullopt;
    MaterialStockTransactionsScreen *screen = open();
    ASSERT_EQ(screen->face(), MaterialStockTransactionsScreen::Face::shown);
    EXPECT_EQ(shownLabel(screen->bar(), "barTitle"), "Vinyl gloss");
    EXPECT_EQ(shownLabel(screen->bar(), "barLine"), "Stock transactions");
    EXPECT_EQ(shownLabel(screen->summary(), "currentStock"), "7.0 meters");
    EXPECT_EQ(shownLabel(screen->summary(), "stockPill"), "Low Stock");
    // The totals are 5 + 7 = 12 in and 2 out. The adjustment of 1 is in neither, although its card
    // reads "Stock Out -1.0 meters"; counted as stock-out it would make 3.
    EXPECT_EQ(shownLabel(screen->summary(), "totalStockIn"), "12.0 meters");
    EXPECT_EQ(shownLabel(screen->summary(), "totalStockOut"), "2.0 meters");
    EXPECT_EQ(withText<StockFilterChip>(screen, QStringLiteral("All"))->count(), 4);
    EXPECT_EQ(withText<StockFilterChip>(screen, QStringLiteral("Stock In"))->count(), 2);
    EXPECT_EQ(withText<StockFilterChip>(screen, QStringLiteral("Stock Out"))->count(), 1);
    EXPECT_TRUE(withText<StockFilterChip>(screen, QStringLiteral("All"))->selected());
    // The stock-out is committed in the test data; the adjustment is listed under All only.
    EXPECT_EQ(cardLines(*screen), (QStringList{"Stock In +5.0 meters", "Stock Out -2.0 meters", "Stock Out -1.0 meters",
                                               "Stock In +7.0 meters"}));
    const StockTransactionCard *first = inLayoutOrder<StockTransactionCard>(screen).front();
    EXPECT_EQ(shownInk(first, "quantity").name().toUpper(), "#4CAF50");
    EXPECT_EQ(shownLabel(first, "balance"), "0.0 m");
    EXPECT_EQ(shownLabel(first, "barcode"), "Barcode: B-000001");
    EXPECT_EQ(shownLabel(first, "notes"), "Roll A");
    EXPECT_FALSE(isShown(inLayoutOrder<StockTransactionCard>(screen).back(), "noteBox")) << "no barcode and no note";
    // The name comes from the member request and can arrive after the cards are shown.
    EXPECT_TRUE(oz::test::waitUntil([&] { return shownLabel(first, "creator") == "By Ada Stone"; }, 5000));

    // The filter is set once by a call and once by a click on its chip; both must lead to the same
    // kind of list.
    screen->selectFilter("Stock In");
    EXPECT_EQ(cardLines(*screen), (QStringList{"Stock In +5.0 meters", "Stock In +7.0 meters"}));
    withText<StockFilterChip>(screen, QStringLiteral("Stock Out"))->click();
    EXPECT_EQ(cardLines(*screen), QStringList{"Stock Out -2.0 meters"});
    EXPECT_FALSE(isShown(screen, "noTransactions"));
}

// A stock-out that is not yet committed reads "Queued", has no minus sign and gets an ink of its
// own, yet it is counted by the Stock Out chip and in the total.
TEST_F(StockTransactionsTest, AnUncommittedStockOutIsQueuedWithoutASignAndStillCounts)
{
    setMaterial({.id = "m1", .name = "vinyl gloss", .stock = 7.5, .minimum = 7, .type = "running_meter"});
    transactions = {{.id = "t9", .type = "stock_out", .quantity = 5}};
    // Replaces the fixture's answer, because the committed flag is set by hand on the finished
    // JSON.
    server().route("GET", QStringLiteral("/material/materials/m1/transactions"), [](const RecordedRequest &) {
        tk::Json list = tk::Json::array({transactionJsonOf({.id = "t9", .type = "stock_out", .quantity = 5})});
        list[0]["committed"] = false;
        return ScriptedReply::json(200, QByteArray::fromStdString(list.dump()));
    });
    MaterialStockTransactionsScreen *screen = open();
    // 7.5 lies above the minimum of 7, so the pill changes from "Low Stock" to "Good".
    EXPECT_EQ(shownLabel(screen->summary(), "stockPill"), "Good");
    EXPECT_EQ(cardLines(*screen), QStringList{"Queued 5.0 meters"});
    EXPECT_EQ(shownInk(inLayoutOrder<StockTransactionCard>(screen).front(), "quantity").name().toUpper(), "#F59E0B");
    EXPECT_EQ(withText<StockFilterChip>(screen, QStringLiteral("Stock Out"))->count(), 1);
    EXPECT_EQ(shownLabel(screen->summary(), "totalStockOut"), "5.0 meters");
    // With no stock-in in the list the chip has nothing to count and hides its badge; choosing it
    // leads to the text for an empty list.
    EXPECT_FALSE(withText<StockFilterChip>(screen, QStringLiteral("Stock In"))->showsBadge());
    screen->selectFilter("Stock In");
    EXPECT_TRUE(isShown(screen, "noTransactions"));
}

TEST_F(StockTransactionsTest, OpenedBeforeItsMaterialArrivesItWaitsAndThenShowsIt)
{
    // Holds the material back long enough to look at the page while it is still loading.
    materialReply.delay = std::chrono::milliseconds(300);
    fixture.window.resize(390, 844);
    fixture.window.show();
    (void)fixture.navigator->push(new QWidget, QStringLiteral("/"));
    // open() is not used here, because it returns only after the loading state that this test
    // wants to see.
    auto *screen = new MaterialStockTransactionsScreen(fixture.container.ref(), QStringLiteral("m1"));
    (void)fixture.navigator->push(screen, QStringLiteral("transactions"));
    // Once the request has arrived and its reply is still held back, the loading face can be
    // checked without a race against the start of the request.
    ASSERT_TRUE(server().waitForRequests(1));
    EXPECT_EQ(screen->face(), MaterialStockTransactionsScreen::Face::loading);
    EXPECT_TRUE(screen->showsBusy());
    ASSERT_TRUE(oz::test::waitUntil([&] { return screen->face() == MaterialStockTransactionsScreen::Face::shown && !screen->showsBusy(); }, 5000));
    EXPECT_EQ(shownLabel(screen->summary(), "currentStock"), "7.0 meters");
    EXPECT_EQ(inLayoutOrder<StockTransactionCard>(screen).size(), 4U);
    // Each comparison adds 0 or 1, so the sum is the number of times the material was asked for.
    // Waiting for it must not lead to a second request.
    int materialAsks = 0;
    for (const RecordedRequest &request : server().requests())
        materialAsks += request.path == QStringLiteral("/material/materials/m1");
    EXPECT_EQ(materialAsks, 1);
}

TEST_F(StockTransactionsTest, AMaterialThatCannotBeLoadedSaysSoAndTriesAgain)
{
    materialReply = ScriptedReply::json(404, R"({"message":"not found"})");
    MaterialStockTransactionsScreen *screen = open();
    ASSERT_EQ(screen->face(), MaterialStockTransactionsScreen::Face::failed);
    EXPECT_FALSE(screen->showsBusy()) << "the page takes input again";
    // The good answer has to be in place before the click, since the retry sends its request from
    // there.
    setMaterial({.id = "m1", .name = "vinyl gloss", .stock = 3, .type = "running_meter"});
    screen->failure()->button()->click();
    ASSERT_TRUE(oz::test::waitUntil([&] { return screen->face() == MaterialStockTransactionsScreen::Face::shown; }, 5000));
    EXPECT_EQ(shownLabel(screen->summary(), "currentStock"), "3.0 meters");
}

TEST_F(StockTransactionsTest, BackLeavesAPageWhoseMaterialFailed)
{
    materialReply = ScriptedReply::json(404, "{}");
    open();
    QTest::keyClick(fixture.navigator->currentPage(), Qt::Key_Escape);
    // Two routes, the first page and this one, so Escape has closed nothing.
    EXPECT_EQ(fixture.navigator->routeNames().size(), 2) << "no key leaves the page";
    QWidget *back = nullptr;
    // The page can hold more than one back button, for instance one in a face that is hidden now;
    // the click must go to the one the user sees.
    for (QWidget *button : fixture.navigator->currentPage()->findChildren<QWidget *>(QStringLiteral("backButton")))
        if (button->isVisible())
            back = button;
    ASSERT_TRUE(back);
    QTest::mouseClick(back, Qt::LeftButton);
    EXPECT_EQ(fixture.navigator->routeNames(), QStringList{"/"});
}

TEST_F(StockTransactionsTest, TransactionSheetShowsItsRowsAndExportsItsLabel)
{
    // The exported file is named after the current time in milliseconds, so the test sets the time
    // itself. At this start the name would be barcode_1772355600000.png.
    clock.emplace(QDateTime(QDate(2026, 3, 1), QTime(9, 0), Qt::UTC));
    MaterialStockTransactionsScreen *screen = open();
    // The task id is printed while the sheet opens, so the capture has to begin before the click.
    ConsoleCapture console;
    inLayoutOrder<StockTransactionCard>(screen).front()->click();
    StockDetailsSheet *sheet = screen->openSheet();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(captionsOf(sheet), (QStringList{"Type", "Quantity", "Balance After", "Notes", "Created By", "Date"}));
    EXPECT_EQ(shownMessage(sheet, "value_type"), "Stock In");
    EXPECT_EQ(shownMessage(sheet, "value_quantity"), "5.0 meters");
    EXPECT_EQ(shownMessage(sheet, "value_date"), "1/3/2025 10:00");
    EXPECT_EQ(console.linesStartingWith("transaction taskid: "), QStringList{"transaction taskid: null"});
    ASSERT_TRUE(sheet->label());
    EXPECT_EQ(sheet->label()->code(), "B-000001");
    ASSERT_TRUE(runUntilIdle());
    // Kept now, because a successful export closes the sheet and its label with it.
    const QSize labelSize = sheet->label()->size();
    sheet->exportButton()->click();
    const QString expected = QDir(fixture.transport.host.picturesPath()).filePath(
        QStringLiteral("barcode_%1.png").arg(clock->now().toMSecsSinceEpoch()));
    ASSERT_TRUE(oz::test::waitUntil([&] { return !screen->openSheet(); }, 5000)) << "a successful export closes the sheet";
    const QImage image(expected);
    ASSERT_FALSE(image.isNull()) << expected.toStdString();
    // The image is drawn at three pixels a point, so a label of 300 by 100 would give 900 by 300.
    EXPECT_EQ(image.size(), labelSize * 3);
    // An opaque image keeps its light background in whatever viewer shows it, and dark bars need
    // that to be read.
    EXPECT_FALSE(image.hasAlphaChannel());
    const std::optional<ToastData> &toast = ToastManager::instance().current();
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->message, "Barcode exported to gallery successfully");
    EXPECT_EQ(toast->subtitle, expected);
}

TEST_F(StockTransactionsTest, ASheetWithoutALabelWritesNothingAndStaysOpen)
{
    MaterialStockTransactionsScreen *screen = open();
    inLayoutOrder<StockTransactionCard>(screen).back()->click(); // the stock-in without a barcode
    StockDetailsSheet *sheet = screen->openSheet();
    ASSERT_TRUE(sheet);
    EXPECT_FALSE(sheet->label());
    // The button depends on the kind of movement and not on the barcode, so the export itself has
    // to cope with a missing label.
    ASSERT_TRUE(sheet->exportButton()) << "a stock-in offers the export even so";
    ConsoleCapture console;
    sheet->exportButton()->click();
    ASSERT_TRUE(runUntilIdle());
    // The failure is reported once on the console, the sheet stays open and the pictures folder
    // stays empty.
    EXPECT_EQ(console.linesStartingWith("Error exporting barcode: ").size(), 1);
    EXPECT_EQ(screen->openSheet(), sheet);
    EXPECT_TRUE(QDir(fixture.transport.host.picturesPath()).entryList(QDir::Files).isEmpty());
}

TEST_F(StockTransactionsTest, TheStockOutSheetOffersNoExportAndWaitsForItsJob)
{
    // Gives the stock-out a job; it has to be set before open(), which loads the movements.
    transactions[1].taskId = 77;
    server().route("GET", QStringLiteral("/tasks/77"), ScriptedReply::json(500, "{}"));
    MaterialStockTransactionsScreen *screen = open();
    inLayoutOrder<StockTransactionCard>(screen)[1]->click();
    StockDetailsSheet *sheet = screen->openSheet();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(shownMessage(sheet, "value_type"), "Stock Out");
    EXPECT_FALSE(sheet->exportButton());
    ASSERT_TRUE(runUntilIdle());
    // The value has no text to show, while the check below finds its caption: the row stays and is
    // not removed when the job cannot be fetched.
    EXPECT_EQ(shownMessage(sheet, "value_job"), std::nullopt) << "a failed look-up leaves the loading bar";
    EXPECT_TRUE(captionsOf(sheet).contains("Job"));
}

TEST_F(StockTransactionsTest, MaterialSheet)
{
    MaterialStockTransactionsScreen *screen = open();
    screen->showMaterialDetails();
    StockDetailsSheet *sheet = screen->openSheet();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(captionsOf(sheet), (QStringList{"Material", "Unit", "Quantity", "Created By", "Date"}));
    EXPECT_EQ(shownMessage(sheet, "value_unit"), "meters");
    // This sheet is about the material, so its label has the material's barcode and not that of a
    // batch such as B-000001.
    EXPECT_EQ(sheet->label()->code(), "MAT-1");
    EXPECT_TRUE(oz::test::waitUntil([&] { return shownMessage(sheet, "value_createdBy") == "Ada Stone"; }, 5000));
}

TEST_F(StockTransactionsTest, Pictures)
{
    for (const bool dark : {false, true}) {
        const PlatformLookScope look(dark);
        const QString suffix = dark ? "dark" : "light";
        MaterialStockTransactionsScreen *screen = open();
        // Without this wait the picture could be taken before the creator's name is there, and
        // would differ from run to run.
        ASSERT_TRUE(oz::test::waitUntil([&] { return shownLabel(inLayoutOrder<StockTransactionCard>(screen).front(), "creator") == "By Ada Stone"; }, 5000));
        EXPECT_FALSE(snapshot(&fixture.window, "stock_pages/transactions_" + suffix).isEmpty());
        inLayoutOrder<StockTransactionCard>(screen).front()->click();
        ASSERT_TRUE(runUntilIdle());
        EXPECT_FALSE(snapshot(&fixture.window, "stock_pages/transaction_sheet_" + suffix).isEmpty());
        // Closes the sheet alone; the page below is still needed for the material's sheet.
        fixture.navigator->pop();
        screen->showMaterialDetails();
        // The value is missing until the member request is answered, so having one means the name
        // has arrived.
        ASSERT_TRUE(oz::test::waitUntil([&] { return shownMessage(screen->openSheet(), "value_createdBy").has_value(); }, 5000));
        ASSERT_TRUE(runUntilIdle());
        EXPECT_FALSE(snapshot(&fixture.window, "stock_pages/material_sheet_" + suffix).isEmpty());
        // Takes away the sheet and the page but leaves the first page, which open() finds and uses
        // again in the dark round.
        fixture.navigator->popUntilFirst();
    }
}

} // namespace
} // namespace oz::test
