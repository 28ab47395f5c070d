#pragma once
// One organization's books as the accounting module sees them: the books client, the session
// the books were opened with, and the whole-book operations (backup files, the safety copy
// written before a destructive operation, restore, erase). The scope's booksProvider makes
// one per opened accounting module and closes it with the scope; the scan inbox wraps its own
// client in a second one. Each service of the books is a ServiceSlot member with an accessor
// of its name (documents(), payments() ...), made on first use with this client.
#include "accounting/src/data/remote/books_api.h"
#include "accounting/src/services/audit_service.h"
#include "accounting/src/services/auto_quote_service.h"
#include "accounting/src/services/banking_service.h"
#include "accounting/src/services/bill_scan_service.h"
#include "accounting/src/services/books_backup.h"
#include "accounting/src/services/budget_service.h"
#include "accounting/src/services/catalog_service.h"
#include "accounting/src/services/chart_service.h"
#include "accounting/src/services/directory_service.h"
#include "accounting/src/services/document_service.h"
#include "accounting/src/services/inventory_service.h"
#include "accounting/src/services/ledger_service.h"
#include "accounting/src/services/material_service.h"
#include "accounting/src/services/payment_service.h"
#include "accounting/src/services/pricing_service.h"
#include "accounting/src/services/purchasing_service.h"
#include "accounting/src/services/quote_service.h"
#include "accounting/src/services/report_service.h"
#include "accounting/src/services/sale_product_service.h"
#include "accounting/src/services/service_slot.h"
#include "accounting/src/services/settings_service.h"
#include "accounting/src/services/tax_service.h"
#include "accounting/src/session/accounting_session.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <memory>

namespace oz::accounting {

class Books final
{
public:
    // The folder below the documents folder that holds the safety copies.
    static constexpr const char *kSafetyFolder = "Ozmira accounting backups";

    Books(std::shared_ptr<BooksApi> api, AccountingSession session);

    // A Books around a new client made from the session, without the scan-inbox flag. Opens
    // no socket: whoever owns it connects the client.
    [[nodiscard]] static std::shared_ptr<Books> connect(const AccountingSession &session);

    [[nodiscard]] BooksApi &api() const { return *m_api; }
    [[nodiscard]] const AccountingSession &session() const { return m_session; }

    [[nodiscard]] DocumentService &documents() { return m_documents.get(*m_api); }
    [[nodiscard]] PaymentService &payments() { return m_payments.get(*m_api); }
    [[nodiscard]] LedgerService &ledger() { return m_ledger.get(*m_api); }
    [[nodiscard]] SettingsService &settings() { return m_settings.get(*m_api); }
    [[nodiscard]] BankingService &banking() { return m_banking.get(*m_api); }
    [[nodiscard]] ChartService &chart() { return m_chart.get(*m_api); }
    [[nodiscard]] AuditService &audit() { return m_audit.get(*m_api); }
    [[nodiscard]] ReportService &reports() { return m_reports.get(*m_api); }
    [[nodiscard]] InventoryService &inventory() { return m_inventory.get(*m_api); }
    [[nodiscard]] PurchasingService &purchasing() { return m_purchasing.get(*m_api); }
    [[nodiscard]] QuoteService &quotes() { return m_quotes.get(*m_api); }
    [[nodiscard]] CatalogService &catalog() { return m_catalog.get(*m_api); }
    [[nodiscard]] PricingService &pricing() { return m_pricing.get(*m_api); }
    [[nodiscard]] TaxService &tax() { return m_tax.get(*m_api); }
    [[nodiscard]] AutoQuoteService &autoQuotes() { return m_autoQuotes.get(*m_api); }
    [[nodiscard]] SaleProductService &saleProducts() { return m_saleProducts.get(*m_api); }
    [[nodiscard]] MaterialService &materials() { return m_materials.get(*m_api); }
    [[nodiscard]] BillScanService &billScan() { return m_billScan.get(*m_api); }
    [[nodiscard]] DirectoryService &directory() { return m_directory.get(*m_api); }
    [[nodiscard]] BudgetService &budgets() { return m_budgets.get(*m_api); }

    // Closes the client: its socket, streams and HTTP client.
    [[nodiscard]] QCoro::Task<> close() const;

    // Writes the whole books to `path` ("transfer.export"), then has the server record the
    // backup ("audit.backup"). The file is replaced only once the new one is whole.
    [[nodiscard]] QCoro::Task<> backupTo(QString path) const;
    // A backup into the safety folder of the documents folder, named after `reason` and the
    // moment; it never replaces an earlier copy, and it is read back as a restore would read it
    // (a copy that does not read is removed and the call fails). Returns its path.
    [[nodiscard]] QCoro::Task<QString> safetyBackup(QString reason = QStringLiteral("restore")) const;
    // Replaces the books with `backup`. A backup of another organization is refused unless
    // allowsCrossOrgRestore() answered true since the last such restore, so no screen can
    // skip that question.
    [[nodiscard]] QCoro::Task<> restoreFrom(BooksBackup backup);
    // Erases the books; `confirmName` is what the user typed. The number of projects kept
    // (the reply's "projects"), else 0.
    [[nodiscard]] QCoro::Task<qint64> eraseAll(QString confirmName) const;
    // Whether the server lets this organization restore another organization's backup.
    [[nodiscard]] QCoro::Task<bool> allowsCrossOrgRestore();

private:
    std::shared_ptr<BooksApi> m_api;
    AccountingSession m_session;
    bool m_crossOrgRestoreAllowed = false;
    ServiceSlot<DocumentService> m_documents;
    ServiceSlot<PaymentService> m_payments;
    ServiceSlot<LedgerService> m_ledger;
    ServiceSlot<SettingsService> m_settings;
    ServiceSlot<BankingService> m_banking;
    ServiceSlot<ChartService> m_chart;
    ServiceSlot<AuditService> m_audit;
    ServiceSlot<ReportService> m_reports;
    ServiceSlot<InventoryService> m_inventory;
    ServiceSlot<PurchasingService> m_purchasing;
    ServiceSlot<QuoteService> m_quotes;
    ServiceSlot<CatalogService> m_catalog;
    ServiceSlot<PricingService> m_pricing;
    ServiceSlot<TaxService> m_tax;
    ServiceSlot<AutoQuoteService> m_autoQuotes;
    ServiceSlot<SaleProductService> m_saleProducts;
    ServiceSlot<MaterialService> m_materials;
    ServiceSlot<BillScanService> m_billScan;
    ServiceSlot<DirectoryService> m_directory;
    ServiceSlot<BudgetService> m_budgets;
};

} // namespace oz::accounting
