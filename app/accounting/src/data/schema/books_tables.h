#pragma once
// The 23 tables of the books in schema order: the order in which an empty books file gets them
// and the order of AccountingDatabase's table members.
#include "accounting/src/data/schema/account.h"
#include "accounting/src/data/schema/audit_event.h"
#include "accounting/src/data/schema/budget.h"
#include "accounting/src/data/schema/budget_line.h"
#include "accounting/src/data/schema/contact.h"
#include "accounting/src/data/schema/contact_price.h"
#include "accounting/src/data/schema/credit_allocation.h"
#include "accounting/src/data/schema/document_line.h"
#include "accounting/src/data/schema/journal_entry.h"
#include "accounting/src/data/schema/journal_line.h"
#include "accounting/src/data/schema/payment.h"
#include "accounting/src/data/schema/payment_allocation.h"
#include "accounting/src/data/schema/price_list.h"
#include "accounting/src/data/schema/price_list_item.h"
#include "accounting/src/data/schema/product.h"
#include "accounting/src/data/schema/project.h"
#include "accounting/src/data/schema/reconciliation.h"
#include "accounting/src/data/schema/setting_row.h"
#include "accounting/src/data/schema/stock_movement.h"
#include "accounting/src/data/schema/tax_code.h"
#include "accounting/src/data/schema/tax_return.h"
#include "accounting/src/data/schema/trade_document.h"
#include "accounting/src/data/schema/warehouse.h"

#include <tuple>

namespace oz::accounting {

using BooksTables = std::tuple<
    Settings,
    AuditEvents,
    Accounts,
    TaxCodes,
    JournalEntries,
    JournalLines,
    Reconciliations,
    Contacts,
    Projects,
    TradeDocuments,
    DocumentLines,
    Payments,
    PaymentAllocations,
    CreditAllocations,
    Products,
    Warehouses,
    StockMovements,
    PriceLists,
    PriceListItems,
    ContactPrices,
    Budgets,
    BudgetLines,
    TaxReturns>;

} // namespace oz::accounting
