/*
 * Checks the payment service from both sides: the exact request body for recording, allocating,
 * crediting and removing, and the decoding of payments held on account. Replies are canned JSON,
 * set with `answer` before the call that uses them. Bodies are compared as text, so the order of
 * the keys is part of what is tested. Recording needs a complete payment row in return, the calls
 * that change allocations succeed on a null result, and the on-account list accepts rows with some
 * fields left out.
 */
#include "accounting/src/services/payment_service.h"
#include "tests/app/accounting/services/books_service_fixture.h"

namespace oz::accounting::test {
namespace {

const char *const kPaymentRow =
    R"({"id":"pay1","number":"PAY-0001","direction":"received","date":20241231,"bankAccountId":"bank-1",)"
    R"("controlAccountId":"ar","amountMinor":50000,"status":"posted","journalEntryId":"e1","createdAt":20241231})";

class PaymentServiceTest : public BooksServiceTest
{
protected:
    // GoogleTest builds a new fixture for each test, so each one starts with a valid reply for
    // recording. A test that needs a different one sets it again, and the later reply is the one
    // used.
    PaymentServiceTest() { answer("payments.record", kPaymentRow); }
};

// The direction has three states: not given sends null, true sends "received" and false sends
// "made". Leaving it out must not turn into "made".
TEST_F(PaymentServiceTest, RecordSendsItsKeysInOrderWithTheDirectionAsGiven)
{
    const std::vector<AllocationInput> allocations = {{.documentId = "d1", .amountMinor = 30000},
                                                      {.documentId = "d2", .amountMinor = 12000}};
    struct Case {
        const char *name;
        std::vector<AllocationInput> allocations;
        // A null pointer means no contact is set in the options, which must show as a null contact
        // in the body.
        const char *contactId;
        qint64 onAccountMinor;
        std::optional<bool> received;
        QByteArray body;
    };
    const Case cases[] = {
        {"direction not given, nothing allocated", {}, nullptr, 50000, std::nullopt,
         R"({"bankAccountId":"bank-1","date":20241231,"allocations":[],"onAccountMinor":50000,"contactId":null,)"
         R"("direction":null,"reference":"Cheque 114","notes":null})"},
        {"received, allocated to two documents", allocations, "c1", 0, true,
         R"({"bankAccountId":"bank-1","date":20241231,"allocations":[{"documentId":"d1","amountMinor":30000},)"
         R"({"documentId":"d2","amountMinor":12000}],"onAccountMinor":0,"contactId":"c1","direction":"received",)"
         R"("reference":"Cheque 114","notes":null})"},
        {"made", {}, "s1", 0, false,
         R"({"bankAccountId":"bank-1","date":20241231,"allocations":[],"onAccountMinor":0,"contactId":"s1",)"
         R"("direction":"made","reference":"Cheque 114","notes":null})"},
    };
    for (const Case &c : cases) {
        RecordPaymentOptions options{.onAccountMinor = c.onAccountMinor, .received = c.received};
        // The option is assigned just when the case has a contact. Assigning it regardless would
        // lose the case of a contact that was never given.
        if (c.contactId)
            options.contactId = QString::fromLatin1(c.contactId);
        const Payment payment = waitForTask(
            books.payments().record(c.allocations, "bank-1", QDate(2024, 12, 31), "Cheque 114", options));
        EXPECT_EQ(payment.id, "pay1") << c.name;
        EXPECT_EQ(sentBody("payments.record"), c.body) << c.name;
    }
}

// An id alone, as text or as an object, is not enough here: the caller gets a whole payment back,
// so the result must hold the payment's own fields.
TEST_F(PaymentServiceTest, ARecordResultThatIsNotAPaymentFails)
{
    for (const QByteArray &result : {QByteArray(R"("pay1")"), QByteArray("null"), QByteArray(R"({"id":"pay1"})")}) {
        answer("payments.record", result);
        EXPECT_EQ(outcomeOf(books.payments().record({}, "bank-1", QDate(2024, 12, 31), "")), kUnreadable)
            << result.toStdString();
    }
}

// The argument order of these methods differs from the key order in the body. `allocate` takes the
// payment id last but sends it first, and `applyCredit` takes the amount first but sends it after
// both documents. The distinct ids and amounts reveal a mix-up.
TEST_F(PaymentServiceTest, AllocateApplyCreditAndRemovalsSendTheirKeysInOrder)
{
    // These operations return nothing of use, so a null result has to count as success.
    for (const char *operation : {"payments.allocate", "payments.applyCredit", "payments.voidPayment",
                                  "payments.removeAllocation", "payments.removeCreditAllocation"})
        answer(operation, "null");
    PaymentService &payments = books.payments();

    EXPECT_EQ(outcomeOf(payments.allocate({{.documentId = "d3", .amountMinor = 2500}}, QDate(2025, 1, 2), "pay1")), "ok");
    EXPECT_EQ(outcomeOf(payments.applyCredit(700, "cn1", QDate(2025, 1, 3), "d3")), "ok");
    EXPECT_EQ(outcomeOf(payments.voidPayment("pay1")), "ok");
    EXPECT_EQ(outcomeOf(payments.removeAllocation("al1")), "ok");
    EXPECT_EQ(outcomeOf(payments.removeCreditAllocation("ca1")), "ok");

    EXPECT_EQ(sentBody("payments.allocate"),
              R"({"paymentId":"pay1","allocations":[{"documentId":"d3","amountMinor":2500}],"date":20250102})");
    EXPECT_EQ(sentBody("payments.applyCredit"),
              R"({"creditDocumentId":"cn1","targetDocumentId":"d3","amountMinor":700,"date":20250103})");
    EXPECT_EQ(sentBody("payments.voidPayment"), R"({"paymentId":"pay1"})");
    EXPECT_EQ(sentBody("payments.removeAllocation"), R"({"allocationId":"al1"})");
    EXPECT_EQ(sentBody("payments.removeCreditAllocation"), R"({"allocationId":"ca1"})");
}

// The three rows differ in what they leave out. The first is complete, with 2500.0 read as 2500.
// The second has no contact name or reference, gives its date as text, and has its amount of
// 9000.9 cut to 9000. The third has no direction, which reads as not received.
TEST_F(PaymentServiceTest, OnAccountDecodesEachPaymentLeniently)
{
    answer("payments.onAccount",
           R"([{"id":"pay1","number":"PAY-0001","direction":"made","contactId":"s1","contactName":"Print Supply Co",)"
           R"("date":20250105,"amountMinor":10000,"unallocatedMinor":2500.0,"reference":"Wire"},)"
           R"({"id":"pay2","number":"PAY-0002","direction":"received","contactId":"c1","date":"2025-01-06T00:00:00",)"
           R"("amountMinor":9000.9,"unallocatedMinor":9000},)"
           R"({"id":"pay3","number":"PAY-0003","contactId":"c1","date":20250107,"amountMinor":1,"unallocatedMinor":1}])");

    const std::vector<OnAccountPayment> payments = waitForTask(books.payments().onAccount("c1"));

    EXPECT_EQ(sentBody("payments.onAccount"), R"({"contactId":"c1"})");
    EXPECT_EQ(payments,
              (std::vector<OnAccountPayment>{
                  {.id = "pay1", .number = "PAY-0001", .received = false, .contactId = "s1",
                   .contactName = "Print Supply Co", .date = QDate(2025, 1, 5), .amountMinor = 10000,
                   .unallocatedMinor = 2500, .reference = "Wire"},
                  {.id = "pay2", .number = "PAY-0002", .received = true, .contactId = "c1", .date = QDate(2025, 1, 6),
                   .amountMinor = 9000, .unallocatedMinor = 9000},
                  {.id = "pay3", .number = "PAY-0003", .received = false, .contactId = "c1", .date = QDate(2025, 1, 7),
                   .amountMinor = 1, .unallocatedMinor = 1},
              }));

    // Without a contact the key is still sent, as null. The list set above answers this call too,
    // and its content is not checked again.
    waitForTask(books.payments().onAccount(std::nullopt));
    EXPECT_EQ(sentBody("payments.onAccount"), R"({"contactId":null})");
}

// Marks the limit of that leniency: a row without its id, number or contact id fails the whole
// list, as does an element that is not an object.
TEST_F(PaymentServiceTest, AnOnAccountReplyOfTheWrongShapeFails)
{
    struct Case {
        const char *name;
        QByteArray result;
    };
    // The last three cases drop one required field each and, like the accepted third row above,
    // have no direction. What fails them is therefore the dropped field.
    const std::vector<Case> cases = {
        {"not a list", R"({"id":"pay1"})"},
        {"an entry that is not a map", R"(["pay1"])"},
        {"no number", R"([{"id":"pay1","contactId":"c1","date":20250105,"amountMinor":1,"unallocatedMinor":1}])"},
        {"no contact", R"([{"id":"pay1","number":"P","date":20250105,"amountMinor":1,"unallocatedMinor":1}])"},
        {"no id", R"([{"number":"P","contactId":"c1","date":20250105,"amountMinor":1,"unallocatedMinor":1}])"},
    };
    for (const Case &c : cases) {
        answer("payments.onAccount", c.result);
        EXPECT_EQ(outcomeOf(books.payments().onAccount("c1")), kUnreadable) << c.name;
    }
}

} // namespace
} // namespace oz::accounting::test
