/*
 * Decides which documents a list shows and sums up a whole side, as plain functions without shared
 * state. The current day and time come in as arguments, so the same input gives the same answer.
 * The tabs and the figures share one notion of an open document, which keeps a tab's rows in step
 * with the figure beside it.
 */
#include "accounting/src/ui/screens/documents/documents_rules.h"

#include "accounting/src/domain/document_facts.h"
#include "accounting/src/ui/screens/trade/trade_search.h"

#include <array>

namespace oz::accounting {
namespace {

// 2,592,000 seconds: a span of elapsed time, not a calendar month.
constexpr qint64 kSettledWindowSeconds = 30 * 24 * 60 * 60;

bool isOpenDocumentStatus(DocumentStatus status)
{
    return status == DocumentStatus::awaitingPayment || status == DocumentStatus::partiallyPaid;
}

bool passesStatusTab(const TradeDocument &document, DocumentStatusTab tab, QDate today)
{
    switch (tab) {
    case DocumentStatusTab::all:
        return true;
    case DocumentStatusTab::draft:
        return document.status == DocumentStatus::draft;
    case DocumentStatusTab::open:
        return isOpenDocumentStatus(document.status);
    case DocumentStatusTab::overdue:
        return isOverdue(document, today);
    case DocumentStatusTab::paid:
        return document.status == DocumentStatus::paid;
    case DocumentStatusTab::voided:
        return document.status == DocumentStatus::voided;
    }
    // Reached only by a value outside the enumerators, which then filters nothing, like the tab
    // for all.
    return true;
}

} // namespace

QString pluralLabel(DocumentKind kind)
{
    // Indexed by the kind's numeric value without a bounds check, so the order here must follow
    // the enum's, and a new kind needs its label.
    static const std::array<QString, 6> kLabels{QStringLiteral("Invoices"),         QStringLiteral("Credit notes"),
                                                QStringLiteral("Bills"),            QStringLiteral("Supplier credits"),
                                                QStringLiteral("Expenses"),         QStringLiteral("Money received")};
    return kLabels[std::size_t(kind)];
}

QString statusTabLabel(DocumentStatusTab tab)
{
    // Indexed the same way by tab: overdue has the value 3 and finds "Overdue".
    static const std::array<QString, 6> kLabels{QStringLiteral("All statuses"), QStringLiteral("Draft"),
                                                QStringLiteral("Open"),         QStringLiteral("Overdue"),
                                                QStringLiteral("Paid"),         QStringLiteral("Void")};
    return kLabels[std::size_t(tab)];
}

std::vector<DocumentKind> kindsOfSide(bool sales)
{
    std::vector<DocumentKind> kinds;
    for (const DocumentKind kind : {DocumentKind::invoice, DocumentKind::creditNote, DocumentKind::bill,
                                    DocumentKind::supplierCredit, DocumentKind::expense, DocumentKind::receipt})
        if (isPurchase(kind) != sales)
            kinds.push_back(kind);
    return kinds;
}

DocumentKind primaryKindOf(bool sales)
{
    return sales ? DocumentKind::invoice : DocumentKind::bill;
}

bool passesFilter(const TradeDocument &document, const DocumentsFilter &filter, const QHash<QString, Contact> &contacts,
                  QDate today)
{
    if (filter.kind && document.kind != *filter.kind)
        return false;
    // The text search runs only for documents that already pass the tab.
    return passesStatusTab(document, filter.status, today) && tradeSearchFinds(document, filter.query, contacts);
}

std::vector<TradeDocument> filteredDocuments(const std::vector<TradeDocument> &documents, const DocumentsFilter &filter,
                                             const QHash<QString, Contact> &contacts, QDate today)
{
    std::vector<TradeDocument> passed;
    for (const TradeDocument &document : documents)
        if (passesFilter(document, filter, contacts, today))
            passed.push_back(document);
    return passed;
}

DocumentFigures documentFigures(const std::vector<TradeDocument> &documents, const QDateTime &now, QDate today)
{
    // With now at noon on 31 March the window opens at noon on 1 March; the comparison below is
    // strict, so a document updated at that very moment is left out.
    const QDateTime settledSince = now.addSecs(-kSettledWindowSeconds);
    DocumentFigures figures;
    for (const TradeDocument &document : documents) {
        if (document.status == DocumentStatus::draft) {
            ++figures.drafts;
            figures.draftsTotal += document.totalMinor;
        }
        // Comes after the drafts are counted: a draft credit note of 5000 adds 1 and 5000 to the
        // draft figures, then goes no further.
        if (isCredit(document.kind))
            continue;
        if (isOpenDocumentStatus(document.status)) {
            ++figures.open;
            figures.outstanding += outstandingOf(document);
            // Nested in the open branch, so the overdue figures are always a part of the open
            // ones.
            if (isOverdue(document, today)) {
                ++figures.overdue;
                figures.overdueOutstanding += outstandingOf(document);
            }
        }
        // Goes by the last update, not by a payment date, so a later change to a paid document
        // brings it back into the window.
        if (document.status == DocumentStatus::paid && document.updatedAt > settledSince) {
            ++figures.settled;
            figures.settledTotal += document.totalMinor;
        }
    }
    return figures;
}

QString openDocumentsNote(int count)
{
    return QString::number(count) + (count == 1 ? QStringLiteral(" open document") : QStringLiteral(" open documents"));
}

} // namespace oz::accounting
