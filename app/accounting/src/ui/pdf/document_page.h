#pragma once
// One trade document laid out as printed pages: the letterhead with the document's heading,
// the party box beside the facts, the lines table flowing over as many pages as it needs, the
// notes, terms and ZATCA QR code beside the totals, and on every page the top bar, the footer
// with "Page n of N" and the status mark (DRAFT, VOID, PAID). The PDF and the page on screen
// are both drawn from it.
#include "accounting/src/data/schema/tax_code.h"
#include "accounting/src/domain/book_settings.h"
#include "accounting/src/domain/document_bundle.h"
#include "accounting/src/ui/pdf/pdf_theme.h"
#include "accounting/src/ui/pdf/print_page.h"

#include <QHash>
#include <QString>

#include <optional>

namespace oz::accounting {

struct DocumentPage {
    DocumentBundle bundle;
    BookSettings settings;
    QHash<QString, TaxCode> taxCodes;
    // The code of the document's project and the name of its payment account, as the caller's
    // lookups found them; empty leaves the fact out.
    QString projectCode;
    QString paymentAccountName;

    // Throws when the ZATCA QR payload cannot be made (a field over 255 bytes).
    [[nodiscard]] PrintDocument layOut(const PdfTheme &theme) const;
};

// The word over a document's pages: "DRAFT", "VOID", or "PAID" (not for an expense or money
// received); none for any other.
[[nodiscard]] std::optional<PrintMark> documentMark(const TradeDocument &document);

// What the page's foot says: the invoice footer on sales documents when there is one, else
// the company name.
[[nodiscard]] QString documentFooter(const TradeDocument &document, const BookSettings &settings);

} // namespace oz::accounting
