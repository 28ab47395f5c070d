#pragma once
// One part of a payment applied to one trade document. No row operations: its rows leave a
// books file only as the upload's raw column maps.
// PaymentAllocations describes the table of the books file.
#include "accounting/src/data/schema/books_table.h"

#include <QString>

namespace oz::accounting {

struct PaymentAllocation {
    QString id;
    QString paymentId;
    QString documentId;
    qint64 amountMinor{};
};

class PaymentAllocations final : public BooksTable<PaymentAllocations>
{
public:
    static constexpr auto kDescription = describeTable<PaymentAllocation>(
        "payment_allocations", "PaymentAllocation",
        column("id", &PaymentAllocation::id, primaryKey),
        column("payment_id", &PaymentAllocation::paymentId, constraint("REFERENCES payments (id) ON DELETE CASCADE")),
        column("document_id", &PaymentAllocation::documentId, constraint("REFERENCES trade_documents (id)")),
        column("amount_minor", &PaymentAllocation::amountMinor));
};

} // namespace oz::accounting
