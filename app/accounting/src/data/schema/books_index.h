/*
 * A compile-time list pairing the name, table and columns of an index with the literal SQL that
 * creates it. Neither form is derived from the other, so a changed column must be edited in both.
 */
#pragma once
// The five indexes of the books, each created by its fixed statement after every table.
#include <toolkit/sql/sql.h>

#include <array>

namespace oz::accounting {

struct BooksIndex {
    const char *name;
    const char *table;
    // A one-column index leaves the second place null: {"date"} holds "date" and nullptr, so code
    // walking the columns must skip nulls.
    std::array<const char *, 2> columns;
    tk::sql::SqlLiteral statement;
};

// In creation order.
inline constexpr std::array<BooksIndex, 5> kBooksIndexes{{
    {"idx_journal_entries_date", "journal_entries", {"date"},
     "CREATE INDEX idx_journal_entries_date ON journal_entries (date)"},
    {"idx_journal_lines_entry", "journal_lines", {"entry_id"},
     "CREATE INDEX idx_journal_lines_entry ON journal_lines (entry_id)"},
    {"idx_journal_lines_account", "journal_lines", {"account_id"},
     "CREATE INDEX idx_journal_lines_account ON journal_lines (account_id)"},
    {"idx_trade_documents_kind", "trade_documents", {"kind", "status"},
     "CREATE INDEX idx_trade_documents_kind ON trade_documents (kind, status)"},
    {"idx_stock_movements_product", "stock_movements", {"product_id"},
     "CREATE INDEX idx_stock_movements_product ON stock_movements (product_id)"},
}};

} // namespace oz::accounting
