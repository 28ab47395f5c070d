#pragma once
// A quotation as printed pages and as a PDF, on the same frame and look as the document PDF:
// the logo and letterhead headed "QUOTATION", the customer under "Prepared for" beside the
// quote's facts, the lines (a "DISC %" column only when a line is discounted; heading and
// comment lines unnumbered and without figures), the tax by rate, the totals, notes and terms.
#include "accounting/src/data/schema/product.h"
#include "accounting/src/data/schema/tax_code.h"
#include "accounting/src/domain/book_settings.h"
#include "accounting/src/domain/company_logo.h"
#include "accounting/src/domain/quote_bundle.h"
#include "accounting/src/ui/pdf/pdf_theme.h"
#include "accounting/src/ui/pdf/print_page.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <optional>

namespace oz::accounting {

struct QuotePage {
    QuoteBundle bundle;
    BookSettings settings;
    std::optional<CompanyLogo> logo;
    QHash<QString, TaxCode> taxCodes;
    QHash<QString, Product> products; // whose names stand in for missing descriptions

    [[nodiscard]] PrintDocument layOut(const PdfTheme &theme) const;
};

// Priced: a quantity, and a price, a product or a sale product. Every other line is text only.
[[nodiscard]] bool isPricedQuoteLine(const QuoteLine &line);

// Throws when the theme cannot be loaded.
[[nodiscard]] QByteArray buildQuotePdf(const QuotePage &page);

} // namespace oz::accounting
