#pragma once
// What the document editor decides without its views: which header fields a kind shows and
// how they are labelled, when a document falls due, how the typed line texts become the lines
// sent to the server, what a chosen product puts on a line, and the tax rows and the check of a
// scanned total that the totals panel shows.
#include "accounting/src/data/enums.h"
#include "accounting/src/data/schema/account.h"
#include "accounting/src/data/schema/product.h"
#include "accounting/src/data/schema/tax_code.h"
#include "accounting/src/domain/computed_document.h"
#include "accounting/src/domain/document_line_input.h"
#include "accounting/src/domain/money.h"

#include <QDate>
#include <QHash>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace oz::accounting {

// Only invoices and bills fall due; the other kinds are settled when they are written or credit.
[[nodiscard]] bool hasDueDate(DocumentKind kind);
// Expenses and money received post straight to a bank or cash account.
[[nodiscard]] bool paysDirectly(DocumentKind kind);
[[nodiscard]] QString contactLabel(DocumentKind kind);
[[nodiscard]] QString referenceLabel(DocumentKind kind);
[[nodiscard]] QString issueDateLabel(DocumentKind kind);

// The contact's terms, else the books' default terms, else 30 days after `issueDate`.
[[nodiscard]] QDate dueDateFor(QDate issueDate, std::optional<qint64> contactTermsDays, std::optional<int> defaultTermsDays);

// What the user typed on one line of the grid.
struct EditorLineTexts {
    std::optional<QString> productId;
    std::optional<QString> accountId;
    std::optional<QString> taxCodeId;
    std::optional<QString> warehouseId;
    QString description;
    QString quantity;
    QString unitPrice;
    QString discount;
};

// No description, no product and no price: left out of what is saved and of the totals.
[[nodiscard]] bool isBlankLine(const EditorLineTexts &line, const Money &money);
// The sent lines, blank ones left out, in grid order.
[[nodiscard]] std::vector<DocumentLineInput> documentLineInputs(const std::vector<EditorLineTexts> &lines, const Money &money);

// The account and tax code a product brings to a line of a document of `kind`; none where the
// books do not say.
[[nodiscard]] std::pair<std::optional<QString>, std::optional<QString>>
productLineAccounts(DocumentKind kind, const Product &product, const std::vector<Account> &accounts);

// A line's amount as the grid shows it: with tax when prices include it, unless the buyer
// self-assesses the tax.
[[nodiscard]] qint64 shownLineAmount(const LineAmounts &amounts, bool taxInclusive);

// "VAT 5%" and its sum, one row per rate, in the order the rates first occur.
[[nodiscard]] std::vector<std::pair<QString, qint64>> taxRows(const ComputedDocument &computed,
                                                              const std::vector<DocumentLineInput> &lines,
                                                              const QHash<QString, TaxCode> &taxCodes,
                                                              const QString &taxName);

// A scanned invoice's printed total against ours: a rounding cent per line is let through.
struct InvoiceTotalCheck {
    qint64 difference = 0;
    bool matches = false;
};
[[nodiscard]] InvoiceTotalCheck checkInvoiceTotal(qint64 computedTotal, qint64 scannedTotal, int lineCount);

} // namespace oz::accounting
