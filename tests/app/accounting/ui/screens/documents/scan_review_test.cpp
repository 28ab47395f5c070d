/*
 * Checks what a user sees after a bill is scanned: the review panel with its headline, sorted
 * checks and supplier button, the pages of the scanned PDF, and the zoom of one page. Widgets are
 * built directly from hand-made scans, without books or a navigator. PDF pages are drawn in the
 * background, so those tests wait for pages or for a failure before they look.
 */
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/screens/documents/pdf_pages.h"
#include "accounting/src/ui/screens/documents/scan_review_panel.h"
#include "accounting/src/ui/screens/documents/scanned_document_panel.h"
#include "accounting/src/ui/screens/documents/scanned_page.h"
#include "tests/app/accounting/ui/screens/documents/scanned_pdf.h"
#include "tests/support/wait_for.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace oz::accounting {
namespace {

// Collects the texts in the order of the panel's child widgets, so the tests can compare the order
// of the checks; a panel without checks gives an empty list.
QStringList checkMessages(const ScanReviewPanel &panel)
{
    QStringList messages;
    for (const QLabel *label : panel.findChildren<QLabel *>(QStringLiteral("scanCheckMessage")))
        messages << label->text();
    return messages;
}

TEST(ScanReviewPanel, TheHeadlineFollowsTheConfidence)
{
    EXPECT_EQ(scanHeadline(ScanConfidence::high),
              (ScanHeadline{"Read with high confidence. Check it against the invoice and save.", AcTone::positive}));
    EXPECT_EQ(scanHeadline(ScanConfidence::medium),
              (ScanHeadline{"Read, but some details need a look before you save.", AcTone::warning}));
    EXPECT_EQ(scanHeadline(ScanConfidence::low),
              (ScanHeadline{"Parts of this invoice need checking before you save.", AcTone::negative}));
}

TEST(ScanReviewPanel, ChecksComeErrorsFirstThenWarningsThenNotesEachInTheOrderRead)
{
    // The levels are mixed on purpose. Sorting has to keep the order within a level, so the date
    // error stays ahead of the total error, and both entries for "total" remain.
    BillScan scan{.checks = {{"line:0", ScanCheckLevel::info, "Account guessed"},
                             {"total", ScanCheckLevel::warning, "Rounding differs"},
                             {"date", ScanCheckLevel::error, "<b>Date</b> unreadable"},
                             {"line:1", ScanCheckLevel::warning, "Tax code guessed"},
                             {"total", ScanCheckLevel::error, "Totals don't add up"}},
                  .confidence = ScanConfidence::low,
                  .attempts = 2};
    const ScanReviewPanel panel(scan);
    EXPECT_EQ(checkMessages(panel), (QStringList{"<b>Date</b> unreadable", "Totals don't add up", "Rounding differs",
                                                 "Tax code guessed", "Account guessed"}));
    // Texts read from a bill may contain markup; plain text makes the tags in the date message
    // show as typed rather than turn bold.
    for (const QLabel *label : panel.findChildren<QLabel *>())
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->text().toStdString();
    const QLabel *twice = panel.findChild<QLabel *>(QStringLiteral("scanReadTwice"));
    ASSERT_NE(twice, nullptr);
    EXPECT_EQ(twice->toolTip(), "The first reading didn't add up, so the invoice was read a second time.");
    EXPECT_EQ(panel.findChild<RoleButton *>(QStringLiteral("scanAddSupplier")), nullptr);
}

TEST(ScanReviewPanel, AMediumReadingOnceWithoutChecksShowsOnlyItsHeadlineAndTheSupplierButtonWhenGiven)
{
    // Both panels share this scan, so the supplier button depends on the callback and not on the
    // name alone.
    BillScan scan{.supplier = {.name = "Roll Supplies"}, .confidence = ScanConfidence::medium, .attempts = 1};
    const ScanReviewPanel bare(scan);
    EXPECT_EQ(bare.tone(), AcTone::warning);
    EXPECT_TRUE(checkMessages(bare).isEmpty());
    EXPECT_EQ(bare.findChild<QLabel *>(QStringLiteral("scanReadTwice")), nullptr);

    int added = 0;
    const ScanReviewPanel offering(scan, [&added] { ++added; });
    RoleButton *add = offering.findChild<RoleButton *>(QStringLiteral("scanAddSupplier"));
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(add->text(), "Add Roll Supplies as a supplier");
    add->click();
    EXPECT_EQ(added, 1);
}

// Pages arrive over time, so the count is polled for up to ten seconds.
TEST(ScannedPages, APdfShowsItsPagesAsTheyAreDrawnAndADamagedOneSaysSo)
{
    PdfPages four({.name = "bill.pdf", .mimeType = "application/pdf", .data = documents_test::numberedPdf(4)});
    ASSERT_TRUE(oz::test::waitUntil([&four] { return four.pages().size() == 4; }, 10000));
    EXPECT_FALSE(four.hasFailed());
    for (const ScannedPage *page : four.pages())
        EXPECT_GT(page->image().height(), page->image().width()) << "an upright A6 page";

    // The bytes begin with a PDF header, so the failure has to come from reading what follows. The
    // widget then shows a message and no pages.
    PdfPages damaged({.name = "bad.pdf", .mimeType = "application/pdf", .data = "%PDF-1.4 this is no PDF"});
    ASSERT_TRUE(oz::test::waitUntil([&damaged] { return damaged.hasFailed(); }, 10000));
    const QLabel *message = damaged.findChild<QLabel *>(QStringLiteral("pdfPreviewFailure"));
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->text(), "This PDF can't be previewed here.");
    EXPECT_TRUE(damaged.pages().isEmpty());
}

// Forty pages leave work pending when the first one appears, so the panel is deleted in the middle
// of drawing. The loop must still reach idle afterwards.
TEST(ScannedPages, APanelThatGoesWhileDrawingDropsTheRest)
{
    auto *panel = new ScannedDocumentPanel({{.name = "bill.pdf", .mimeType = "application/pdf", .data = documents_test::numberedPdf(40)}});
    ASSERT_TRUE(oz::test::waitUntil([panel] { return !panel->findChildren<ScannedPage *>().isEmpty(); }, 10000));
    EXPECT_LT(panel->findChildren<ScannedPage *>().size(), 40) << "pages come one by one";
    delete panel;
    // The pages still in flight arrive at nobody.
    EXPECT_TRUE(oz::test::runUntilIdle());
}

TEST(ScannedPages, APageZoomsAboutThePointerUpToFiveTimes)
{
    QImage image(200, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    ScannedPage page(image);
    // At this width the image keeps its own height of 300, with 13 more pixels around it, as the
    // last check adds up.
    page.resize(206, page.heightForWidth(206));
    page.zoomAbout(3, QPointF(103, 150));
    EXPECT_EQ(page.zoom(), 3);
    // Requests beyond the range are held to its ends: 40 stops at the maximum and 0.1 at 1, the
    // whole page.
    page.zoomAbout(40, QPointF(0, 0));
    EXPECT_EQ(page.zoom(), kScannedPageMaxZoom);
    page.zoomAbout(0.1, QPointF(0, 0));
    EXPECT_EQ(page.zoom(), 1);
    EXPECT_EQ(page.heightForWidth(206), 300 + 10 + 3);
}

} // namespace
} // namespace oz::accounting
