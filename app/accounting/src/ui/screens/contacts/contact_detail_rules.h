#pragma once
// What a contact's page says of its documents, without a widget: which documents of both sides
// are its own, newest first, how many are open and past due, and what it bought or sold this
// year net of tax.
#include "accounting/src/data/schema/trade_document.h"

#include <QDate>
#include <QString>

#include <vector>

namespace oz::accounting {

// The sales then the purchases of `contactId`, by issue day, newest first.
[[nodiscard]] std::vector<TradeDocument> contactDocuments(const std::vector<TradeDocument> &sales,
                                                          const std::vector<TradeDocument> &purchases,
                                                          const QString &contactId);

struct ContactDocumentFigures {
    int open = 0;
    int overdue = 0;
    qint64 overdueMinor = 0; // what the overdue documents still owe
    // The subtotals of this year's documents that are neither drafts nor void, credits negative.
    qint64 turnoverMinor = 0;
};

[[nodiscard]] ContactDocumentFigures contactDocumentFigures(const std::vector<TradeDocument> &documents, QDate today);

// "Invoice INV-0007", or "Invoice (draft)" for a document without a number.
[[nodiscard]] QString contactDocumentLabel(const TradeDocument &document);

} // namespace oz::accounting
