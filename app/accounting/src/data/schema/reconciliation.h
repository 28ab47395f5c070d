#pragma once
// One completed reconciliation of a bank or cash account against a statement; the journal
// lines it cleared point back to it.
// The row of reconciliations as the books server returns it; Reconciliations describes the table.
#include "accounting/src/data/schema/books_row.h"
#include "accounting/src/data/schema/books_table.h"

#include <QDateTime>
#include <QString>

namespace oz::accounting {

class Reconciliations;

struct Reconciliation : BooksRow<Reconciliation, Reconciliations> {
    QString id;
    QString accountId;
    QDateTime statementDate;
    qint64 statementBalanceMinor{};
    QDateTime completedAt;
};

class Reconciliations final : public BooksTable<Reconciliations>
{
public:
    static constexpr auto kDescription = describeTable<Reconciliation>(
        "reconciliations", "Reconciliation",
        column("id", &Reconciliation::id, primaryKey),
        column("account_id", &Reconciliation::accountId, constraint("REFERENCES accounts (id)")),
        column("statement_date", &Reconciliation::statementDate, asDay),
        column("statement_balance_minor", &Reconciliation::statementBalanceMinor),
        column("completed_at", &Reconciliation::completedAt, defaultsToNow));
};

} // namespace oz::accounting
