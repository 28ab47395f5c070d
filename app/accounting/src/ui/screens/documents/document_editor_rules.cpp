/*
 * Holds the rules of the document editor as plain functions: they take values, return values and
 * keep no state. documentLineInputs turns the grid's texts into inputs, dropping what isBlankLine
 * rejects, and taxRows then pairs those inputs by position with the lines computed from them.
 * Since blank lines are gone by then, a position in the inputs is not a row number of the grid.
 */
#include "accounting/src/ui/screens/documents/document_editor_rules.h"

#include "accounting/src/domain/number_format.h"
#include "accounting/src/domain/parse_number.h"

#include <algorithm>
#include <cstdlib>

namespace oz::accounting {
namespace {

constexpr int kEditorFallbackTermsDays = 30;

// The first account with the role wins; nullopt when no account has it.
std::optional<QString> editorAccountWithRole(const std::vector<Account> &accounts, SystemAccountRole role)
{
    for (const Account &account : accounts)
        if (account.systemRole == role)
            return account.id;
    return std::nullopt;
}

} // namespace

bool hasDueDate(DocumentKind kind)
{
    return kind == DocumentKind::invoice || kind == DocumentKind::bill;
}

bool paysDirectly(DocumentKind kind)
{
    return kind == DocumentKind::expense || kind == DocumentKind::receipt;
}

QString contactLabel(DocumentKind kind)
{
    return isPurchase(kind) ? QStringLiteral("Supplier") : QStringLiteral("Customer");
}

QString referenceLabel(DocumentKind kind)
{
    // There is no default label, so a compiler that checks enum switches can point here when a
    // kind is added.
    switch (kind) {
    case DocumentKind::bill:
        return QStringLiteral("Supplier invoice no.");
    case DocumentKind::expense:
        return QStringLiteral("Receipt no.");
    case DocumentKind::creditNote:
    case DocumentKind::supplierCredit:
        return QStringLiteral("Reason / original document");
    case DocumentKind::invoice:
    case DocumentKind::receipt:
        break;
    }
    return QStringLiteral("Reference / PO no.");
}

QString issueDateLabel(DocumentKind kind)
{
    return kind == DocumentKind::bill ? QStringLiteral("Bill date") : QStringLiteral("Document date");
}

// Terms of 0 days count as set and make the document due on its issue date. With no contact terms
// and a default of 14, 1 March gives 15 March.
QDate dueDateFor(QDate issueDate, std::optional<qint64> contactTermsDays, std::optional<int> defaultTermsDays)
{
    // Calendar days: a clock change in between moves no due date.
    const qint64 days = contactTermsDays ? *contactTermsDays : defaultTermsDays.value_or(kEditorFallbackTermsDays);
    return issueDate.addDays(days);
}

// Quantity, account and tax code do not count, because a new line already carries them. A price
// that cannot be parsed counts as 0.
bool isBlankLine(const EditorLineTexts &line, const Money &money)
{
    return line.description.trimmed().isEmpty() && !line.productId && money.parse(line.unitPrice).value_or(0) == 0;
}

std::vector<DocumentLineInput> documentLineInputs(const std::vector<EditorLineTexts> &lines, const Money &money)
{
    std::vector<DocumentLineInput> inputs;
    inputs.reserve(lines.size());
    for (const EditorLineTexts &line : lines) {
        if (isBlankLine(line, money))
            continue;
        // Text that cannot be parsed becomes 0 and a missing account an empty string, so a
        // half-typed line is still passed on.
        inputs.push_back({.productId = line.productId,
                          .description = line.description.trimmed(),
                          .quantity = parseNumber(line.quantity).value_or(0),
                          .unitPriceMinor = money.parse(line.unitPrice).value_or(0),
                          .discountPercent = parseNumber(line.discount).value_or(0),
                          .accountId = line.accountId.value_or(QString()),
                          .taxCodeId = line.taxCodeId,
                          .projectId = std::nullopt,
                          .warehouseId = line.warehouseId});
    }
    return inputs;
}

// Returns the account first, then the tax code. The account is settled first because its default
// tax code stands in when the product brings none.
std::pair<std::optional<QString>, std::optional<QString>>
productLineAccounts(DocumentKind kind, const Product &product, const std::vector<Account> &accounts)
{
    std::optional<QString> accountId;
    std::optional<QString> taxCodeId;
    if (!isPurchase(kind)) {
        accountId = product.salesAccountId ? product.salesAccountId : editorAccountWithRole(accounts, SystemAccountRole::defaultSales);
        taxCodeId = product.salesTaxCodeId;
    } else if (product.kind == ProductKind::stock) {
        // Stock bought goes on the shelf, whatever the product's own purchase account says.
        accountId = editorAccountWithRole(accounts, SystemAccountRole::inventory);
        taxCodeId = product.purchaseTaxCodeId;
    } else {
        accountId = product.purchaseAccountId ? product.purchaseAccountId
                                              : editorAccountWithRole(accounts, SystemAccountRole::defaultPurchases);
        taxCodeId = product.purchaseTaxCodeId;
    }
    if (!taxCodeId && accountId) {
        const auto found = std::find_if(accounts.begin(), accounts.end(), [&](const Account &account) { return account.id == *accountId; });
        if (found != accounts.end())
            taxCodeId = found->defaultTaxCodeId;
    }
    return {accountId, taxCodeId};
}

// With net 10000 and tax 500 this gives 10500 for inclusive prices, and 10000 for exclusive prices
// or self-assessed tax.
qint64 shownLineAmount(const LineAmounts &amounts, bool taxInclusive)
{
    return taxInclusive && !amounts.selfAssessed ? amounts.net + amounts.tax : amounts.net;
}

std::vector<std::pair<QString, qint64>> taxRows(const ComputedDocument &computed, const std::vector<DocumentLineInput> &lines,
                                                const QHash<QString, TaxCode> &taxCodes, const QString &taxName)
{
    std::vector<std::pair<QString, qint64>> rows;
    // `lines` must be the list `computed` was made from, since the two are matched by index; the
    // double bound stops at the shorter one.
    for (std::size_t index = 0; index < lines.size() && index < computed.lines.size(); ++index) {
        const LineAmounts &amounts = computed.lines[index];
        const qint64 tax = amounts.selfAssessed ? 0 : amounts.tax;
        const std::optional<QString> &code = lines[index].taxCodeId;
        if (tax == 0 || !code || !taxCodes.contains(*code))
            continue;
        // The key is the visible label, so two codes with the same rate share a row: taxes of 500
        // and 250 at 5% make one row of 750.
        const QString key = taxName + QLatin1Char(' ') + formatPercent(taxCodes.value(*code).rate);
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const auto &each) { return each.first == key; });
        if (row == rows.end())
            rows.emplace_back(key, tax);
        else
            row->second += tax;
    }
    return rows;
}

// The difference is positive when our total is the higher one. The tolerance is one minor unit per
// line but at least 2: one line lets 2 through, five lines let 5 through.
InvoiceTotalCheck checkInvoiceTotal(qint64 computedTotal, qint64 scannedTotal, int lineCount)
{
    const qint64 difference = computedTotal - scannedTotal;
    return {.difference = difference, .matches = std::llabs(difference) <= std::max(lineCount, 2)};
}

} // namespace oz::accounting
