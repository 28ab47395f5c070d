#pragma once
// The local invoices database: the invoices, invoice_line_items and payments tables over one
// lazily opened connection, whose first statement creates or upgrades the schema. One per
// session scope, owned by appDatabaseProvider, which closes it when the scope is disposed.
// The application only reads it.
#include "core/app_database/invoice.h"
#include "core/app_database/invoice_line_items_table.h"
#include "core/app_database/invoice_list_change.h"
#include "core/app_database/invoices_table.h"
#include "core/app_database/payments_table.h"
#include "toolkit/async/stream.h"
#include "toolkit/sql/connection.h"
#include "toolkit/sql/ordering_term.h"

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>
#include <vector>

namespace oz {

class AppDatabase final
{
public:
    static constexpr int kSchemaVersion = 1;

    // Takes the connection, normally the one openConnection() makes, and installs the schema
    // step that runs when it opens.
    explicit AppDatabase(std::unique_ptr<tk::sql::Connection> connection);

    [[nodiscard]] const InvoicesTable &invoices() const { return m_invoices; }
    [[nodiscard]] const InvoiceLineItemsTable &invoiceLineItems() const { return m_invoiceLineItems; }
    [[nodiscard]] const PaymentsTable &payments() const { return m_payments; }
    [[nodiscard]] tk::sql::Connection &connection() const { return *m_connection; }

    // Every row of invoices, in the given order (or SQLite's own without one). A row that
    // breaks the record's rules fails the whole read.
    [[nodiscard]] QCoro::Task<std::vector<Invoice>> selectInvoices(
        std::optional<tk::sql::OrderingTerm> ordering = std::nullopt) const;

    // The same rows, emitted when listened to and again after every write to invoices made
    // through this database, each with what changed since the last. A failed read is
    // delivered as the stream's error.
    [[nodiscard]] tk::Stream<InvoiceListChange> watchInvoices(
        std::optional<tk::sql::OrderingTerm> ordering = std::nullopt) const;

    // No statement runs afterwards.
    [[nodiscard]] QCoro::Task<> close() const;

private:
    std::unique_ptr<tk::sql::Connection> m_connection;
    InvoicesTable m_invoices;
    InvoiceLineItemsTable m_invoiceLineItems;
    PaymentsTable m_payments;
};

} // namespace oz
