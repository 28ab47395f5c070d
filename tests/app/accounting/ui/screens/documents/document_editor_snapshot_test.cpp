/*
 * Captures the document editor as images: new documents, a stored draft and a scanned bill in the
 * light and the dark look, and a new invoice at phone width. The draft has its server answer
 * scripted before the editor opens, while the scan arrives through the arguments and new documents
 * are typed into. The page is settled before each capture. A capture is only checked for not being
 * empty; its picture is not compared here.
 */
#include "accounting/src/ui/kit/ac_page_layout.h"
#include "tests/app/accounting/ui/screens/documents/document_editor_fixture.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/support/snapshot.h"

#include <QScrollArea>

namespace oz::accounting {
namespace {

class DocumentEditorSnapshotTest : public documents_test::DocumentEditorFixture
{
protected:
    // The look is set before the page is built, and the page is popped before the look ends, so no
    // page lives through two looks. One call gives two images, such as editor_invoice_light and
    // editor_invoice_dark.
    void shoot(DocumentEditorArgs args, const QString &name, int width = 1280)
    {
        for (const bool dark : {false, true}) {
            oz::test::PlatformLookScope look(dark);
            DocumentEditorScreen *editor = open(args, width);
            // A draft and a scan bring their own lines, which typing here would overwrite.
            if (!args.documentId && !args.scan) {
                DocumentLineRow *line = editor->lines()[0];
                retype(line->descriptionInput(), "Printed vinyl banner 3 × 1 m");
                retype(line->quantityInput(), "4");
                retype(line->unitPriceInput(), "1200.00");
            }
            editor->render();
            settle();
            EXPECT_FALSE(oz::test::snapshot(&navigator, "accounting/editor_" + name + (dark ? "_dark" : "_light")).isEmpty());
            navigator.pop();
            settle();
        }
    }
};

TEST_F(DocumentEditorSnapshotTest, ANewInvoiceAnExpenseADraftAndAScannedBill)
{
    shoot({.kind = DocumentKind::invoice, .contactId = QString("c1")}, "invoice");
    shoot({.kind = DocumentKind::expense}, "expense");

    tk::Json bundle;
    TradeDocument draft = documents_test::document("d1", DocumentKind::bill, DocumentStatus::draft);
    draft.reference = "INV-88812";
    bundle["document"] = draft.toJson(wireSerializer());
    bundle["lines"] = tk::Json::parse(
        R"([{"id":"l1","documentId":"d1","productId":"p1","description":"Vinyl roll – 1.37 m gloss","quantity":3,)"
        R"("unitPriceMinor":42000,"discountPercent":5,"accountId":"stock","taxCodeId":"vat5","warehouseId":"w2","netMinor":0,"taxMinor":0,"lineOrder":0},)"
        R"({"id":"l2","documentId":"d1","description":"Delivery","quantity":1,"unitPriceMinor":15000,"discountPercent":0,)"
        R"("accountId":"purchases","taxCodeId":"rc","netMinor":0,"taxMinor":0,"lineOrder":1}])");
    bundle["contact"] = nullptr;
    bundle["allocations"] = tk::Json::array();
    books.answer("documents.load", QByteArray::fromStdString(bundle.dump()));
    shoot({.kind = DocumentKind::bill, .documentId = QString("d1")}, "draft");

    BillScan scan;
    scan.issueDate = QDate(2026, 3, 3);
    scan.reference = "SUP-4471";
    // 2 × 60.00 plus 5% is 126.00, so a printed 127.00 is off by 1.00 and shows the mismatch.
    scan.totalMinor = 12'700;
    scan.lines.push_back({.description = "Banner stand", .quantity = 2, .unitPriceMinor = 6'000, .accountId = "purchases",
                          .taxCodeId = QString("vat5")});
    // The index after "line:" counts from 0, so this flags the only line.
    scan.checks.push_back({.field = "line:0", .message = "Quantity unclear"});
    shoot({.kind = DocumentKind::bill, .scan = scan}, "scan_1440", 1440);
}

TEST_F(DocumentEditorSnapshotTest, TheGridScrollsSidewaysOnAPhone)
{
    DocumentEditorScreen *editor = open({.kind = DocumentKind::invoice}, 390);
    AcWideGrid *wide = editor->lineGrid();
    ASSERT_NE(wide, nullptr);
    // The grid may lie below the visible part of the page, and the capture should hold it.
    editor->findChild<QScrollArea *>("editorScroll")->ensureWidgetVisible(wide);
    settle();
    EXPECT_TRUE(wide->scrolls());
    EXPECT_FALSE(oz::test::snapshot(&navigator, "accounting/editor_phone_390").isEmpty());
}

} // namespace
} // namespace oz::accounting
