// The barcode export page: its grid of labels and its PDF sheet, read back with Qt PDF and
// zxing-cpp, through the host's save dialog.
#include "barcode_reading.h"
#include "numbered_codes.h"
#include "core/app_routes/app_routes.h"
#include "core/args/export_barcodes_args.h"
#include "core/args/route_names.h"
#include "core/theme/app_fonts.h"
#include "screens/materials/barcode_export_screen.h"
#include "screens/materials/barcode_label_delegate.h"
#include "screens/materials/barcode_sheet_pdf.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/app/screens/testing/find_shown.h"
#include "tests/app/screens/testing/screen_flow_fixture.h"
#include "tests/support/console_capture.h"
#include "tests/support/fake_host.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>

namespace oz::test {
namespace {

// The brand face is loaded before it is asked for. Drawing a sheet and reading it back must use
// this same font, because the number of labels on a page and their places are worked out from it.
QFont sheetFont()
{
    AppFonts::load();
    return AppFonts::brand(12, 400);
}

// Whether every pixel of the page's margins, `margin` pixels wide, is white.
bool marginsAreBlank(const QImage &page, int margin)
{
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            // Greys of 200 and above pass as white, so faint smoothing at an edge doesn't count as
            // ink.
            const bool inside = x >= margin && x < page.width() - margin && y >= margin && y < page.height() - margin;
            if (!inside && qGray(page.pixel(x, y)) < 200)
                return false;
        }
    return true;
}

TEST(BarcodeSheetPdf, EveryCodeScansInListOrderOnA4PagesInsideTheMargins)
{
    // 98 codes, one inserted and one appended make 100. One repeat sits close to its twin and the
    // other at the far end, so dropping duplicates anywhere would shorten the list.
    QStringList codes = numberedCodes(98);
    codes.insert(10, codes[3]);  // the same code twice gives two labels
    codes.append(codes.first());
    ASSERT_EQ(codes.size(), 100);
    const QByteArray pdf = barcodeSheetPdf(codes, sheetFont());
    const qreal scale = 3;
    const PdfPages pages = renderPdf(pdf, scale);
    const int perPage = barcodeLabelsPerPage(sheetFont());
    // Also keeps the division below from dividing by zero.
    ASSERT_GE(perPage, 12);
    // Rounds up, so a part-filled last page counts: with 12 labels a page, (100 + 11) / 12 gives 9
    // pages.
    ASSERT_EQ(int(pages.images.size()), (100 + perPage - 1) / perPage);
    for (std::size_t page = 0; page < pages.images.size(); ++page) {
        SCOPED_TRACE(page);
        EXPECT_NEAR(pages.pointSizes[page].width(), 595.28, 0.5);
        EXPECT_NEAR(pages.pointSizes[page].height(), 841.89, 0.5);
        // At 3 pixels a point the margin is 170 pixels after truncation. Two are taken off, so
        // that rounding at the margin's edge can't fail the check.
        EXPECT_TRUE(marginsAreBlank(pages.images[page], int(56.69 * scale) - 2));
    }
    // Equal lists mean that each label scans, that repeats are kept and that the order runs on
    // from page to page.
    EXPECT_EQ(readSheet(pages, sheetFont()), codes);
    // FontFile2 is the PDF key under which a TrueType font program is embedded; the search works
    // on the raw bytes of the file.
    EXPECT_TRUE(pdf.contains("/FontFile2")) << "the face is embedded";
    EXPECT_TRUE(pdf.contains("PlusJakartaSans"));
}

TEST(BarcodeSheetPdf, AnEmptyListIsOneBlankPage)
{
    const PdfPages pages = renderPdf(barcodeSheetPdf({}, sheetFont()), 1);
    ASSERT_EQ(pages.images.size(), 1u);
    // Half the width as margin covers the page, apart from at most one column of pixels in the
    // middle when the width is odd.
    EXPECT_TRUE(marginsAreBlank(pages.images.front(), pages.images.front().width() / 2));
}

class BarcodeExportTest : public testing::Test
{
protected:
    // Sizes and shows the window first, so that the grid is laid out at its real width, then
    // pushes a plain root page for the route to start from. The result is null if another page
    // came up, so callers assert it. Each call pushes a root page of its own.
    ExportBarcodesScreen *open(const QStringList &codes, QSize size = {390, 844})
    {
        fixture.window.resize(size);
        fixture.window.show();
        (void)fixture.navigator->push(new QWidget, QStringLiteral("/"));
        (void)AppRoutes::navigateTo(fixture.navigator->currentPage(), routes::kBarcodeExport, ExportBarcodesArgs{codes});
        auto *page = qobject_cast<ExportBarcodesScreen *>(fixture.navigator->currentPage());
        EXPECT_TRUE(page);
        EXPECT_TRUE(runUntilIdle());
        return page;
    }

    [[nodiscard]] FakeHost &host() { return fixture.transport.host; }

    ScreenFlowFixture fixture;
};

TEST_F(BarcodeExportTest, TheGridShowsThreeLabelsARowAndPaintsOnlyWhatIsInView)
{
    ExportBarcodesScreen *page = open(numberedCodes(500));
    ASSERT_TRUE(page);
    BarcodeList *grid = page->grid();
    // The model holds all 500 codes; the limit tested further down is on painting.
    EXPECT_EQ(rowTexts(grid).size(), 500);
    const QSize cell = grid->labels()->cellSize();
    EXPECT_EQ(cell.width(), grid->viewport()->width() / 3);
    // Bounds the height by the width: a cell 130 wide must be at least 37 high.
    EXPECT_GE(cell.height(), int(cell.width() / 3.5));
    const QRect first = grid->visualRect(grid->model()->index(0, 0));
    const QRect fourth = grid->visualRect(grid->model()->index(3, 0));
    // The third label shares the first one's row and the fourth starts the next.
    EXPECT_EQ(grid->visualRect(grid->model()->index(2, 0)).top(), first.top());
    EXPECT_GT(fourth.top(), first.top());
    // The counter keeps running, so the paints of one repaint are the difference. repaint() paints
    // at once, without waiting for the event loop, so the count can be read straight after it.
    const int before = grid->labels()->paintedLabels();
    grid->viewport()->repaint();
    // The two extra rows allow for rows cut off at the top and bottom edges.
    const int visibleRows = grid->viewport()->height() / cell.height() + 2;
    EXPECT_LE(grid->labels()->paintedLabels() - before, visibleRows * 3);
    EXPECT_GT(grid->labels()->paintedLabels() - before, 0);
}

TEST_F(BarcodeExportTest, DownloadAsksWhereAndWritesTheSheetThere)
{
    ExportBarcodesScreen *page = open({QStringLiteral("B-000001"), QStringLiteral("B-000002")});
    ASSERT_TRUE(page);
    const QString path = QDir(host().documentsPath()).filePath(QStringLiteral("labels.pdf"));
    // The host's answer must be set before the export asks for it.
    host().setSavePath(path);
    ConsoleCapture console;
    // Runs the export to its end, so the file is complete when it is read below.
    ASSERT_NO_THROW(waitForTask(page->exportBarcodesToPdf()));
    ASSERT_EQ(host().fileDialogs().size(), 1);
    EXPECT_EQ(host().fileDialogs().front().method, "getSavePath");
    EXPECT_EQ(host().fileDialogs().front().suggestedName, "export.pdf");
    EXPECT_EQ(host().fileDialogs().front().typeGroups, tk::Json::parse(R"([{"label":"PDF Document","extensions":["pdf"]}])"));
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const PdfPages pages = renderPdf(written.readAll(), 3);
    ASSERT_EQ(pages.images.size(), 1u);
    // The file on disk is scanned, not just found, so a damaged or empty sheet would fail.
    EXPECT_EQ(readSheet(pages, sheetFont()), (QStringList{"B-000001", "B-000002"}));
    EXPECT_EQ(console.linesStartingWith(QStringLiteral("✅ PDF Saved at: ")), QStringList{QStringLiteral("✅ PDF Saved at: ") + path});
    // Success is only logged; a toast here would mean an error.
    EXPECT_EQ(ScreenFlowFixture::toast(), QString());
}

TEST_F(BarcodeExportTest, ACancelledDialogWritesNothing)
{
    ExportBarcodesScreen *page = open({QStringLiteral("B-000001")});
    ASSERT_TRUE(page);
    // No path stands for a dialog the user closed without choosing.
    host().setSavePath(std::nullopt);
    ConsoleCapture console;
    ASSERT_NO_THROW(waitForTask(page->exportBarcodesToPdf()));
    EXPECT_EQ(host().fileDialogs().size(), 1);
    EXPECT_EQ(console.linesStartingWith(QStringLiteral("user cancelled dialog")).size(), 1);
    // Looks in each of the host's folders, so that a file written to a default place is noticed
    // too.
    for (const QString &folder : {host().documentsPath(), host().temporaryPath(), host().picturesPath()})
        EXPECT_TRUE(QDir(folder).entryList(QDir::Files).isEmpty()) << folder.toStdString();
}

TEST_F(BarcodeExportTest, AFailedWriteSaysSo)
{
    ExportBarcodesScreen *page = open({QStringLiteral("B-000001")});
    ASSERT_TRUE(page);
    // The folder doesn't exist, so the file can't be opened for writing. The failure must reach
    // the user as a toast and not leave the task as an exception.
    host().setSavePath(QDir(host().documentsPath()).filePath(QStringLiteral("no/such/folder/export.pdf")));
    ASSERT_NO_THROW(waitForTask(page->exportBarcodesToPdf()));
    EXPECT_TRUE(ScreenFlowFixture::toast().contains(QStringLiteral("Couldn't save the PDF")));
}

TEST_F(BarcodeExportTest, OtherArgumentsBuildNoPage)
{
    tk::ProviderContainer container;
    // A bare list of codes is the wrong argument type and gives no page, while the right type is
    // accepted even when its list is empty.
    EXPECT_EQ(AppRoutes::buildPage(container.ref(), routes::kBarcodeExport, QStringList{"B-1"}), nullptr);
    EXPECT_NE(AppRoutes::buildPage(container.ref(), routes::kBarcodeExport, ExportBarcodesArgs{}), nullptr);
}

TEST_F(BarcodeExportTest, Pictures)
{
    const QStringList codes = {"B-000001", "B-000002", "B-000002", "MAT-7", "ROLL-1370-GLOSS", "B-000042", "abc"};
    for (const bool dark : {false, true}) {
        // Set before the page is built, so the page comes up in this look, and undone at the end
        // of each round.
        const PlatformLookScope look(dark);
        open(codes);
        EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("stock_pages/barcode_export_%1").arg(dark ? "dark" : "light")).isEmpty());
        // Clears the pages of this round, so the next open() starts from the first page again.
        fixture.navigator->popUntilFirst();
    }
    open(codes, {1280, 720});
    EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("stock_pages/barcode_export_wide")).isEmpty());
}

} // namespace
} // namespace oz::test
