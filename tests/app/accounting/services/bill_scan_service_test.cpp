/*
 * Checks how bill scans go to the server and come back as values. The fixture answers the scan
 * route with whatever text scanReply holds when a request arrives, so a test sets scanReply first,
 * awaits scan or scanAndSend, then compares the decoded result and the recorded body. fromRelay is
 * handed parsed JSON directly and needs no server. kReading is the shared reading, used whole or
 * with one piece altered, so a change to it reaches the expected values and the replacement texts
 * below.
 */
#include "accounting/src/services/bill_scan_service.h"

#include "tests/app/accounting/services/books_service_fixture.h"

namespace oz::accounting::test {
namespace {

// A reading with two lines, checks about the second line and the document, and no printed total.
const char *const kReading =
    R"({"documentType":"bill","currency":"AED",)"
    R"("draft":{"contactId":"c7","issueDate":"2025-03-05","dueDate":null,"reference":"B-991","taxInclusive":false,)"
    R"("lines":[{"productId":null,"description":"Vinyl","quantity":2,"unitPriceMinor":1500.7,"discountPercent":0,)"
    R"("accountId":"a-stock","taxCodeId":"t-sr"},)"
    R"({"description":"Delivery","quantity":1,"unitPriceMinor":500,"discountPercent":10,"accountId":"a-freight"}]},)"
    R"("supplier":{"name":"Roll Supplies","taxNumber":null,"email":"ap@rolls.example"},)"
    R"("printed":{"totalMinor":null,"subtotalMinor":3500,"taxMinor":null},)"
    R"("checks":[{"field":"line:1","level":"warning","message":"Discount not on the bill"},)"
    R"({"field":"total","level":"error","message":"<b>Totals</b> do not add up"},)"
    R"({"field":"line:1","level":"info","message":"Freight account guessed"}],)"
    R"("confidence":"medium","attempts":2})";

// The scan route lies outside /accounting/rpc/, so the base's answer() cannot script it and this
// fixture adds a route of its own.
class BillScanServiceTest : public BooksServiceTest
{
protected:
    BillScanServiceTest()
    {
        // The lambda reads scanReply at each request, not at registration, so a loop can change
        // the reply between calls without routing again.
        server.route("POST", "/accounting/scan-bill",
                     [this](const RecordedRequest &) { return ScriptedReply::json(200, scanReply); });
    }

    [[nodiscard]] QByteArray sentScanBody() const
    {
        // back() needs a non-empty list; the marker turns a call that sent nothing into a plain
        // mismatch.
        return server.requests().isEmpty() ? QByteArray("<not sent>") : server.requests().back().body;
    }

    QByteArray scanReply;
    // In Base64 the six bytes of %PDF-1 become JVBERi0x without padding, and the two bytes ff d8
    // become /9g= with it.
    const std::vector<ScanUpload> uploads = {{.name = "bill.pdf", .mimeType = "application/pdf", .data = "%PDF-1"},
                                             {.name = "Page 2", .mimeType = "image/jpeg", .data = "\xff\xd8"}};
};

TEST_F(BillScanServiceTest, ScanSendsTypesAndDataOnlyAndReadsTheReading)
{
    scanReply = QByteArray(R"({"result":)") + kReading + "}";

    const BillScan scan = waitForTask(books.billScan().scan(uploads));

    EXPECT_EQ(sentScanBody(), R"({"files":[{"mimeType":"application/pdf","data":"JVBERi0x"},)"
                              R"({"mimeType":"image/jpeg","data":"/9g="}]})");
    ScannedSupplier supplier;
    supplier.name = "Roll Supplies";
    supplier.email = "ap@rolls.example";
    // The price 1500.7 arrives as 1500: the fraction is cut, where rounding would give 1501.
    // Members not named here must equal their defaults, and the supplier's null taxNumber is
    // likewise left unset above.
    const BillScan expected{
        .contactId = "c7",
        .issueDate = QDate(2025, 3, 5),
        .reference = "B-991",
        .lines = {{.description = "Vinyl",
                   .quantity = 2,
                   .unitPriceMinor = 1500,
                   .accountId = "a-stock",
                   .taxCodeId = "t-sr"},
                  {.description = "Delivery",
                   .quantity = 1,
                   .unitPriceMinor = 500,
                   .discountPercent = 10,
                   .accountId = "a-freight"}},
        .supplier = supplier,
        .checks = {{"line:1", ScanCheckLevel::warning, "Discount not on the bill"},
                   {"total", ScanCheckLevel::error, "<b>Totals</b> do not add up"},
                   {"line:1", ScanCheckLevel::info, "Freight account guessed"}},
        .confidence = ScanConfidence::medium,
        .attempts = 2,
        .pages = uploads,
    };
    EXPECT_EQ(scan, expected);
    // Check fields count lines from zero, so line:1 is the Delivery line. The total check stands
    // between the two matches and must be skipped with their order kept.
    EXPECT_TRUE(scan.checksForLine(0).empty());
    EXPECT_EQ(scan.checksForLine(1), (std::vector<ScanCheck>{expected.checks[0], expected.checks[2]}));
}

TEST_F(BillScanServiceTest, ScanAndSendRelaysNamedFilesAndCountsTheComputersReached)
{
    // A null or absent count reads as 0 and is not a wrong shape. Each text carries its own
    // trailing comma, so the empty one still leaves valid JSON.
    for (const auto &[delivered, count] :
         std::vector<std::pair<const char *, qint64>>{{R"("delivered":2,)", 2}, {R"("delivered":null,)", 0}, {"", 0}}) {
        scanReply = QByteArray("{") + delivered + R"("result":)" + kReading + "}";

        const SentScan sent = waitForTask(books.billScan().scanAndSend(uploads));

        EXPECT_EQ(sent.delivered, count) << delivered;
        EXPECT_EQ(sent.scan.pages, uploads);
        EXPECT_EQ(sentScanBody(), R"({"files":[{"name":"bill.pdf","mimeType":"application/pdf","data":"JVBERi0x"},)"
                                  R"({"name":"Page 2","mimeType":"image/jpeg","data":"/9g="}],"relay":true})");
    }
    // A count alone is not enough: without a result the whole call fails.
    scanReply = R"({"delivered":1})";
    EXPECT_EQ(outcomeOf(books.billScan().scanAndSend(uploads)), kUnreadable);
}

TEST_F(BillScanServiceTest, ARelayedPayloadRebuildsItsPages)
{
    struct Case {
        const char *name;
        QByteArray files;
        std::optional<std::vector<ScanUpload>> pages; // none: the payload fails
    };
    // Absent and null files both give no pages, and a missing name becomes "Page". Bad data or a
    // missing type fails the whole payload; the page is not just dropped.
    const std::vector<Case> cases = {
        {"no files", "", std::vector<ScanUpload>{}},
        {"null files", R"("files":null,)", std::vector<ScanUpload>{}},
        {"a file without a name",
         R"("files":[{"mimeType":"image/png","data":"iVBO"},{"name":"p2.jpg","mimeType":"image/jpeg","data":"/9g="}],)",
         std::vector<ScanUpload>{{"Page", "image/png", QByteArray::fromBase64("iVBO")},
                                 {"p2.jpg", "image/jpeg", "\xff\xd8"}}},
        {"bad Base64", R"("files":[{"mimeType":"image/png","data":"%%%"}],)", std::nullopt},
        {"a file without its type", R"("files":[{"name":"p","data":"iVBO"}],)", std::nullopt},
        {"files that are a map", R"("files":{},)", std::nullopt},
    };
    for (const Case &c : cases) {
        const tk::Json payload = tk::Json::parse("{" + c.files.toStdString() + R"("result":)" + kReading + "}");
        try {
            const BillScan scan = BillScanService::fromRelay(payload);
            // Getting here means nothing was thrown, so a case that should fail stops at this
            // assertion, which also guards the dereference of c.pages below. The catch branch
            // checks the reverse.
            ASSERT_TRUE(c.pages) << c.name;
            EXPECT_EQ(scan.pages, *c.pages) << c.name;
            EXPECT_EQ(scan.reference, "B-991") << c.name;
        } catch (const DecodeError &) {
            EXPECT_FALSE(c.pages) << c.name;
        }
    }
    EXPECT_THROW((void)BillScanService::fromRelay(tk::Json::object()), DecodeError);
}

TEST_F(BillScanServiceTest, AReadingOfAnotherShapeFails)
{
    struct Case {
        const char *name;
        const char *from;
        const char *to;
    };
    // Each case breaks one thing in a reading that is otherwise accepted. The currency and the
    // printed map are checked too, though the expected value of the first test names neither.
    const std::vector<Case> cases = {
        {"an unknown check level", R"("level":"warning")", R"("level":"notice")"},
        {"an unknown confidence", R"("confidence":"medium")", R"("confidence":"unsure")"},
        {"no document type", R"("documentType":"bill",)", ""},
        {"a currency that is a number", R"("currency":"AED")", R"("currency":784)"},
        {"a printed subtotal that is text", R"("subtotalMinor":3500)", R"("subtotalMinor":"3500")"},
        {"no printed map", R"("printed":{"totalMinor":null,"subtotalMinor":3500,"taxMinor":null},)", ""},
        {"no issue date", R"("issueDate":"2025-03-05",)", ""},
        {"a line without its account", R"(,"accountId":"a-freight")", ""},
    };
    for (const Case &c : cases) {
        scanReply = QByteArray(R"({"result":)") + QByteArray(kReading).replace(c.from, c.to) + "}";
        // A search text that no longer occurs in kReading would leave the reading whole, and the
        // case would test nothing; this catches it.
        ASSERT_NE(scanReply, QByteArray(R"({"result":)") + kReading + "}") << c.name;
        EXPECT_EQ(outcomeOf(books.billScan().scan(uploads)), kUnreadable) << c.name;
    }
}

} // namespace
} // namespace oz::accounting::test
