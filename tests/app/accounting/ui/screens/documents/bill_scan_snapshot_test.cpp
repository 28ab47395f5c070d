/*
 * Pictures the bill scanning screens: the reading dialog, the sent dialog, the review panel with
 * its scanned pages and the phone's source sheet, all but the last in both a light and a dark
 * look. Each test opens widgets against the local test server, waits until the wanted state is on
 * screen and then calls picture(). A test sets scanReply before it starts a reading. A body given
 * to inBothLooks must leave exactly one page pushed, because the helper pops one after each look.
 */
#include "accounting/src/ui/kit/ac_banner.h"
#include "accounting/src/ui/screens/documents/bill_scan_flow.h"
#include "accounting/src/ui/screens/documents/scan_progress_dialog.h"
#include "accounting/src/ui/screens/documents/sent_dialog.h"
#include "accounting/src/ui/screens/documents/scanned_page.h"
#include "tests/app/accounting/ui/screens/documents/bill_scan_fixture.h"
#include "tests/app/accounting/ui/screens/documents/document_editor_fixture.h"
#include "tests/app/accounting/ui/screens/documents/scanned_pdf.h"
#include "tests/app/components/phone_kit/options_sheet_probe.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <toolkit/async/fake_clock.h>

namespace oz::accounting {
namespace {

using oz::test::ScriptedReply;

// A photographed page: a white sheet with a few printed rows.
QByteArray photographedPage()
{
    QImage image(600, 820, QImage::Format_RGB32);
    image.fill(QColor(0xF4F1EA));
    QPainter painter(&image);
    painter.setPen(QColor(0x333333));
    painter.setFont(QFont(QString(), 22, QFont::Bold));
    painter.drawText(QRect(40, 40, 520, 40), Qt::AlignLeft, QStringLiteral("Roll Supplies LLC"));
    painter.setFont(QFont(QString(), 14));
    // Six rows step down by 40 from y = 160, so the last starts at 160 + 5 × 40 = 360; each box is
    // 30 high, so none overlap.
    for (int row = 0; row < 6; ++row)
        painter.drawText(QRect(40, 160 + row * 40, 520, 30), Qt::AlignLeft, QStringLiteral("Vinyl roll 1.37 m   2 × 15.00"));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

class BillScanSnapshotTest : public documents_test::DocumentEditorFixture
{
protected:
    void SetUp() override
    {
        DocumentEditorFixture::SetUp();
        // The handler returns scanReply as it stands when a request arrives, so changing the field
        // affects the next scan without routing again.
        books.server.route("POST", "/accounting/scan-bill", [this](const oz::test::RecordedRequest &) { return scanReply; });
    }

    template <typename Shoot>
    void inBothLooks(Shoot shoot)
    {
        // The look is set before the body builds its widgets and ends only after its page has been
        // popped and the queue has settled.
        for (const bool dark : {false, true}) {
            oz::test::PlatformLookScope look(dark);
            shoot(QString(dark ? "dark" : "light"));
            navigator.pop();
            settle();
        }
    }

    void picture(const QString &name)
    {
        settle();
        // An empty result fails the test, but as an EXPECT it still lets the remaining pictures be
        // taken.
        EXPECT_FALSE(oz::test::snapshot(&navigator, "accounting/bill_scan_" + name).isEmpty());
    }

    [[nodiscard]] QWidget *openPage(int width = 1280)
    {
        auto *page = new QWidget;
        show(page, width);
        return page;
    }

    [[nodiscard]] static std::vector<ScanUpload> pages()
    {
        // Two files make three pages: two from the PDF and one from the photo. The waits for three
        // ScannedPage widgets rest on this.
        return {{.name = "SUP-4471.pdf", .mimeType = "application/pdf", .data = documents_test::numberedPdf(2)},
                {.name = "delivery note.png", .mimeType = "image/png", .data = photographedPage()}};
    }

    ScriptedReply scanReply = ScriptedReply::silent();
};

TEST_F(BillScanSnapshotTest, TheReadingDialogReadingDoubleCheckingAndFailed)
{
    inBothLooks([this](const QString &look) {
        // Time moves only through advance() while the reply stays silent: the first picture is
        // taken at 12 s, the second at 12 + 40 = 52 s.
        tk::FakeClock clock(QDateTime(QDate(2026, 3, 3), QTime(9, 0)));
        scanReply = ScriptedReply::silent();
        QWidget *page = openPage();
        (void)readScanPages(page, pages());
        clock.advance(std::chrono::seconds(12));
        picture("reading_" + look);
        clock.advance(std::chrono::seconds(40));
        picture("double_checking_" + look);
        // The first dialog is closed before the second reading starts, so that the lookups below
        // meet the new dialog's widgets.
        closeAcDialog(navigator.overlay()->findChild<ModalShell *>());
        settle();
        scanReply = ScriptedReply::json(400, R"({"message":"This file doesn't look like an invoice. Try a clearer photo."})");
        (void)readScanPages(page, pages());
        // Finding the banner is not enough, since it may exist while still hidden.
        EXPECT_TRUE(oz::test::waitUntil([this] {
            const AcBanner *banner = navigator.overlay()->findChild<AcBanner *>(QStringLiteral("scanFailure"));
            return banner && !banner->isHidden();
        }, 5000));
        picture("failed_" + look);
        closeAcDialog(navigator.overlay()->findChild<ModalShell *>());
    });
}

TEST_F(BillScanSnapshotTest, TheSentDialogForNoComputerAndForTwo)
{
    // Each count opens and pops its own page. The extra openPage() at the end gives inBothLooks a
    // page to pop.
    inBothLooks([this](const QString &look) {
        for (const qint64 delivered : {0, 2}) {
            QWidget *page = openPage();
            (void)showSentDialog(page, delivered);
            picture(QStringLiteral("sent_%1_").arg(delivered) + look);
            closeAcDialog(navigator.overlay()->findChild<ModalShell *>());
            navigator.pop();
            settle();
        }
        (void)openPage();
    });
}

TEST_F(BillScanSnapshotTest, TheReviewPanelWithItsPagesBehindViewInvoiceAndBeside)
{
    BillScan scan;
    scan.issueDate = QDate(2026, 3, 3);
    scan.reference = "SUP-4471";
    // Amounts are in minor units: the one line gives 2 × 6'000 = 12'000, or 120.00, against a
    // total of 127.00, which is the mismatch the "total" check words.
    scan.totalMinor = 12'700;
    scan.lines.push_back({.description = "Banner stand", .quantity = 2, .unitPriceMinor = 6'000, .accountId = "purchases",
                          .taxCodeId = QString("vat5")});
    scan.supplier.name = "Roll Supplies";
    scan.checks = {{"line:0", ScanCheckLevel::warning, "Quantity unclear: 2 or 3 stands."},
                   {"total", ScanCheckLevel::error, "The lines come to 120.00, the invoice says 127.00."},
                   {"date", ScanCheckLevel::info, "The due date was not printed."}};
    scan.confidence = ScanConfidence::medium;
    scan.attempts = 2;
    scan.pages = pages();
    inBothLooks([this, &scan](const QString &look) {
        DocumentEditorScreen *editor = open({.kind = DocumentKind::bill, .scan = scan}, 1280);
        settle();
        picture("review_" + look);
        ASSERT_NE(editor->viewInvoiceButton(), nullptr);
        editor->viewInvoiceButton()->click();
        EXPECT_TRUE(oz::test::waitUntil([this] { return navigator.overlay()->findChildren<ScannedPage *>().size() == 3; }, 10000));
        picture("pages_" + look);
        closeAcDialog(navigator.overlay()->findChild<ModalShell *>());
        // The narrow editor goes before the wide one opens, since inBothLooks removes only one
        // page.
        navigator.pop();
        settle();
        // At 1500 the pages stand beside the editor and the button is hidden; at 1280 the same
        // pages are reached through the button.
        editor = open({.kind = DocumentKind::bill, .scan = scan}, 1500);
        EXPECT_TRUE(oz::test::waitUntil([editor] { return editor->findChildren<ScannedPage *>().size() == 3; }, 10000));
        EXPECT_TRUE(editor->scannedPagesBeside()->isVisible());
        EXPECT_FALSE(editor->viewInvoiceButton()->isVisible());
        picture("beside_1500_" + look);
    });
}

TEST_F(BillScanSnapshotTest, ThePhoneSourceSheet)
{
    QWidget *page = openPage(390);
    auto picking = pickPagesOnPhone(page);
    // The options must be there before waiting for the animations makes sense, and the sheet must
    // be at rest before it is pictured.
    ASSERT_TRUE(oz::test::waitUntil([this] { return !oz::test::optionLabels(navigator).isEmpty(); }, 5000));
    EXPECT_TRUE(oz::test::waitForAnimationsToEnd(navigator));
    picture("phone_sources_390");
    oz::test::cancelOptions(navigator);
}

} // namespace
} // namespace oz::accounting
