#pragma once
// One document as the document view and editor open it: the row, its lines in the server's
// order, its contact if it has one, and every payment or credit applied to it.
#include "accounting/src/data/schema/contact.h"
#include "accounting/src/data/schema/document_line.h"
#include "accounting/src/data/schema/trade_document.h"

#include <toolkit/json/json_node.h>

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace oz::accounting {

// A payment or credit applied to the document. A payment allocation can be unallocated (by
// `id`) or its payment voided (by `paymentId`); a credit allocation (`isCredit`) removed by `id`.
struct AllocationView {
    QString id;
    QDate date;
    qint64 amountMinor = 0;
    QString label; // composed by the server, shown as it stands
    bool isCredit = false;
    std::optional<QString> paymentId;
    std::optional<QString> otherDocumentId;

    // Throws DecodeError on a missing or mistyped key.
    [[nodiscard]] static AllocationView fromJson(const tk::JsonNode &json);

    friend bool operator==(const AllocationView &, const AllocationView &) = default;
};

struct DocumentBundle {
    TradeDocument document;
    std::vector<DocumentLine> lines;
    std::optional<Contact> contact;
    std::vector<AllocationView> allocations;

    // Throws DecodeError unless every part decodes; one bad allocation fails the whole bundle.
    [[nodiscard]] static DocumentBundle fromJson(const tk::JsonNode &json);
};

} // namespace oz::accounting
