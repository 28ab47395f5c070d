/*
 * Picks a document's heading by its kind: the regime's title for invoices and credit notes, a
 * fixed word for the others.
 */
#include "accounting/src/ui/pdf/document_heading.h"

namespace oz::accounting {

QString documentHeading(const TradeDocument &document, const BookSettings &settings)
{
    switch (document.kind) {
    case DocumentKind::invoice:
        return settings.regime().invoiceTitle;
    case DocumentKind::creditNote:
        return settings.regime().creditNoteTitle;
    case DocumentKind::bill:
        return QStringLiteral("Bill");
    case DocumentKind::supplierCredit:
        return QStringLiteral("Supplier credit");
    case DocumentKind::expense:
        return QStringLiteral("Expense");
    case DocumentKind::receipt:
        return QStringLiteral("Receipt");
    }
    // A kind without a case above gets an empty heading.
    return {};
}

} // namespace oz::accounting
