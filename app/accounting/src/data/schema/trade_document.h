/*
 * Pairs the in-memory row of a trade document with the description of its table. Each column entry
 * ties a column name to a member pointer, and BooksRow goes through those entries in order to
 * read, write, compare, hash and print the row, so a new field takes part only once it has a
 * column as well.
 */
#pragma once
// One sales or purchase document with its totals and payment state. A draft has no number yet.
// The row of trade_documents as the books server returns it; TradeDocuments describes the table.
#include "accounting/src/data/enums.h"
#include "accounting/src/data/schema/books_row.h"
#include "accounting/src/data/schema/books_table.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace oz::accounting {

// Declared ahead because the row's base names the table class, while the table's description needs
// the complete row for its member pointers.
class TradeDocuments;

struct TradeDocument : BooksRow<TradeDocument, TradeDocuments> {
    // Rows of payment_allocations refer to this id without a delete cascade, unlike their
    // reference to the payment.
    QString id;
    DocumentKind kind{};
    // An absent number prints as "null" and does not equal an empty text.
    std::optional<QString> number;
    std::optional<QString> reference;
    std::optional<QString> contactId;
    QDateTime issueDate;
    std::optional<QDateTime> dueDate;
    DocumentStatus status{};
    bool taxInclusive{};
    std::optional<QString> notes;
    std::optional<QString> terms;
    std::optional<QString> projectId;
    std::optional<QString> paymentAccountId;
    qint64 subtotalMinor{};
    qint64 taxMinor{};
    qint64 totalMinor{};
    qint64 paidMinor{};
    std::optional<QString> journalEntryId;
    std::optional<QString> createdBy;
    QDateTime createdAt;
    QDateTime updatedAt;
};

class TradeDocuments final : public BooksTable<TradeDocuments>
{
public:
    // The defaults belong to the table, not to the struct: a TradeDocument built in code starts
    // with invalid createdAt and updatedAt, although both columns default to now.
    static constexpr auto kDescription = describeTable<TradeDocument>(
        "trade_documents", "TradeDocument",
        column("id", &TradeDocument::id, primaryKey),
        column("kind", &TradeDocument::kind),
        column("number", &TradeDocument::number, unique),
        column("reference", &TradeDocument::reference),
        column("contact_id", &TradeDocument::contactId),
        column("issue_date", &TradeDocument::issueDate, asDay),
        column("due_date", &TradeDocument::dueDate, asDay),
        column("status", &TradeDocument::status),
        column("tax_inclusive", &TradeDocument::taxInclusive, defaultsTo(false)),
        column("notes", &TradeDocument::notes),
        column("terms", &TradeDocument::terms),
        column("project_id", &TradeDocument::projectId),
        column("payment_account_id", &TradeDocument::paymentAccountId),
        column("subtotal_minor", &TradeDocument::subtotalMinor, defaultsTo(0)),
        column("tax_minor", &TradeDocument::taxMinor, defaultsTo(0)),
        column("total_minor", &TradeDocument::totalMinor, defaultsTo(0)),
        column("paid_minor", &TradeDocument::paidMinor, defaultsTo(0)),
        column("journal_entry_id", &TradeDocument::journalEntryId),
        column("created_by", &TradeDocument::createdBy),
        column("created_at", &TradeDocument::createdAt, defaultsToNow),
        column("updated_at", &TradeDocument::updatedAt, defaultsToNow));
};

} // namespace oz::accounting
