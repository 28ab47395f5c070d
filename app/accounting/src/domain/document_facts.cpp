/*
 * Answers what lists ask about a document, from its own fields. Being overdue takes an open
 * status, a due day and a day key below today's: a document due on 20250307 is overdue from
 * 20250308.
 */
#include "accounting/src/domain/document_facts.h"

#include "accounting/src/data/dates.h"

namespace oz::accounting {

QString documentTitle(const TradeDocument &document)
{
    if (document.number)
        return *document.number;
    return QStringLiteral("Draft ") + QString(label(document.kind)).toLower();
}

bool isOverdue(const TradeDocument &document, QDate today)
{
    const bool open = document.status == DocumentStatus::awaitingPayment || document.status == DocumentStatus::partiallyPaid;
    return open && document.dueDate && dayKey(*document.dueDate) < dayKey(today);
}

bool isCredit(DocumentKind kind)
{
    return kind == DocumentKind::creditNote || kind == DocumentKind::supplierCredit;
}

qint64 outstandingOf(const TradeDocument &document)
{
    // The result is not clamped: a total of 10000 with 12000 paid gives -2000.
    return document.totalMinor - document.paidMinor;
}

} // namespace oz::accounting
