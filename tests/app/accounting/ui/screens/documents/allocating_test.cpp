/*
 * Checks the rules for matching payments to open invoices and bills, without any dialog. The first
 * tests follow an amount through allocation: openDocumentsOf picks and orders a contact's
 * invoices, fillOldestFirst writes amounts as text against them, and readAllocations turns typed
 * text back into allocations or an error. The later tests cover money held on account: which
 * payments may settle a document, and how the totals are worded. Documents and payments are plain
 * values built by small helpers, with amounts in minor units.
 */
#include "accounting/src/ui/screens/documents/allocating.h"
#include "accounting/src/ui/screens/documents/on_account_rules.h"
#include "tests/app/accounting/ui/screens/documents/documents_fixture.h"

#include <gtest/gtest.h>

namespace oz::accounting {
namespace {

// Two decimals, so 50'000 minor units read as 500.00.
const Money kAed(QStringLiteral("AED"), 2);

// Builds an invoice awaiting payment. Leaving out the due date makes the issue date matter for the
// ordering; the default issue date of 1 January is earlier than the March dates used below.
TradeDocument openInvoice(const QString &id, qint64 total, std::optional<QDate> due, QDate issued = QDate(2026, 1, 1))
{
    TradeDocument made = documents_test::document(id, DocumentKind::invoice, DocumentStatus::awaitingPayment, total);
    made.number = QStringLiteral("INV-") + id;
    made.issueDate = QDateTime(issued, QTime());
    if (due)
        made.dueDate = QDateTime(*due, QTime());
    return made;
}

// 600.00 due 1 March, 300.00 without a due date issued 15 March, 500.00 due 20 March, listed
// out of order.
std::vector<TradeDocument> marchInvoices()
{
    return {openInvoice("3", 50'000, QDate(2026, 3, 20)), openInvoice("2", 30'000, std::nullopt, QDate(2026, 3, 15)),
            openInvoice("1", 60'000, QDate(2026, 3, 1))};
}

TEST(AllocatingTest, OpenDocumentsAreTheContactsOpenInvoicesOldestFirst)
{
    std::vector<TradeDocument> side = marchInvoices();
    // The four documents that must be left out are due 1 January, so any that slipped through
    // would come first in the list. Each differs from an open invoice of c1 in one respect: kind,
    // status (paid or draft) or contact.
    TradeDocument credit = openInvoice("cn", 10'000, QDate(2026, 1, 1));
    credit.kind = DocumentKind::creditNote;
    TradeDocument paid = openInvoice("paid", 10'000, QDate(2026, 1, 1));
    paid.status = DocumentStatus::paid;
    TradeDocument draft = openInvoice("draft", 10'000, QDate(2026, 1, 1));
    draft.status = DocumentStatus::draft;
    TradeDocument other = openInvoice("other", 10'000, QDate(2026, 1, 1));
    other.contactId = QStringLiteral("c2");
    // A partly paid invoice still counts as open. Due 1 April, it sorts last.
    TradeDocument partly = openInvoice("partly", 10'000, QDate(2026, 4, 1));
    partly.status = DocumentStatus::partiallyPaid;
    side.insert(side.end(), {credit, paid, draft, other, partly});

    QStringList ids;
    for (const TradeDocument &document : openDocumentsOf(side, QStringLiteral("c1")))
        ids.append(document.id);
    // Invoice 2 has no due date and is placed by its issue date, 15 March, between 1 March and 20
    // March.
    EXPECT_EQ(ids, (QStringList{"1", "2", "3", "partly"}));
    // With no contact chosen the list is empty, not everyone's invoices.
    EXPECT_TRUE(openDocumentsOf(side, std::nullopt).empty());
}

TEST(AllocatingTest, FillOldestFirstSpreadsTheAmountAndEmptiesTheRest)
{
    const std::vector<TradeDocument> open = openDocumentsOf(marchInvoices(), QStringLiteral("c1"));
    struct Case {
        qint64 amount;
        QStringList filled; // in list order: due 1 March, 15 March (issued), 20 March
    };
    // 1,000.00 covers 600.00 and 300.00 in full and leaves 100.00 of the 500.00 due last. 500.00
    // runs out within the first invoice, so the others are emptied. Zero and negative amounts
    // empty all three.
    for (const Case &fill : {Case{100'000, {"600.00", "300.00", "100.00"}}, Case{50'000, {"500.00", "", ""}},
                             Case{0, {"", "", ""}}, Case{-5, {"", "", ""}}}) {
        SCOPED_TRACE(fill.amount);
        // The old "9" texts show that filling overwrites what was typed. "gone" is not among the
        // open documents, so its text has to survive.
        AllocationTexts texts{{"1", "9"}, {"2", "9"}, {"3", "9"}, {"gone", "12.00"}};
        fillOldestFirst(open, fill.amount, kAed, texts);
        EXPECT_EQ((QStringList{texts.value("1"), texts.value("2"), texts.value("3")}), fill.filled);
        EXPECT_EQ(texts.value("gone"), "12.00");
    }
}

TEST(AllocatingTest, ReadingTheAmountsNamesTheFirstFaultyDocument)
{
    TradeDocument partly = openInvoice("3", 80'000, QDate(2026, 3, 1));
    // 800.00 less 300.00 paid leaves 500.00 outstanding, the limit that the cases below test from
    // both sides.
    partly.paidMinor = 30'000;
    const std::vector<TradeDocument> listed{openInvoice("1", 100'000, QDate(2026, 2, 1)), partly,
                                            openInvoice("4", 100'000, QDate(2026, 4, 1))};
    struct Case {
        QString typed; // against INV-3
        std::optional<QString> error;
        qint64 total;
    };
    // 500.01 is one minor unit over the limit, while 500 exactly is accepted. A third decimal is
    // rounded, so 12.345 becomes 1'235. Spaces around a number are ignored. The total includes the
    // 100.00 typed against INV-1.
    for (const Case &reading : {Case{"500.01", "INV-3 only has AED 500.00 outstanding.", 10'000},
                                Case{"(5)", "Check the amount for INV-3.", 10'000},
                                Case{"-5", "Check the amount for INV-3.", 10'000},
                                Case{"x", "Check the amount for INV-3.", 10'000},
                                Case{"12.345", std::nullopt, 10'000 + 1'235},
                                Case{"500", std::nullopt, 10'000 + 50'000},
                                Case{" 0 ", std::nullopt, 10'000}}) {
        SCOPED_TRACE(reading.typed.toStdString());
        const AllocationTexts texts{{"1", "100.00"}, {"3", reading.typed}, {"4", "bad"}};
        const AllocationReading read = readAllocations(listed, texts, kAed);
        if (reading.error) {
            EXPECT_EQ(read.error, reading.error);
            // The total is compared only when INV-3 reads well, so the totals in the faulty cases
            // are not checked.
            continue;
        }
        // INV-4 comes after INV-3, so its fault is the one reported.
        EXPECT_EQ(read.error, "Check the amount for INV-4.");
        // The fault on INV-4 does not wipe out what was read before it: the total still holds
        // INV-1 and INV-3.
        EXPECT_EQ(read.total(), reading.total);
    }
    // The comma is taken as a thousands separator, so 1,234 is well over the 500.00 outstanding.
    const AllocationReading clean = readAllocations(listed, {{"1", ""}, {"3", "1,234"}, {"4", "AED 20"}}, kAed);
    EXPECT_EQ(clean.error, "INV-3 only has AED 500.00 outstanding.");
    const AllocationReading fine = readAllocations(listed, {{"1", ""}, {"3", "0"}, {"4", "AED 20"}}, kAed);
    EXPECT_EQ(fine.error, std::nullopt);
    // Empty and zero texts yield no allocation at all, and a leading currency code is accepted, so
    // only INV-4 is left with 20.00.
    EXPECT_EQ(fine.allocations, (std::vector<AllocationInput>{{"4", 2'000}}));
    // The running total skips text it cannot read and needs no document list: 10.00 plus 2.50
    // makes 1'250, even with an id such as "gone".
    EXPECT_EQ(allocatedTotal({{"1", "10"}, {"3", "x"}, {"gone", "2.50"}}, kAed), 1'250);
}

OnAccountPayment onAccount(const QString &id, bool received, qint64 amount, qint64 unallocated, const QString &contactId = "c1")
{
    return {.id = id, .number = QStringLiteral("PAY-") + id, .received = received, .contactId = contactId,
            .date = QDate(2026, 3, 2), .amountMinor = amount, .unallocatedMinor = unallocated};
}

TEST(OnAccountRulesTest, OnlyMoneyOfTheRightDirectionSettlesAnOpenInvoiceOrBill)
{
    const std::vector<OnAccountPayment> payments{onAccount("r1", true, 50'000, 30'000), onAccount("m1", false, 20'000, 20'000),
                                                 onAccount("r2", true, 10'000, 10'000, "c2")};
    // Gives the ids of the payments that may settle a document of this kind and status. Money
    // received goes to invoices and money paid out to bills; r2 belongs to contact c2 and must not
    // turn up in either.
    const auto idsFor = [&](DocumentKind kind, DocumentStatus status) {
        TradeDocument document = documents_test::document("d", kind, status);
        QStringList ids;
        for (const OnAccountPayment &payment : settlingPayments(document, payments))
            ids.append(payment.id);
        return ids;
    };
    EXPECT_EQ(idsFor(DocumentKind::invoice, DocumentStatus::awaitingPayment), QStringList{"r1"});
    EXPECT_EQ(idsFor(DocumentKind::bill, DocumentStatus::partiallyPaid), QStringList{"m1"});
    for (const DocumentStatus status : {DocumentStatus::draft, DocumentStatus::paid, DocumentStatus::voided})
        EXPECT_TRUE(idsFor(DocumentKind::invoice, status).isEmpty());
    for (const DocumentKind kind : {DocumentKind::creditNote, DocumentKind::supplierCredit, DocumentKind::expense, DocumentKind::receipt})
        EXPECT_TRUE(idsFor(kind, DocumentStatus::awaitingPayment).isEmpty());

    TradeDocument bill = documents_test::document("b", DocumentKind::bill, DocumentStatus::awaitingPayment);
    EXPECT_EQ(settlingBannerText(bill, {payments[1]}, std::nullopt, kAed),
              "This contact has AED 200.00 on account (a prepayment) that can settle this bill.");
}

TEST(OnAccountRulesTest, TheSubtitleGivesOneTotalPerDirectionAndTheDetailsTheMatchedPart)
{
    const Money money = kAed;
    // The two received payments add up, 300.00 and 100.00 making 400.00, while the payment made
    // stays in its own total of 50.00.
    EXPECT_EQ(onAccountSubtitle({onAccount("r1", true, 50'000, 30'000), onAccount("m1", false, 20'000, 5'000),
                                 onAccount("r2", true, 10'000, 10'000)},
                                money),
              "AED 400.00 not yet matched to invoices · AED 50.00 not yet matched to bills");
    OnAccountPayment part = onAccount("r1", true, 50'000, 30'000);
    part.reference = QStringLiteral("TT 881");
    // The whole amount is mentioned only when part of it is already matched. r2 is still entirely
    // free, so its details leave the "of" part out.
    EXPECT_TRUE(onAccountDetails(part, money).endsWith(" · TT 881 · of AED 500.00"));
    EXPECT_FALSE(onAccountDetails(onAccount("r2", true, 10'000, 10'000), money).contains("of "));
}

} // namespace
} // namespace oz::accounting
