#pragma once
// A change set: the names of the books tables that one reply, one "books:changed" event or one
// reconnection says have changed. Every live load whose tables meet it loads again. A published
// change set is never empty.
#include <QString>

#include <array>
#include <set>

namespace oz::accounting {

using ChangeSet = std::set<QString>;

// Published on every reconnection of the books socket, when anything may have changed while it
// was away. Tables that only some providers name ("sale_products", "material_groups" and the
// like) are not in it, so streams that watch only those do not reload on a reconnection.
inline constexpr std::array<const char *, 29> kFullTableSet = {
    "settings",         "company_logo",         "audit_events",    "accounts",           "tax_codes",
    "journal_entries",  "journal_lines",        "reconciliations", "contacts",           "projects",
    "project_contacts", "trade_documents",      "document_lines",  "payments",           "payment_allocations",
    "credit_allocations", "products",           "warehouses",      "stock_movements",    "purchase_orders",
    "purchase_order_lines", "quotes",           "quote_lines",     "price_lists",        "price_list_items",
    "contact_prices",   "budgets",              "budget_lines",    "tax_returns",
};

[[nodiscard]] ChangeSet fullTableSet();

// True when the two sets share at least one table.
[[nodiscard]] bool meets(const ChangeSet &changed, const ChangeSet &watched);

} // namespace oz::accounting
