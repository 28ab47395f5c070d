/*
 * Turns a trade document into two table cells, an amount and a badge.
 */
#include "accounting/src/ui/kit/document_cells.h"

#include "accounting/src/domain/document_facts.h"
#include "accounting/src/ui/kit/ac_badge.h"

namespace oz::accounting {

AcCell documentTotalCell(const TradeDocument &document, const Money &money)
{
    // The sign is flipped for credits: a credit note with totalMinor 12500 shows as -12500, an
    // invoice as 12500.
    return AcCell::amount(money, isCredit(document.kind) ? -document.totalMinor : document.totalMinor);
}

AcCell documentStatusCell(const TradeDocument &document, QDate today)
{
    // Only the day matters, so the time is cut off; a document without a due date passes none on.
    const std::optional<QDate> due = document.dueDate ? std::optional(document.dueDate->date()) : std::nullopt;
    return AcCell::badge(documentStatusBadge(document.status, due, today));
}

} // namespace oz::accounting
