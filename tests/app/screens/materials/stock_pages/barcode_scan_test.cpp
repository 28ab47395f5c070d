// The barcode scan page over a loopback server, fed pictures of codes drawn as the labels are
// (the host's open dialog answers with a file, or a picture is handed to the scanner): what it
// looks up in each mode, what it opens, how it ends, and the order in which codes are read.
#include "components/product_barcode.h"
#include "components/role_button.h"
#include "core/args/route_names.h"
#include "core/args/stock_entry_args.h"
#include "core/screen_responses/barcode_scan_response.h"
#include "screens/materials/barcode_image_reader.h"
#include "screens/materials/barcode_scan_screen.h"
#include "screens/materials/barcode_scanner.h"
#include "screens/materials/scan_camera_area.h"
#include "screens/materials/stock_entry_checkout_screen.h"
#include "screens/materials/stock_entry_screen.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/app/screens/materials/stock_pages/stock_entry_fixture.h"
#include "tests/support/console_capture.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QTemporaryDir>

namespace oz::test {
namespace {

// Labels of `rows` of codes, each row's codes side by side, on white, as a camera would see a
// sheet of them.
QImage pictureOfCodes(const std::vector<QStringList> &rows)
{
    const QFont font(QStringLiteral("Sans"), 10);
    const qreal labelWidth = 360;
    const qreal labelHeight = barcodeLabelHeight(font);
    // Starts at 1, so that even without codes the picture has a width.
    qsizetype columns = 1;
    for (const QStringList &row : rows)
        columns = std::max(columns, row.size());
    // Each label has 60 white pixels on every side, which keeps neighbouring codes apart for the
    // reader. One label gives a width of 360 + 60 + 60 = 480, two give 900, and the second one
    // starts at x = 480.
    QImage image(QSize(int(columns * (labelWidth + 60) + 60), int(rows.size() * (labelHeight + 60) + 60)), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (std::size_t line = 0; line < rows.size(); ++line)
        for (qsizetype column = 0; column < rows[line].size(); ++column)
            paintBarcodeLabel(painter, QRectF(60 + column * (labelWidth + 60), 60 + qreal(line) * (labelHeight + 60), labelWidth, labelHeight),
                              rows[line][column], font);
    return image;
}

// A barcode without a value still takes a place in the list, so it shows up in a comparison and
// isn't silently dropped.
QStringList scannedTexts(const std::vector<ScannedBarcode> &barcodes)
{
    QStringList texts;
    for (const ScannedBarcode &barcode : barcodes)
        texts << barcode.rawValue.value_or(QStringLiteral("<none>"));
    return texts;
}

TEST(BarcodeImageReader, ReadsEveryCodeInReadingOrder)
{
    EXPECT_EQ(scannedTexts(readBarcodes(pictureOfCodes({{"MAT-1"}}))), QStringList{"MAT-1"});
    // B-2 stands left of B-1, so sorting by value would fail here: the order is by row from the
    // top, then from left to right.
    EXPECT_EQ(scannedTexts(readBarcodes(pictureOfCodes({{"B-2", "B-1"}, {"B-3"}}))), (QStringList{"B-2", "B-1", "B-3"}));
    QImage blank(400, 200, QImage::Format_RGB32);
    blank.fill(Qt::white);
    EXPECT_TRUE(readBarcodes(blank).empty());
    // A null image has no pixels at all and must give an empty list just like a blank one.
    EXPECT_TRUE(readBarcodes(QImage()).empty());
}

// Adds the scanner's side to the stock entry fixture: opening a scan page in either mode, giving
// it pictures through the file dialog or directly, and waiting for the entry a scan opens.
// scanResult follows the page opened last, so a test can check what that page returns when it
// closes.
class BarcodeScanTest : public StockEntryTest
{
protected:
    // Stock-in goes through the named route. For stock-out that page is popped again and a page
    // built by hand takes its place, and the future of the popped page is replaced, so scanResult
    // belongs to the page that is returned.
    BarcodeScanScreen *openScanner(bool stockIn)
    {
        scanResult = fixture.navigator->pushNamed(routes::kBarcodeScanIn);
        if (!stockIn) {
            fixture.navigator->pop();
            auto *page = new BarcodeScanScreen(fixture.container.ref(), false);
            scanResult = fixture.navigator->push(page, routes::kBarcodeScanOut);
        }
        auto *page = dynamic_cast<BarcodeScanScreen *>(fixture.navigator->currentPage());
        EXPECT_TRUE(page);
        return page;
    }

    // The picture the host's open dialog answers with next.
    void chooseFileOf(const QStringList &codes)
    {
        // The counter gives each picture its own name, so a later one in the same test doesn't
        // overwrite an earlier one.
        const QString path = folder.filePath(QStringLiteral("scan%1.png").arg(++files));
        ASSERT_TRUE(pictureOfCodes({codes}).save(path));
        fixture.transport.host.setOpenPaths({path});
    }

    // Waits up to five seconds for an entry page on top, since a scan may need a request first.
    // Gives null if none came, so callers assert the result.
    StockEntryScreen *waitForEntry()
    {
        EXPECT_TRUE(oz::test::waitUntil([this] { return dynamic_cast<StockEntryScreen *>(fixture.navigator->currentPage()); }, 5000));
        return dynamic_cast<StockEntryScreen *>(fixture.navigator->currentPage());
    }

    // The entry a scan of `code` in stock-in mode opens.
    StockEntryScreen *scanIntoStockIn(const QString &code)
    {
        openScanner(true)->scanner()->scanImage(pictureOfCodes({{code}}));
        return waitForEntry();
    }

    // Holds the pictures and removes them with the test.
    QTemporaryDir folder;
    int files = 0;
    // Empty until openScanner has run, so a test may only dereference it after that.
    std::optional<tk::Future<std::any>> scanResult;
};

TEST_F(BarcodeScanTest, AHeldMaterialsCodeOpensItsStockInWithoutARequest)
{
    // hold() puts the material into the app's state, and sentSinceHold() then lists only the
    // requests made after it.
    hold({vinyl()});
    BarcodeScanScreen *page = openScanner(true);
    EXPECT_EQ(page->cameraArea()->chooseButton()->text(), "Choose Image");
    // Two codes in one picture: only the first in reading order is taken, as the single log line
    // below shows.
    chooseFileOf({"MAT-VINYL", "MAT-OTHER"});
    ConsoleCapture console;
    page->cameraArea()->chooseButton()->click();
    StockEntryScreen *entry = waitForEntry();
    ASSERT_TRUE(entry);
    EXPECT_EQ(fixture.transport.host.fileDialogs().back().method, "openFile");
    EXPECT_FALSE(entry->isManualEntry());
    EXPECT_TRUE(entry->isStockIn());
    EXPECT_EQ(shownText(entry->nameField()), "Vinyl");
    EXPECT_EQ(shownText(entry->descriptionField()), "Gloss roll");
    EXPECT_EQ(console.linesStartingWith("scanned barcode: "), QStringList{"scanned barcode: MAT-VINYL"});
    EXPECT_FALSE(page->scanner()->isRunning());
    // Gives a stray lookup the time to reach the server before the list of requests is checked for
    // being empty.
    ASSERT_TRUE(fixture.transport.roundTrip());
    EXPECT_EQ(sentSinceHold(), QStringList());

    // The scanner stopped at its first hit. If it still ran, this picture would open a second
    // entry over the first.
    page->scanner()->scanImage(pictureOfCodes({{"MAT-VINYL"}}));
    ASSERT_TRUE(runUntilIdle());
    EXPECT_EQ(fixture.navigator->currentPage(), entry) << "a stopped scanner detects nothing more";
}

TEST_F(BarcodeScanTest, AnUnknownCodeIsAskedOfTheServerAndNotFoundLeavesTheScannerStopped)
{
    hold({vinyl()});
    // The material held is another one, so the code must be asked for at the materials' barcode
    // path.
    server().route("GET", QStringLiteral("/material/materials/barcode/MAT-404"), ScriptedReply::json(404, R"({"message":"none"})"));
    BarcodeScanScreen *page = openScanner(true);
    ConsoleCapture console;
    page->scanner()->scanImage(pictureOfCodes({{"MAT-404"}}));
    ASSERT_TRUE(oz::test::waitUntil([] { return ScreenFlowFixture::toast() == BarcodeScanScreen::kNotFound; }, 5000));
    EXPECT_EQ(sentSinceHold(), QStringList{"GET /material/materials/barcode/MAT-404"});
    // The server's reply body is passed on in the log line, while the user sees only the short
    // toast.
    EXPECT_EQ(console.linesStartingWith("error: "), QStringList{R"(error: Material not found: {"message":"none"})"});
    // Waited for separately, because the overlay may go a moment after the toast appears.
    EXPECT_TRUE(oz::test::waitUntil([&] { return !page->showsBusy(); }, 5000)) << "the overlay goes";
    // After an unknown code the page stays open but takes no more pictures: the scanner is off,
    // the area shows it and the button is disabled.
    EXPECT_FALSE(page->scanner()->isRunning());
    EXPECT_TRUE(page->cameraArea()->stopped());
    EXPECT_FALSE(page->cameraArea()->chooseButton()->isEnabled());
    EXPECT_EQ(fixture.navigator->currentPage(), page);
}

TEST_F(BarcodeScanTest, APictureWithoutACodeKeepsTheScannerRunning)
{
    hold({});
    BarcodeScanScreen *page = openScanner(true);
    QImage blank(400, 300, QImage::Format_RGB32);
    blank.fill(Qt::white);
    // No code at all differs from an unknown one: nothing is looked up, so the scanner goes on and
    // another picture can follow.
    page->scanner()->scanImage(blank);
    ASSERT_TRUE(oz::test::waitUntil([] { return ScreenFlowFixture::toast() == "No barcode found in this image"; }, 5000));
    EXPECT_TRUE(page->scanner()->isRunning());
    EXPECT_FALSE(page->cameraArea()->stopped());
}

TEST_F(BarcodeScanTest, StockOutFindsAHeldBatchButAMaterialsOwnCodeIsNoBatch)
{
    const TransactionSpec batch{.id = "b7", .type = "stock_in", .quantity = 10, .barcode = "B-000007"};
    hold({vinyl()}, {batch});
    // Stock-out looks for batches, so the held material's code matches nothing there and is asked
    // for under transactions, not materials.
    server().route("GET", QStringLiteral("/material/transactions/barcode/MAT-VINYL"), ScriptedReply::json(404, "{}"));
    BarcodeScanScreen *page = openScanner(false);
    page->scanner()->scanImage(pictureOfCodes({{"MAT-VINYL"}}));
    ASSERT_TRUE(oz::test::waitUntil([] { return ScreenFlowFixture::toast() == BarcodeScanScreen::kNotFound; }, 5000));
    EXPECT_EQ(sentSinceHold(), QStringList{"GET /material/transactions/barcode/MAT-VINYL"});
    // The first scanner has stopped after its miss, so a new page is needed for the second scan.
    fixture.navigator->pop();

    page = openScanner(false);
    page->scanner()->scanImage(pictureOfCodes({{"B-000007"}}));
    StockEntryScreen *entry = waitForEntry();
    ASSERT_TRUE(entry);
    EXPECT_FALSE(entry->isStockIn());
    EXPECT_EQ(shownText(entry->descriptionField()), "No Description");
    // The list still holds just the request of the first scan.
    EXPECT_EQ(sentSinceHold(), QStringList{"GET /material/transactions/barcode/MAT-VINYL"}) << "the held batch needs no request";
}

TEST_F(BarcodeScanTest, LeavingTheEntryClosesTheScannerAsCancelled)
{
    hold({vinyl()});
    StockEntryScreen *entry = scanIntoStockIn("MAT-VINYL");
    ASSERT_TRUE(entry);
    entry->cancelButton()->click();
    // Only the root is left, so closing the entry took the scanner below it along.
    ASSERT_TRUE(fixture.waitForRoutes({"/"}));
    // An empty std::any is how the page reports that nothing was scanned in, alongside the
    // cancelled toast.
    EXPECT_FALSE(waitForFuture(*scanResult).has_value());
    EXPECT_EQ(ScreenFlowFixture::toast(), BarcodeScanScreen::kCancelled);
}

TEST_F(BarcodeScanTest, SavingTheEntryClosesTheScannerWithItsResponse)
{
    hold({vinyl()});
    // Set before the scan, so that saving finds its reply ready.
    answerMovement(QStringLiteral("/material/materials/m1/stock-in"), 201,
                   transactionJsonOf({.id = "t9", .type = "stock_in", .quantity = 4, .barcode = "BATCH-4"}));
    StockEntryScreen *entry = scanIntoStockIn("MAT-VINYL");
    ASSERT_TRUE(entry);
    entry->quantityInput()->setText("4");
    entry->saveButton()->click();
    // Saving leads to a details page first; its done button is what closes the whole chain.
    ASSERT_TRUE(oz::test::waitUntil([this] { return dynamic_cast<StockEntryDetailsScreen *>(fixture.navigator->currentPage()); }, 5000));
    static_cast<StockEntryDetailsScreen *>(fixture.navigator->currentPage())->doneButton()->click();
    ASSERT_TRUE(fixture.waitForRoutes({"/"}));
    const std::any result = waitForFuture(*scanResult);
    // The pointer form of any_cast gives null for another type or an empty result instead of
    // throwing, so a cancelled scan fails the expectation.
    EXPECT_TRUE(std::any_cast<BarcodeScanResponse>(&result));
}

TEST_F(BarcodeScanTest, TheStockInFormsScanButtonsPutTheScannerInItsPlace)
{
    hold({});
    (void)fixture.navigator->pushNamed(routes::kStockInEntry, StockEntryArgs{});
    auto *entry = dynamic_cast<StockEntryScreen *>(fixture.navigator->currentPage());
    ASSERT_TRUE(entry);
    // The form is a stock-in one, yet this button must lead to the stock-out scanner: the button
    // sets the mode, not the form it sits on.
    scanOutButton(entry)->click();
    // The entry is missing from the routes, which shows that the scanner replaced it and wasn't
    // pushed on top.
    ASSERT_TRUE(fixture.waitForRoutes({"/", routes::kBarcodeScanOut}));
    EXPECT_FALSE(static_cast<BarcodeScanScreen *>(fixture.navigator->currentPage())->isStockIn());
    // Back to the root, so that the second half starts from the same routes.
    fixture.navigator->pop();
    (void)fixture.navigator->pushNamed(routes::kStockInEntry, StockEntryArgs{});
    static_cast<StockEntryScreen *>(fixture.navigator->currentPage())->scanInButton()->click();
    ASSERT_TRUE(fixture.waitForRoutes({"/", routes::kBarcodeScanIn}));
    EXPECT_TRUE(static_cast<BarcodeScanScreen *>(fixture.navigator->currentPage())->isStockIn());
}

TEST_F(BarcodeScanTest, AScannedEntrysViewfinderReplacesItWithAFreshScannerAndTheOldOneLeaves)
{
    hold({vinyl()});
    StockEntryScreen *entry = scanIntoStockIn("MAT-VINYL");
    ASSERT_TRUE(entry);
    entry->scanInButton()->click();
    // One scanner only in the routes: the entry is gone, and so is the scanner that opened it.
    ASSERT_TRUE(fixture.waitForRoutes({"/", routes::kBarcodeScanIn}));
    auto *fresh = dynamic_cast<BarcodeScanScreen *>(fixture.navigator->currentPage());
    ASSERT_TRUE(fresh);
    // The old scanner stopped when it read its code, so a running one must be new.
    EXPECT_TRUE(fresh->scanner()->isRunning());
    // The old page's future still completes, without a value, so code waiting on it isn't left
    // hanging.
    EXPECT_FALSE(waitForFuture(*scanResult).has_value());
}

TEST_F(BarcodeScanTest, AFileDroppedOnTheCameraAreaIsScanned)
{
    hold({vinyl()});
    BarcodeScanScreen *page = openScanner(true);
    const QString path = folder.filePath(QStringLiteral("dropped.png"));
    ASSERT_TRUE(pictureOfCodes({{"MAT-VINYL"}}).save(path));
    // Events keep only a pointer to the data, so it must live until both have been handled.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    ScanCameraArea *area = page->cameraArea();
    const QPoint middle = area->rect().center();
    // The events go straight to the area, so the test needs no real drag from the desktop. The
    // area must accept the enter event first, as a real drag would offer the drop only after that.
    QDragEnterEvent enter(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(area, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(middle), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(area, &drop);
    EXPECT_TRUE(drop.isAccepted());
    StockEntryScreen *entry = waitForEntry();
    ASSERT_TRUE(entry);
    EXPECT_EQ(shownText(entry->nameField()), "Vinyl");
}

TEST_F(BarcodeScanTest, Pictures)
{
    for (const bool dark : {false, true}) {
        // Set before the scanner opens, so that the page is built in this look.
        const PlatformLookScope look(dark);
        const QString suffix = dark ? "dark" : "light";
        hold({});
        openScanner(true);
        // Lets pending layout and painting finish, so that the picture shows the settled page.
        ASSERT_TRUE(runUntilIdle());
        EXPECT_FALSE(snapshot(&fixture.window, "stock_pages/barcode_scan_" + suffix).isEmpty());
        // Takes the scanner away, so the next round photographs a new one.
        fixture.navigator->popUntilFirst();
    }
}

} // namespace
} // namespace oz::test
