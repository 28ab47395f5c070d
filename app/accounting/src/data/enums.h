#pragma once
// The closed sets of values the books share: account classes, subtypes and roles, tax
// categories and sides, journal sources and states, document kinds and states, and the kinds of
// contacts, products, stock movements, projects and payments. A value is stored and sent by its
// declared name only, never by its position; the declaration order is the order in which every
// list of all values is offered.
//
//   enumByName<AccountType>("asset");     // AccountType::asset; "Asset" throws
//   enumValues<TaxCategory>();            // standard ... export_, exempt, ...
//   textForm(AccountType::asset);         // "AccountType.asset"
#include "core/wire/enum_names.h"

#include <QLatin1String>

#include <array>
#include <stdexcept>
#include <string_view>

namespace oz::accounting {

enum class AccountType { asset, liability, equity, income, expense };

enum class AccountSubtype {
    bank,
    cash,
    receivable,
    inventory,
    taxReceivable,
    currentAsset,
    fixedAsset,
    payable,
    taxPayable,
    currentLiability,
    longTermLiability,
    equity,
    retainedEarnings,
    revenue,
    otherIncome,
    costOfSales,
    operatingExpense,
    otherExpense,
};

// The one account that the books use for each fixed purpose.
enum class SystemAccountRole {
    arControl,
    apControl,
    vatOutput,
    vatInput,
    vatSettlement,
    inventory,
    cogs,
    retainedEarnings,
    openingBalanceEquity,
    stockAdjustment,
    defaultSales,
    defaultPurchases,
    defaultBank,
};

// `export_` is the books' "export": the bare word is reserved in C++.
enum class TaxCategory { standard, reduced, zeroRated, export_, exempt, reverseCharge, imports, outOfScope };

enum class TaxDirection { sales, purchases };

// The six document values carry the names, in the order, of DocumentKind.
enum class JournalSource {
    manual,
    invoice,
    creditNote,
    bill,
    supplierCredit,
    expense,
    receipt,
    payment,
    transfer,
    stockAdjustment,
    openingStock,
    taxSettlement,
    reversal,
};

enum class EntryStatus { posted, voided };

// Invoices, credit notes and receipts are sales; bills, supplier credits and expenses purchases.
enum class DocumentKind { invoice, creditNote, bill, supplierCredit, expense, receipt };

enum class DocumentStatus { draft, awaitingPayment, partiallyPaid, paid, voided };

enum class ContactKind { customer, supplier, both };

enum class ProductKind { stock, service, nonStock };

enum class StockMovementSource {
    opening,
    purchase,
    sale,
    adjustment,
    transfer,
    creditNote,
    supplierCredit,
    projectIssue,
    reversal,
};

enum class ProjectStatus { active, onHold, completed, cancelled };

enum class PaymentDirection { received, made };

enum class FilingFrequency { monthly, quarterly };

// The text of every failed lookup by name; the row or record being read fails with it.
inline constexpr const char *kNoEnumValueWithThatName = "No enum value with that name";

// The value whose name is exactly `name` (case matters, nothing is trimmed); throws
// std::invalid_argument otherwise. No default is put in its place.
template <NamedEnum E>
[[nodiscard]] constexpr E enumByName(std::string_view name)
{
    if (const std::optional<E> value = enumFromName<E>(name))
        return *value;
    throw std::invalid_argument(kNoEnumValueWithThatName);
}

// Plural headings of the chart of accounts and of reports.
[[nodiscard]] constexpr QLatin1String label(AccountType type)
{
    constexpr std::array<const char *, 5> kLabels{"Assets", "Liabilities", "Equity", "Income", "Expenses"};
    return QLatin1String(kLabels[std::size_t(type)]);
}

[[nodiscard]] constexpr QLatin1String label(AccountSubtype subtype)
{
    constexpr std::array<const char *, 18> kLabels{
        "Bank",           "Cash",          "Accounts receivable", "Inventory",        "Tax recoverable",     "Current asset",
        "Fixed asset",    "Accounts payable", "Tax payable",      "Current liability", "Long-term liability", "Equity",
        "Retained earnings", "Revenue",     "Other income",        "Cost of sales",    "Operating expense",   "Other expense"};
    return QLatin1String(kLabels[std::size_t(subtype)]);
}

[[nodiscard]] constexpr QLatin1String label(DocumentKind kind)
{
    constexpr std::array<const char *, 6> kLabels{"Invoice", "Credit note",    "Bill",
                                                  "Supplier credit", "Expense", "Money received"};
    return QLatin1String(kLabels[std::size_t(kind)]);
}

[[nodiscard]] constexpr QLatin1String label(DocumentStatus status)
{
    constexpr std::array<const char *, 5> kLabels{"Draft", "Awaiting payment", "Partially paid", "Paid", "Void"};
    return QLatin1String(kLabels[std::size_t(status)]);
}

[[nodiscard]] constexpr QLatin1String label(ProductKind kind)
{
    constexpr std::array<const char *, 3> kLabels{"Stock item", "Service", "Non-stock item"};
    return QLatin1String(kLabels[std::size_t(kind)]);
}

[[nodiscard]] constexpr QLatin1String label(ProjectStatus status)
{
    constexpr std::array<const char *, 4> kLabels{"Active", "On hold", "Completed", "Cancelled"};
    return QLatin1String(kLabels[std::size_t(status)]);
}

[[nodiscard]] constexpr QLatin1String label(FilingFrequency frequency)
{
    return frequency == FilingFrequency::monthly ? QLatin1String("Monthly") : QLatin1String("Quarterly");
}

// The class every subtype belongs to.
[[nodiscard]] constexpr AccountType type(AccountSubtype subtype)
{
    using enum AccountType;
    constexpr std::array<AccountType, 18> kTypes{
        asset,     asset,     asset,  asset,  asset,  asset,   asset,   // bank ... fixedAsset
        liability, liability, liability, liability,                 // payable ... longTermLiability
        equity,    equity,                                          // equity, retainedEarnings
        income,    income,                                          // revenue, otherIncome
        expense,   expense,   expense,                              // costOfSales ... otherExpense
    };
    return kTypes[std::size_t(subtype)];
}

[[nodiscard]] constexpr bool isPurchase(DocumentKind kind)
{
    return kind == DocumentKind::bill || kind == DocumentKind::supplierCredit || kind == DocumentKind::expense;
}

} // namespace oz::accounting

namespace oz {

template <>
struct EnumNames<accounting::AccountType> {
    static constexpr std::string_view kType = "AccountType";
    static constexpr std::array<std::string_view, 5> kNames{"asset", "liability", "equity", "income", "expense"};
};

template <>
struct EnumNames<accounting::AccountSubtype> {
    static constexpr std::string_view kType = "AccountSubtype";
    static constexpr std::array<std::string_view, 18> kNames{
        "bank",          "cash",           "receivable",        "inventory",    "taxReceivable", "currentAsset",
        "fixedAsset",    "payable",        "taxPayable",        "currentLiability", "longTermLiability", "equity",
        "retainedEarnings", "revenue",     "otherIncome",       "costOfSales",  "operatingExpense", "otherExpense",
    };
};

template <>
struct EnumNames<accounting::SystemAccountRole> {
    static constexpr std::string_view kType = "SystemAccountRole";
    static constexpr std::array<std::string_view, 13> kNames{
        "arControl",       "apControl",  "vatOutput",    "vatInput",         "vatSettlement",
        "inventory",       "cogs",       "retainedEarnings", "openingBalanceEquity", "stockAdjustment",
        "defaultSales",    "defaultPurchases", "defaultBank",
    };
};

template <>
struct EnumNames<accounting::TaxCategory> {
    static constexpr std::string_view kType = "TaxCategory";
    static constexpr std::array<std::string_view, 8> kNames{"standard", "reduced",       "zeroRated", "export",
                                                            "exempt",   "reverseCharge", "imports",   "outOfScope"};
};

template <>
struct EnumNames<accounting::TaxDirection> {
    static constexpr std::string_view kType = "TaxDirection";
    static constexpr std::array<std::string_view, 2> kNames{"sales", "purchases"};
};

template <>
struct EnumNames<accounting::JournalSource> {
    static constexpr std::string_view kType = "JournalSource";
    static constexpr std::array<std::string_view, 13> kNames{
        "manual",   "invoice",  "creditNote",      "bill",         "supplierCredit", "expense",  "receipt",
        "payment",  "transfer", "stockAdjustment", "openingStock", "taxSettlement",  "reversal",
    };
};

template <>
struct EnumNames<accounting::EntryStatus> {
    static constexpr std::string_view kType = "EntryStatus";
    static constexpr std::array<std::string_view, 2> kNames{"posted", "voided"};
};

template <>
struct EnumNames<accounting::DocumentKind> {
    static constexpr std::string_view kType = "DocumentKind";
    static constexpr std::array<std::string_view, 6> kNames{"invoice", "creditNote", "bill",
                                                            "supplierCredit", "expense", "receipt"};
};

template <>
struct EnumNames<accounting::DocumentStatus> {
    static constexpr std::string_view kType = "DocumentStatus";
    static constexpr std::array<std::string_view, 5> kNames{"draft", "awaitingPayment", "partiallyPaid", "paid",
                                                            "voided"};
};

template <>
struct EnumNames<accounting::ContactKind> {
    static constexpr std::string_view kType = "ContactKind";
    static constexpr std::array<std::string_view, 3> kNames{"customer", "supplier", "both"};
};

template <>
struct EnumNames<accounting::ProductKind> {
    static constexpr std::string_view kType = "ProductKind";
    static constexpr std::array<std::string_view, 3> kNames{"stock", "service", "nonStock"};
};

template <>
struct EnumNames<accounting::StockMovementSource> {
    static constexpr std::string_view kType = "StockMovementSource";
    static constexpr std::array<std::string_view, 9> kNames{"opening",    "purchase",       "sale",
                                                            "adjustment", "transfer",       "creditNote",
                                                            "supplierCredit", "projectIssue", "reversal"};
};

template <>
struct EnumNames<accounting::ProjectStatus> {
    static constexpr std::string_view kType = "ProjectStatus";
    static constexpr std::array<std::string_view, 4> kNames{"active", "onHold", "completed", "cancelled"};
};

template <>
struct EnumNames<accounting::PaymentDirection> {
    static constexpr std::string_view kType = "PaymentDirection";
    static constexpr std::array<std::string_view, 2> kNames{"received", "made"};
};

template <>
struct EnumNames<accounting::FilingFrequency> {
    static constexpr std::string_view kType = "FilingFrequency";
    static constexpr std::array<std::string_view, 2> kNames{"monthly", "quarterly"};
};

} // namespace oz
