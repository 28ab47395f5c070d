#pragma once
// The chart, the directory of contacts, projects and members, and the stock products.
#include "accounting/src/data/reply_values.h"
#include "accounting/src/data/schema/account.h"
#include "accounting/src/data/schema/contact.h"
#include "accounting/src/data/schema/product.h"
#include "accounting/src/data/schema/project.h"
#include "accounting/src/data/schema/stock_movement.h"
#include "accounting/src/data/schema/tax_code.h"
#include "accounting/src/data/schema/warehouse.h"
#include "accounting/src/data/wire_args.h"
#include "accounting/src/domain/contact_clear_preview.h"
#include "accounting/src/services/directory_service.h"

#include <toolkit/state/family.h>
#include <toolkit/state/future_provider.h>
#include <toolkit/state/stream_provider.h>

#include <QHash>
#include <QString>

#include <optional>
#include <vector>

namespace oz::accounting {

extern const tk::StreamProvider<std::vector<Account>> accountsProvider;
extern const tk::StreamProvider<std::vector<TaxCode>> taxCodesProvider;
extern const tk::StreamProvider<std::vector<Contact>> contactsProvider;
extern const tk::StreamProvider<std::vector<Project>> projectsProvider;

// Project id to the ids of its contacts.
extern const tk::StreamProvider<TextListMap> projectContactsProvider;

// Members by name, loaded once per scope; of two members with one name the later in the reply wins.
extern const tk::FutureProvider<QHash<QString, Member>> membersByNameProvider;

// What clearing the customers and suppliers would meet: asked when a clear dialog opens, and
// forgotten once none is open, so that each opening asks afresh.
extern const tk::FutureProvider<ContactClearPreview> contactClearPreviewProvider;

extern const tk::StreamProvider<std::vector<Product>> productsProvider;
extern const tk::StreamProvider<std::vector<Warehouse>> warehousesProvider;

// Product id to its quantity on hand over every warehouse.
extern const tk::StreamProvider<DoubleMap> onHandProvider;

// Warehouse id to the product's quantity there.
extern const tk::Family<QString, tk::StreamProvider<DoubleMap>> productStockProvider;

// The product's movements, or every product's for none.
extern const tk::Family<std::optional<QString>, tk::StreamProvider<std::vector<StockMovement>>> stockMovementsProvider;

} // namespace oz::accounting
