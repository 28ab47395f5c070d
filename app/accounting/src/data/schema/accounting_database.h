#pragma once
// The client's handle on a books file that an earlier version kept on this computer: the 23
// tables and 5 indexes of the books schema over one lazily opened SQLite connection. The first
// statement opens the file; an empty file (stored version 0) then gets the whole schema and
// version 1, a file of any other version fails that statement and is left as it is, and every
// opening switches foreign keys on so that the tables' references and cascades hold. The
// client only reads such a file (the upload of locally kept books); one object lives for one
// upload, which closes it.
#include "accounting/src/data/schema/books_index.h"
#include "accounting/src/data/schema/books_tables.h"

#include <toolkit/sql/connection.h>
#include <toolkit/sql/row.h>
#include <toolkit/sql/statement.h>
#include <toolkit/sql/table_schema.h>

#include <QCoro/QCoroTask>

#include <array>
#include <memory>
#include <vector>

namespace oz::accounting {

class AccountingDatabase final
{
public:
    static constexpr int kSchemaVersion = 1;

    // Takes the connection and installs the schema step that runs when it opens.
    explicit AccountingDatabase(std::unique_ptr<tk::sql::Connection> connection);
    // The books file at `path` opened read-only: it must exist and be of kSchemaVersion, and
    // no statement can write to it.
    [[nodiscard]] static AccountingDatabase reading(const QString &path);

    // The table objects, in schema order.
    [[nodiscard]] const Settings &settings() const { return std::get<Settings>(m_tables); }
    [[nodiscard]] const AuditEvents &auditEvents() const { return std::get<AuditEvents>(m_tables); }
    [[nodiscard]] const Accounts &accounts() const { return std::get<Accounts>(m_tables); }
    [[nodiscard]] const TaxCodes &taxCodes() const { return std::get<TaxCodes>(m_tables); }
    [[nodiscard]] const JournalEntries &journalEntries() const { return std::get<JournalEntries>(m_tables); }
    [[nodiscard]] const JournalLines &journalLines() const { return std::get<JournalLines>(m_tables); }
    [[nodiscard]] const Reconciliations &reconciliations() const { return std::get<Reconciliations>(m_tables); }
    [[nodiscard]] const Contacts &contacts() const { return std::get<Contacts>(m_tables); }
    [[nodiscard]] const Projects &projects() const { return std::get<Projects>(m_tables); }
    [[nodiscard]] const TradeDocuments &tradeDocuments() const { return std::get<TradeDocuments>(m_tables); }
    [[nodiscard]] const DocumentLines &documentLines() const { return std::get<DocumentLines>(m_tables); }
    [[nodiscard]] const Payments &payments() const { return std::get<Payments>(m_tables); }
    [[nodiscard]] const PaymentAllocations &paymentAllocations() const { return std::get<PaymentAllocations>(m_tables); }
    [[nodiscard]] const CreditAllocations &creditAllocations() const { return std::get<CreditAllocations>(m_tables); }
    [[nodiscard]] const Products &products() const { return std::get<Products>(m_tables); }
    [[nodiscard]] const Warehouses &warehouses() const { return std::get<Warehouses>(m_tables); }
    [[nodiscard]] const StockMovements &stockMovements() const { return std::get<StockMovements>(m_tables); }
    [[nodiscard]] const PriceLists &priceLists() const { return std::get<PriceLists>(m_tables); }
    [[nodiscard]] const PriceListItems &priceListItems() const { return std::get<PriceListItems>(m_tables); }
    [[nodiscard]] const ContactPrices &contactPrices() const { return std::get<ContactPrices>(m_tables); }
    [[nodiscard]] const Budgets &budgets() const { return std::get<Budgets>(m_tables); }
    [[nodiscard]] const BudgetLines &budgetLines() const { return std::get<BudgetLines>(m_tables); }
    [[nodiscard]] const TaxReturns &taxReturns() const { return std::get<TaxReturns>(m_tables); }

    [[nodiscard]] const BooksIndex &idxJournalEntriesDate() const { return kBooksIndexes[0]; }
    [[nodiscard]] const BooksIndex &idxJournalLinesEntry() const { return kBooksIndexes[1]; }
    [[nodiscard]] const BooksIndex &idxJournalLinesAccount() const { return kBooksIndexes[2]; }
    [[nodiscard]] const BooksIndex &idxTradeDocumentsKind() const { return kBooksIndexes[3]; }
    [[nodiscard]] const BooksIndex &idxStockMovementsProduct() const { return kBooksIndexes[4]; }

    // Every table's schema in schema order, as creation uses them.
    [[nodiscard]] static const std::vector<const tk::sql::TableSchema *> &tableSchemas();

    // Plain SQL with bound values: rows as column name (or alias) to stored value.
    [[nodiscard]] QCoro::Task<std::vector<tk::sql::Row>> select(tk::sql::Statement statement) const;
    // The one row of a select; throws SqlError when there is none or more than one.
    [[nodiscard]] QCoro::Task<tk::sql::Row> selectSingle(tk::sql::Statement statement) const;

    // Closes the connection; every later statement fails.
    [[nodiscard]] QCoro::Task<> close() const;

private:
    std::unique_ptr<tk::sql::Connection> m_connection;
    BooksTables m_tables;
};

} // namespace oz::accounting
