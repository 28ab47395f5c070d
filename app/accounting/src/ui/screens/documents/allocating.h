#pragma once
// What the contact payment and allocate dialogs share, without a widget: which documents of a
// contact money can be matched to, spreading an amount over them oldest first, and reading the
// amounts typed against them. The typed amounts are texts by document id; a document's text is
// kept while the dialog lives, even when the document leaves the list.
#include "accounting/src/data/schema/trade_document.h"
#include "accounting/src/domain/money.h"
#include "accounting/src/intents/document_intents.h"

#include <QHash>
#include <QString>

#include <optional>
#include <vector>

namespace oz::accounting {

using AllocationTexts = QHash<QString, QString>;

// The open invoices (or bills) of `contactId` among one side's documents, oldest due first (the
// issue date standing in for a missing due date); none without a contact. Documents of the same
// date keep the side's order.
[[nodiscard]] std::vector<TradeDocument> openDocumentsOf(const std::vector<TradeDocument> &side,
                                                         const std::optional<QString> &contactId);

// Adds an empty text for every listed document that has none.
void addMissingTexts(const std::vector<TradeDocument> &documents, AllocationTexts &texts);

// Empties every text.
void clearTexts(AllocationTexts &texts);

// Gives each listed document, in order, the smaller of what it owes and what is left of `amount`,
// and empties the rest; texts of documents no longer listed stay as they are.
void fillOldestFirst(const std::vector<TradeDocument> &documents, qint64 amount, const Money &money,
                     AllocationTexts &texts);

// The sum of every text, one that does not read counting as nothing.
[[nodiscard]] qint64 allocatedTotal(const AllocationTexts &texts, const Money &money);

struct AllocationReading {
    std::vector<AllocationInput> allocations; // those read before the first fault
    std::optional<QString> error;             // the first faulty document's

    [[nodiscard]] qint64 total() const;
};

// The allocations of the listed documents with an amount above zero. An amount that does not
// read or is negative, or one above what its document owes, stops the reading with a message
// naming that document.
[[nodiscard]] AllocationReading readAllocations(const std::vector<TradeDocument> &documents,
                                                const AllocationTexts &texts, const Money &money);

} // namespace oz::accounting
