#pragma once
// One part of a credit note or supplier credit applied to another document. No row operations:
// its rows leave a books file only as the upload's raw column maps.
// CreditAllocations describes the table of the books file.
#include "accounting/src/data/schema/books_table.h"

#include <QDateTime>
#include <QString>

namespace oz::accounting {

struct CreditAllocation {
    QString id;
    QString creditDocumentId;
    QString targetDocumentId;
    qint64 amountMinor{};
    QDateTime date;
    QDateTime createdAt;
};

class CreditAllocations final : public BooksTable<CreditAllocations>
{
public:
    static constexpr auto kDescription = describeTable<CreditAllocation>(
        "credit_allocations", "CreditAllocation",
        column("id", &CreditAllocation::id, primaryKey),
        column("credit_document_id", &CreditAllocation::creditDocumentId, constraint("REFERENCES trade_documents (id)")),
        column("target_document_id", &CreditAllocation::targetDocumentId, constraint("REFERENCES trade_documents (id)")),
        column("amount_minor", &CreditAllocation::amountMinor),
        column("date", &CreditAllocation::date, asDay),
        column("created_at", &CreditAllocation::createdAt, defaultsToNow));
};

} // namespace oz::accounting
