/*
 * Tells whether a trade document is still open, from its status and from its kind not being a
 * credit.
 */
#include "accounting/src/domain/open_items.h"

#include "accounting/src/domain/document_facts.h"

namespace oz::accounting {

bool isOpenItem(const TradeDocument &document)
{
    const bool awaiting = document.status == DocumentStatus::awaitingPayment || document.status == DocumentStatus::partiallyPaid;
    return awaiting && !isCredit(document.kind);
}

} // namespace oz::accounting
