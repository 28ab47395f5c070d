/*
 * Drives the document service against canned server replies and checks both directions: the JSON a
 * call sends and the value or failure that comes back. A test first registers a reply with
 * `answer`, then runs the call through `waitForTask` when it wants the value, or through
 * `outcomeOf` when it wants a text that is "ok" or the failure. `sentBody` and `sentValue` then
 * show what was sent, so they have to follow the call. The replies are raw JSON text, which lets a
 * test hand over rows that are incomplete or of the wrong type.
 */
#include "accounting/src/services/document_service.h"
#include "tests/app/accounting/services/books_service_fixture.h"

namespace oz::accounting::test {
namespace {

// Sets three fields and leaves the rest at their defaults, so the expected body in the first test
// also pins what an untouched line sends.
const DocumentLineInput kBareLine{.description = "Vinyl banner", .quantity = 2, .unitPriceMinor = 5000};

// Has no id, due date or project, which is what makes it a new draft. It is const and shared by
// several tests, so a test that needs other values changes a copy.
const DocumentInput kNewInvoice{
    .kind = DocumentKind::invoice,
    .contactId = "c1",
    .issueDate = QDate(2025, 3, 7),
    .reference = "PO-17",
    .notes = "",
    .terms = "Net 30",
    .lines = {kBareLine},
};

class DocumentServiceTest : public BooksServiceTest
{
};

// Compares the body as text, so key order and number format count too. Dates travel as year *
// 10000 + month * 100 + day: 7 March 2025 becomes 20250307. Quantities are reals (2 becomes 2.0),
// while minor-unit prices stay integers.
TEST_F(DocumentServiceTest, SaveDraftSendsEveryKeyOfTheDocumentInItsOrder)
{
    // The inner quotes belong to the reply: it has to be a JSON string, which the service unwraps
    // to d9.
    answer("documents.saveDraft", R"("d9")");

    EXPECT_EQ(waitForTask(books.documents().saveDraft(kNewInvoice)), "d9");
    // An unset account goes out as an empty string, whereas the other unset ids of the line go out
    // as null.
    EXPECT_EQ(sentBody("documents.saveDraft"),
              R"({"document":{"id":null,"kind":"invoice","contactId":"c1","issueDate":20250307,"dueDate":null,)"
              R"("reference":"PO-17","taxInclusive":false,"notes":"","terms":"Net 30","projectId":null,)"
              R"("paymentAccountId":null,"lines":[{"productId":null,"description":"Vinyl banner","quantity":2.0,)"
              R"("unitPriceMinor":5000,"discountPercent":0.0,"accountId":"","taxCodeId":null,"projectId":null,)"
              R"("warehouseId":null}]}})");
}

// The counterpart of the bare draft: the fields that went out as null or as a default there carry
// a value here, so a key wired to the wrong field shows up.
TEST_F(DocumentServiceTest, ADraftSavedAgainSendsItsIdDueDateAndLineReferences)
{
    DocumentInput draft = kNewInvoice;
    draft.id = "d1";
    draft.dueDate = QDate(2025, 4, 6);
    draft.taxInclusive = true;
    draft.projectId = "p1";
    draft.lines = {{.productId = "pr1", .description = "Sign", .quantity = 1.5, .unitPriceMinor = 1999,
                    .discountPercent = 10, .accountId = "a400", .taxCodeId = "t5", .projectId = "p1",
                    .warehouseId = "w1"}};
    answer("documents.saveAndPost", kDocumentRow);

    const TradeDocument posted = waitForTask(books.documents().saveAndPost(draft));

    EXPECT_EQ(posted.number, "INV-0001");
    EXPECT_EQ(posted.status, DocumentStatus::awaitingPayment);
    // Reads the document out of the body as parsed JSON, so the checks by key below do not depend
    // on order. The line is dumped back to text because its key order does matter.
    const tk::Json sent = sentValue("documents.saveAndPost", "document");
    EXPECT_EQ(sent["id"], "d1");
    EXPECT_EQ(sent["dueDate"], 20250406);
    EXPECT_EQ(sent["taxInclusive"], true);
    EXPECT_EQ(sent["lines"][0].dump(),
              R"({"productId":"pr1","description":"Sign","quantity":1.5,"unitPriceMinor":1999,"discountPercent":10.0,)"
              R"("accountId":"a400","taxCodeId":"t5","projectId":"p1","warehouseId":"w1"})");
}

// Each case returns valid JSON of a type or content the method cannot use. Such a reply must end
// in the unreadable failure and not in a default value.
TEST_F(DocumentServiceTest, ResultsOfTheWrongShapeFailTheOperation)
{
    struct Case {
        const char *name;
        const char *operation;
        QByteArray result;
        // The methods return tasks of different result types. Turning each outcome into a text
        // inside the lambda lets them share one table.
        std::function<QString(DocumentService &)> run;
    };
    const std::vector<Case> cases = {
        {"saveDraft given a number", "documents.saveDraft", "42",
         [](DocumentService &documents) { return outcomeOf(documents.saveDraft(kNewInvoice)); }},
        {"saveDraft given null", "documents.saveDraft", "null",
         [](DocumentService &documents) { return outcomeOf(documents.saveDraft(kNewInvoice)); }},
        {"duplicate given an object", "documents.duplicate", R"({"id":"d2"})",
         [](DocumentService &documents) { return outcomeOf(documents.duplicate("d1")); }},
        {"post given a text", "documents.post", R"("d1")",
         [](DocumentService &documents) { return outcomeOf(documents.post("d1")); }},
        {"saveAndPost given a row without its status", "documents.saveAndPost", R"({"id":"d1","kind":"invoice"})",
         [](DocumentService &documents) { return outcomeOf(documents.saveAndPost(kNewInvoice)); }},
        {"list given an object", "documents.list", "{}",
         [](DocumentService &documents) { return outcomeOf(documents.list(true)); }},
        {"load given a list", "documents.load", "[]",
         [](DocumentService &documents) { return outcomeOf(documents.load("d1")); }},
    };
    // The reply is set again before each run because operations repeat in the table: saveDraft is
    // first given 42 and then null, and the later answer has to take the place of the earlier one.
    for (const Case &c : cases) {
        answer(c.operation, c.result);
        EXPECT_EQ(c.run(books.documents()), kUnreadable) << c.name;
    }
}

TEST_F(DocumentServiceTest, TheOperationsByIdSendTheirParameters)
{
    // An empty list is a real result for the list operation. The void and delete calls still
    // report "ok" with it, so their result content is not judged, unlike that of post in the table
    // above.
    for (const char *operation : {"documents.voidDocument", "documents.deleteDraft", "documents.list"})
        answer(operation, "[]");
    answer("documents.duplicate", R"("d2")");

    EXPECT_EQ(outcomeOf(books.documents().voidDocument("d1")), "ok");
    EXPECT_EQ(outcomeOf(books.documents().deleteDraft("d1")), "ok");
    EXPECT_EQ(waitForTask(books.documents().duplicate("d1")), "d2");
    EXPECT_TRUE(waitForTask(books.documents().list(false)).empty());

    EXPECT_EQ(sentBody("documents.voidDocument"), R"({"id":"d1"})");
    EXPECT_EQ(sentBody("documents.deleteDraft"), R"({"id":"d1"})");
    EXPECT_EQ(sentBody("documents.duplicate"), R"({"id":"d1"})");
    EXPECT_EQ(sentBody("documents.list"), R"({"sales":false})");
}

// A refusal with status 400 surfaces the server's own message, so the caller can tell it apart
// from a reply that could not be decoded.
TEST_F(DocumentServiceTest, TheServersRefusalReachesTheCaller)
{
    answerBody("documents.post", R"({"message":"The period is locked."})", 400);

    EXPECT_EQ(outcomeOf(books.documents().post("d1")), "The period is locked.");
}

// Builds a load reply around one fixed line. The two arguments work differently: `contact` is a
// whole fragment with its own leading comma and key, so an empty one leaves the key out, while
// `allocations` is just the value after a key that is always written. With {} and "[]" the text
// ends in "lines":[...],"allocations":[]}.
QByteArray bundle(const QByteArray &contact, const QByteArray &allocations)
{
    return QByteArray(R"({"document":)") + kDocumentRow +
           R"(,"lines":[{"id":"dl1","documentId":"d1","description":"Sign","quantity":1,"unitPriceMinor":10000,)"
           R"("discountPercent":0,"accountId":"a400","netMinor":10000,"taxMinor":500,"lineOrder":0}])" +
           contact + R"(,"allocations":)" + allocations + "}";
}

// The amount is written as 1500.0 on purpose: a whole number sent as a real must still decode to
// the integer 1500.
const QByteArray kAllocation =
    R"({"id":"al1","date":20250310,"amountMinor":1500.0,"label":"Payment PAY-0003","isCredit":false,"paymentId":"pay3"})";

TEST_F(DocumentServiceTest, LoadDecodesTheBundleWithOrWithoutContactAndAllocations)
{
    const QByteArray contact =
        R"(,"contact":{"id":"c1","kind":"customer","name":"Harbour Cafe","paymentTermsDays":30,"isActive":true,"createdAt":20250101})";
    answer("documents.load", bundle(contact, "[" + kAllocation + "]"));

    const DocumentBundle full = waitForTask(books.documents().load("d1"));

    EXPECT_EQ(sentBody("documents.load"), R"({"id":"d1"})");
    EXPECT_EQ(full.document.id, "d1");
    ASSERT_EQ(full.lines.size(), 1u);
    EXPECT_EQ(full.lines[0].id, "dl1");
    ASSERT_TRUE(full.contact);
    EXPECT_EQ(full.contact->name, "Harbour Cafe");
    // Compares whole structs, so the field this row does not mention, `otherDocumentId`, must also
    // be left at its default.
    EXPECT_EQ(full.allocations, (std::vector<AllocationView>{{.id = "al1", .date = QDate(2025, 3, 10), .amountMinor = 1500,
                                                               .label = "Payment PAY-0003", .isCredit = false,
                                                               .paymentId = "pay3"}}));

    // A contact key that is absent and one that is null mean the same: the bundle loads with no
    // contact.
    for (const QByteArray &noContact : {QByteArray(), QByteArray(R"(,"contact":null)")}) {
        answer("documents.load", bundle(noContact, "[]"));
        const DocumentBundle bare = waitForTask(books.documents().load("d1"));
        EXPECT_FALSE(bare.contact) << noContact.toStdString();
        EXPECT_TRUE(bare.allocations.empty());
    }
}

// A credit allocation points to another document where a payment allocation has a payment id. The
// date comes as ISO text here, and its time part is dropped: 2025-03-11T00:00:00 reads as 11
// March, just as a day number would.
TEST_F(DocumentServiceTest, ACreditAllocationNamesTheOtherDocumentAndADateMayBeText)
{
    answer("documents.load",
           bundle({}, R"([{"id":"ca1","date":"2025-03-11T00:00:00","amountMinor":700,"label":"Credit note CN-0001",)"
                      R"("isCredit":true,"paymentId":null,"otherDocumentId":"d7"}])"));

    const DocumentBundle loaded = waitForTask(books.documents().load("d1"));

    ASSERT_EQ(loaded.allocations.size(), 1u);
    EXPECT_TRUE(loaded.allocations[0].isCredit);
    EXPECT_EQ(loaded.allocations[0].date, QDate(2025, 3, 11));
    EXPECT_EQ(loaded.allocations[0].paymentId, std::nullopt);
    EXPECT_EQ(loaded.allocations[0].otherDocumentId, "d7");
}

// A bad allocation is not skipped, since a shorter list would look like a complete one. The case
// with a good row before a bad one checks that nothing decoded earlier is handed out.
TEST_F(DocumentServiceTest, OneBadAllocationFailsTheWholeLoad)
{
    struct Case {
        const char *name;
        QByteArray allocations;
    };
    const std::vector<Case> cases = {
        {"without a label", R"([{"id":"al1","date":20250310,"amountMinor":1500,"isCredit":false}])"},
        {"without an id", R"([{"date":20250310,"amountMinor":1500,"label":"x","isCredit":false}])"},
        {"isCredit as text", R"([{"id":"al1","date":20250310,"amountMinor":1500,"label":"x","isCredit":"no"}])"},
        {"otherDocumentId as a number",
         R"([{"id":"al1","date":20250310,"amountMinor":1500,"label":"x","isCredit":true,"otherDocumentId":7}])"},
        {"amount as text", R"([{"id":"al1","date":20250310,"amountMinor":"1500","label":"x","isCredit":false}])"},
        {"a good one before a bad one", "[" + kAllocation + R"(,{"id":"al2"}])"},
        {"allocations not a list", "{}"},
    };
    for (const Case &c : cases) {
        // Leaving out the contact is accepted by the load test above, so the failure here comes
        // from the allocations.
        answer("documents.load", bundle({}, c.allocations));
        EXPECT_EQ(outcomeOf(books.documents().load("d1")), kUnreadable) << c.name;
    }
    // Put together by hand because `bundle` always writes the allocations key. Unlike the contact,
    // that key may not be left out.
    answer("documents.load", QByteArray(R"({"document":)") + kDocumentRow + R"(,"lines":[]})");
    EXPECT_EQ(outcomeOf(books.documents().load("d1")), kUnreadable) << "allocations missing";
}

} // namespace
} // namespace oz::accounting::test
