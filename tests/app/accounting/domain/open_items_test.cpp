/*
 * Checks which trade documents count as open items, going by their kind and status. A small
 * builder makes a document for each table row and isOpenItem is asked about it.
 */
#include "accounting/src/domain/open_items.h"

#include <gtest/gtest.h>

namespace oz::accounting {
namespace {

// Sets only the fields named here and leaves the rest at their defaults. All rows use the default
// total, so only kind and status vary between them.
TradeDocument openItemDocument(DocumentKind kind, DocumentStatus status, qint64 total = 10'000)
{
    TradeDocument made;
    made.id = QStringLiteral("doc-1");
    made.kind = kind;
    made.status = status;
    made.totalMinor = total;
    return made;
}

struct OpenItemCase {
    const char *name;
    DocumentKind kind;
    DocumentStatus status;
    bool open;
};

TEST(OpenItems, OnlyDocumentsAwaitingMoneyThatAreNoCreditsAreOpen)
{
    // The first two rows share a status and differ only in kind, which shows that a credit stays
    // out even while partly paid.
    const std::vector<OpenItemCase> cases{
        {"partly paid invoice", DocumentKind::invoice, DocumentStatus::partiallyPaid, true},
        {"partly paid credit note", DocumentKind::creditNote, DocumentStatus::partiallyPaid, false},
        {"bill awaiting payment", DocumentKind::bill, DocumentStatus::awaitingPayment, true},
        {"supplier credit awaiting payment", DocumentKind::supplierCredit, DocumentStatus::awaitingPayment, false},
        {"expense awaiting payment", DocumentKind::expense, DocumentStatus::awaitingPayment, true},
        {"draft invoice", DocumentKind::invoice, DocumentStatus::draft, false},
        {"paid invoice", DocumentKind::invoice, DocumentStatus::paid, false},
        {"void invoice", DocumentKind::invoice, DocumentStatus::voided, false},
    };
    for (const OpenItemCase &c : cases)
        EXPECT_EQ(isOpenItem(openItemDocument(c.kind, c.status)), c.open) << c.name;
}

} // namespace
} // namespace oz::accounting
