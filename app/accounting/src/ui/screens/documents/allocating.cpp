/*
 * Works out how an amount of money is spread over a contact's unsettled documents, on plain values
 * and with no state of its own. openDocumentsOf picks and sorts the documents, and the order it
 * returns is the order in which fillOldestFirst spends an amount and readAllocations looks for a
 * fault. In between, the amounts exist only as editable text, which readAllocations parses back
 * into minor units and holds against what each document owes.
 */
#include "accounting/src/ui/screens/documents/allocating.h"

#include "accounting/src/domain/document_facts.h"

#include <algorithm>

namespace oz::accounting {
namespace {

// Status and kind must both fit: an expense or a receipt is left out even while it awaits payment.
bool isAllocatable(const TradeDocument &document)
{
    const bool open = document.status == DocumentStatus::awaitingPayment || document.status == DocumentStatus::partiallyPaid;
    const bool matchable = document.kind == DocumentKind::invoice || document.kind == DocumentKind::bill;
    return open && matchable;
}

QDateTime allocationSortDate(const TradeDocument &document)
{
    return document.dueDate.value_or(document.issueDate);
}

} // namespace

std::vector<TradeDocument> openDocumentsOf(const std::vector<TradeDocument> &side, const std::optional<QString> &contactId)
{
    std::vector<TradeDocument> open;
    // Settled before the loop, so the comparison below never runs with an empty contact.
    if (!contactId)
        return open;
    for (const TradeDocument &document : side)
        if (document.contactId == contactId && isAllocatable(document))
            open.push_back(document);
    std::stable_sort(open.begin(), open.end(), [](const TradeDocument &left, const TradeDocument &right) {
        return allocationSortDate(left) < allocationSortDate(right);
    });
    return open;
}

void addMissingTexts(const std::vector<TradeDocument> &documents, AllocationTexts &texts)
{
    for (const TradeDocument &document : documents)
        if (!texts.contains(document.id))
            texts.insert(document.id, QString());
}

void clearTexts(AllocationTexts &texts)
{
    // Only the values are emptied; the ids stay as keys, so addMissingTexts finds nothing to add
    // afterwards.
    for (QString &text : texts)
        text.clear();
}

void fillOldestFirst(const std::vector<TradeDocument> &documents, qint64 amount, const Money &money, AllocationTexts &texts)
{
    qint64 left = amount;
    for (const TradeDocument &document : documents) {
        // With 100 to spread over documents owing 60, 70 and 20, the shares are 60, 40 and 0. The
        // loop runs on after the money is used up, so that later documents lose any text from an
        // earlier fill.
        const qint64 share = left > 0 ? std::min(outstandingOf(document), left) : 0;
        texts.insert(document.id, share > 0 ? money.editable(share) : QString());
        left -= share;
    }
}

qint64 allocatedTotal(const AllocationTexts &texts, const Money &money)
{
    qint64 total = 0;
    for (const QString &text : texts)
        total += money.parse(text).value_or(0);
    return total;
}

qint64 AllocationReading::total() const
{
    qint64 sum = 0;
    for (const AllocationInput &allocation : allocations)
        sum += allocation.amountMinor;
    return sum;
}

AllocationReading readAllocations(const std::vector<TradeDocument> &documents, const AllocationTexts &texts, const Money &money)
{
    AllocationReading reading;
    for (const TradeDocument &document : documents) {
        // An id without an entry yields an empty string, so it is skipped just like a blank field.
        const QString text = texts.value(document.id).trimmed();
        if (text.isEmpty())
            continue;
        const QString number = document.number.value_or(QString());
        const std::optional<qint64> amount = money.parse(text);
        if (!amount || *amount < 0) {
            reading.error = QStringLiteral("Check the amount for ") + number + QLatin1Char('.');
            return reading;
        }
        const qint64 outstanding = outstandingOf(document);
        // Paying a document in full is allowed: with 50 outstanding, 50 passes and 51 is refused.
        if (*amount > outstanding) {
            reading.error = number + QStringLiteral(" only has ") + money.format(outstanding) + QStringLiteral(" outstanding.");
            return reading;
        }
        // A typed zero is neither an error nor an allocation.
        if (*amount > 0)
            reading.allocations.push_back({.documentId = document.id, .amountMinor = *amount});
    }
    return reading;
}

} // namespace oz::accounting
