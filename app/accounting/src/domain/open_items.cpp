#include "accounting/src/domain/open_items.h"

#include "accounting/src/domain/document_facts.h"

namespace oz::accounting {

bool isOpenItem(const TradeDocument &document)
{
    const bool awaiting = document.status == DocumentStatus::awaitingPayment || document.status == DocumentStatus::partiallyPaid;
    return awaiting && !isCredit(document.kind);
}

qint64 documentsTotal(const std::vector<TradeDocument> &documents)
{
    qint64 total = 0;
    for (const TradeDocument &document : documents)
        total += document.totalMinor;
    return total;
}

} // namespace oz::accounting
