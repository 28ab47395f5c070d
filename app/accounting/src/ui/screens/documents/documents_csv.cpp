/*
 * Turns a list of documents into the text rows of a CSV export, in the order given and without
 * filtering, so the caller decides what is listed.
 */
#include "accounting/src/ui/screens/documents/documents_csv.h"

#include "accounting/src/domain/day_text.h"
#include "accounting/src/ui/screens/trade/trade_search.h"

namespace oz::accounting {

std::vector<AcCsvRow> documentsCsvRows(bool sales, const std::vector<TradeDocument> &documents,
                                       const QHash<QString, Contact> &contacts, const Money &money)
{
    std::vector<AcCsvRow> rows;
    // One more than the documents, for the header row.
    rows.reserve(documents.size() + 1);
    // Cells are matched to headings by position alone: a column added or moved here needs the same
    // change in the row below.
    rows.push_back({QStringLiteral("Number"), QStringLiteral("Type"),
                    sales ? QStringLiteral("Customer") : QStringLiteral("Supplier"), QStringLiteral("Date"),
                    QStringLiteral("Due"), QStringLiteral("Reference"), QStringLiteral("Net"), QStringLiteral("Tax"),
                    QStringLiteral("Total"), QStringLiteral("Paid"), QStringLiteral("Status")});
    // A missing due date or reference becomes an empty cell rather than being left out, which
    // would shift the amounts after it under the wrong headings.
    for (const TradeDocument &document : documents)
        rows.push_back({document.number.value_or(QStringLiteral("Draft")), QString(label(document.kind)),
                        tradeContactName(document, contacts),
                        formatDay(document.issueDate.date()),
                        document.dueDate ? formatDay(document.dueDate->date()) : QString(),
                        document.reference.value_or(QString()), money.editable(document.subtotalMinor),
                        money.editable(document.taxMinor), money.editable(document.totalMinor),
                        money.editable(document.paidMinor), QString(label(document.status))});
    return rows;
}

} // namespace oz::accounting
