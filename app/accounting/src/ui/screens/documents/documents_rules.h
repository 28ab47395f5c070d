#pragma once
// What the sales and purchases lists make of one side's documents, without a widget: the kinds
// of each side, the status tabs, which documents pass the page's filters, and the four figures
// over the whole side whatever the filters.
#include "accounting/src/data/schema/contact.h"
#include "accounting/src/data/schema/trade_document.h"
#include "accounting/src/domain/document_facts.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QString>

#include <optional>
#include <vector>

namespace oz::accounting {

enum class DocumentStatusTab { all, draft, open, overdue, paid, voided };

// "Invoices", "Credit notes", ... "Money received" stays as it is.
[[nodiscard]] QString pluralLabel(DocumentKind kind);

// "All statuses", "Draft", "Open", "Overdue", "Paid", "Void".
[[nodiscard]] QString statusTabLabel(DocumentStatusTab tab);
// The side's kinds in declaration order: invoice, credit note, money received; or bill,
// supplier credit, expense.
[[nodiscard]] std::vector<DocumentKind> kindsOfSide(bool sales);
// Invoice on the sales side, bill on the purchases side.
[[nodiscard]] DocumentKind primaryKindOf(bool sales);

struct DocumentsFilter {
    std::optional<DocumentKind> kind;
    DocumentStatusTab status = DocumentStatusTab::all;
    QString query; // lower case, untrimmed; empty matches every document

    friend bool operator==(const DocumentsFilter &, const DocumentsFilter &) = default;
};

// The kind, the status tab, then the query within the number, the contact's name or the
// reference.
[[nodiscard]] bool passesFilter(const TradeDocument &document, const DocumentsFilter &filter,
                                const QHash<QString, Contact> &contacts, QDate today);
// The documents that pass, in the side's order.
[[nodiscard]] std::vector<TradeDocument> filteredDocuments(const std::vector<TradeDocument> &documents,
                                                           const DocumentsFilter &filter,
                                                           const QHash<QString, Contact> &contacts, QDate today);

// The figures of a side. Credit notes and supplier credits count only among the drafts.
struct DocumentFigures {
    int drafts = 0;
    qint64 draftsTotal = 0;
    int open = 0;
    qint64 outstanding = 0;
    int overdue = 0;
    qint64 overdueOutstanding = 0;
    int settled = 0;      // paid and changed within the 30 days before `now`
    qint64 settledTotal = 0;

    friend bool operator==(const DocumentFigures &, const DocumentFigures &) = default;
};

[[nodiscard]] DocumentFigures documentFigures(const std::vector<TradeDocument> &documents, const QDateTime &now,
                                              QDate today);

// "1 open document", "0 open documents".
[[nodiscard]] QString openDocumentsNote(int count);

} // namespace oz::accounting
