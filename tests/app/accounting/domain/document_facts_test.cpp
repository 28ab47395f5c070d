/*
 * Checks how a trade document is titled, when it counts as overdue and how much of it is still
 * owed. document() builds each sample with fixed amounts, and the tests vary the kind, status,
 * number and due day. Today is passed to isOverdue rather than read from the clock, so the results
 * don't change with the day of the run.
 */
#include "accounting/src/domain/document_facts.h"

#include "printers.h"

#include <gtest/gtest.h>

namespace oz::accounting {
namespace {

TradeDocument document(DocumentKind kind, DocumentStatus status, std::optional<QDate> due)
{
    TradeDocument made;
    made.id = QStringLiteral("doc-1");
    made.kind = kind;
    made.status = status;
    // Without a due day, dueDate keeps its default, for which isOverdue must answer false.
    if (due)
        made.dueDate = QDateTime(*due, QTime(0, 0));
    made.totalMinor = 10'000;
    made.paidMinor = 2'500;
    return made;
}

TEST(DocumentFacts, AnUnnumberedDocumentIsADraftOfItsKind)
{
    EXPECT_EQ(documentTitle(document(DocumentKind::creditNote, DocumentStatus::draft, std::nullopt)), "Draft credit note");
    EXPECT_EQ(documentTitle(document(DocumentKind::receipt, DocumentStatus::draft, std::nullopt)), "Draft money received");
    // The number decides the title, not the status: this is still a draft but shows INV-0007.
    TradeDocument numbered = document(DocumentKind::invoice, DocumentStatus::draft, std::nullopt);
    numbered.number = QStringLiteral("INV-0007");
    EXPECT_EQ(documentTitle(numbered), "INV-0007");
}

struct OverdueCase {
    const char *name;
    DocumentStatus status;
    std::optional<QDate> due;
    bool overdue;
};

TEST(DocumentFacts, OnlyAnOpenDocumentDueBeforeTodayIsOverdue)
{
    const QDate today(2025, 6, 18);
    // The draft, paid and void rows are nine days past due, so their status alone keeps them from
    // being overdue.
    for (const OverdueCase &each : {OverdueCase{"due yesterday", DocumentStatus::awaitingPayment, today.addDays(-1), true},
                                    OverdueCase{"part paid, due last year", DocumentStatus::partiallyPaid, QDate(2024, 12, 31), true},
                                    OverdueCase{"due today", DocumentStatus::awaitingPayment, today, false},
                                    OverdueCase{"no due day", DocumentStatus::awaitingPayment, std::nullopt, false},
                                    OverdueCase{"draft", DocumentStatus::draft, today.addDays(-9), false},
                                    OverdueCase{"paid", DocumentStatus::paid, today.addDays(-9), false},
                                    OverdueCase{"void", DocumentStatus::voided, today.addDays(-9), false}}) {
        SCOPED_TRACE(each.name);
        EXPECT_EQ(isOverdue(document(DocumentKind::invoice, each.status, each.due), today), each.overdue);
    }
}

TEST(DocumentFacts, TheDueTimeOfDayPlaysNoPart)
{
    TradeDocument late = document(DocumentKind::bill, DocumentStatus::awaitingPayment, std::nullopt);
    late.dueDate = QDateTime(QDate(2025, 6, 18), QTime(23, 59));
    // Whole days are compared: due at 23:59 on the 18th, it becomes overdue on the 19th.
    EXPECT_FALSE(isOverdue(late, QDate(2025, 6, 18)));
    EXPECT_TRUE(isOverdue(late, QDate(2025, 6, 19)));
    // What is owed is the total of 10'000 less the 2'500 paid.
    EXPECT_EQ(outstandingOf(late), 7'500);
}

} // namespace
} // namespace oz::accounting
