#pragma once
// The six trade documents of the books, in their declaration order: invoices, credit notes
// and receipts are sales; bills, supplier credits and expenses are purchases.

namespace oz::accounting {

enum class DocumentKind { invoice, creditNote, bill, supplierCredit, expense, receipt };

[[nodiscard]] constexpr bool isPurchase(DocumentKind kind)
{
    return kind == DocumentKind::bill || kind == DocumentKind::supplierCredit || kind == DocumentKind::expense;
}

} // namespace oz::accounting
