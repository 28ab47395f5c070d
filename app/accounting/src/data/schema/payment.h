#pragma once
// One payment received or made through a bank or cash account, posted to the ledger by one
// journal entry.
// The row of payments as the books server returns it; Payments describes the table.
#include "accounting/src/data/enums.h"
#include "accounting/src/data/schema/books_row.h"
#include "accounting/src/data/schema/books_table.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace oz::accounting {

class Payments;

struct Payment : BooksRow<Payment, Payments> {
    QString id;
    QString number;
    PaymentDirection direction{};
    std::optional<QString> contactId;
    QDateTime date;
    QString bankAccountId;
    QString controlAccountId;
    qint64 amountMinor{};
    std::optional<QString> reference;
    std::optional<QString> notes;
    EntryStatus status{};
    QString journalEntryId;
    QDateTime createdAt;
};

class Payments final : public BooksTable<Payments>
{
public:
    static constexpr auto kDescription = describeTable<Payment>(
        "payments", "Payment",
        column("id", &Payment::id, primaryKey),
        column("number", &Payment::number, unique),
        column("direction", &Payment::direction),
        column("contact_id", &Payment::contactId),
        column("date", &Payment::date, asDay),
        column("bank_account_id", &Payment::bankAccountId),
        column("control_account_id", &Payment::controlAccountId),
        column("amount_minor", &Payment::amountMinor),
        column("reference", &Payment::reference),
        column("notes", &Payment::notes),
        column("status", &Payment::status),
        column("journal_entry_id", &Payment::journalEntryId),
        column("created_at", &Payment::createdAt, defaultsToNow));
};

} // namespace oz::accounting
