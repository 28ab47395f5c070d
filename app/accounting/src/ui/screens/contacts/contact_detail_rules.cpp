/*
 * Picks a contact's documents out of the sales and purchases and sums them up in one pass. The
 * functions keep no state, and the day is passed in, so the same input gives the same figures.
 */
#include "accounting/src/ui/screens/contacts/contact_detail_rules.h"

#include "accounting/src/domain/document_facts.h"

#include <algorithm>

namespace oz::accounting {

std::vector<TradeDocument> contactDocuments(const std::vector<TradeDocument> &sales,
                                            const std::vector<TradeDocument> &purchases, const QString &contactId)
{
    std::vector<TradeDocument> own;
    for (const std::vector<TradeDocument> *side : {&sales, &purchases})
        std::copy_if(side->begin(), side->end(), std::back_inserter(own),
                     [&contactId](const TradeDocument &document) { return document.contactId == contactId; });
    // Only the day is compared, not the time. The sort is stable, so documents of one day keep the
    // order they were gathered in, sales before purchases.
    std::stable_sort(own.begin(), own.end(), [](const TradeDocument &left, const TradeDocument &right) {
        return left.issueDate.date() > right.issueDate.date();
    });
    return own;
}

ContactDocumentFigures contactDocumentFigures(const std::vector<TradeDocument> &documents, QDate today)
{
    const QDate yearStart(today.year(), 1, 1);
    ContactDocumentFigures figures;
    for (const TradeDocument &document : documents) {
        if (document.status == DocumentStatus::awaitingPayment || document.status == DocumentStatus::partiallyPaid)
            ++figures.open;
        // Counted apart from the open documents: isOverdue alone decides, and one document can add
        // to both counts.
        if (isOverdue(document, today)) {
            ++figures.overdue;
            figures.overdueMinor += outstandingOf(document);
        }
        const bool counted = document.status != DocumentStatus::draft && document.status != DocumentStatus::voided;
        // Credits reduce the turnover: an invoice with a subtotal of 1000 and a credit of 200 give
        // 800. Subtotals are used, not totals, which keeps tax out.
        if (counted && document.issueDate.date() >= yearStart)
            figures.turnoverMinor += isCredit(document.kind) ? -document.subtotalMinor : document.subtotalMinor;
    }
    return figures;
}

QString contactDocumentLabel(const TradeDocument &document)
{
    return QString(label(document.kind)) + QLatin1Char(' ') + document.number.value_or(QStringLiteral("(draft)"));
}

} // namespace oz::accounting
