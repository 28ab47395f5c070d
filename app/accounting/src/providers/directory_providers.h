#pragma once
// The chart, the directory of contacts, projects and members, and the stock products.
#include "accounting/src/providers/accounting_scope.h"

#include <toolkit/state/family.h>
#include <toolkit/state/future_provider.h>
#include <toolkit/state/stream_provider.h>

#include <QHash>

#include <optional>
#include <vector>

namespace oz::accounting {

inline const tk::StreamProvider<std::vector<Account>> accountsProvider{
    [](tk::Ref ref) {
        return liveBooks<std::vector<Account>>(ref, {"accounts"}, [](Books &books) { return books.chart().accounts(); });
    },
    {.name = "accountsProvider"}};

inline const tk::StreamProvider<std::vector<TaxCode>> taxCodesProvider{
    [](tk::Ref ref) {
        return liveBooks<std::vector<TaxCode>>(ref, {"tax_codes"}, [](Books &books) { return books.chart().taxCodes(); });
    },
    {.name = "taxCodesProvider"}};

inline const tk::StreamProvider<std::vector<Contact>> contactsProvider{
    [](tk::Ref ref) {
        return liveBooks<std::vector<Contact>>(ref, {"contacts"}, [](Books &books) { return books.directory().contacts(); });
    },
    {.name = "contactsProvider"}};

inline const tk::StreamProvider<std::vector<Project>> projectsProvider{
    [](tk::Ref ref) {
        return liveBooks<std::vector<Project>>(ref, {"projects"}, [](Books &books) { return books.directory().projects(); });
    },
    {.name = "projectsProvider"}};

// Project id to the ids of its contacts.
inline const tk::StreamProvider<TextListMap> projectContactsProvider{
    [](tk::Ref ref) {
        return liveBooks<TextListMap>(ref, {"project_contacts", "contacts"},
                                      [](Books &books) { return books.directory().projectContacts(); });
    },
    {.name = "projectContactsProvider"}};

// Members by name, loaded once per scope; of two members with one name the later in the reply wins.
[[nodiscard]] QCoro::Task<QHash<QString, Member>> loadMembersByName(tk::Ref ref);
inline const tk::FutureProvider<QHash<QString, Member>> membersByNameProvider{&loadMembersByName,
                                                                              {.name = "membersByNameProvider"}};

inline const tk::StreamProvider<std::vector<Product>> productsProvider{
    [](tk::Ref ref) {
        return liveBooks<std::vector<Product>>(ref, {"products"}, [](Books &books) { return books.inventory().products(); });
    },
    {.name = "productsProvider"}};

inline const tk::StreamProvider<std::vector<Warehouse>> warehousesProvider{
    [](tk::Ref ref) {
        return liveBooks<std::vector<Warehouse>>(ref, {"warehouses"},
                                                 [](Books &books) { return books.inventory().warehouses(); });
    },
    {.name = "warehousesProvider"}};

// Product id to its quantity on hand over every warehouse.
inline const tk::StreamProvider<DoubleMap> onHandProvider{
    [](tk::Ref ref) {
        return liveBooks<DoubleMap>(ref, {"stock_movements"}, [](Books &books) { return books.inventory().onHandByProduct(); });
    },
    {.name = "onHandProvider"}};

// Warehouse id to the product's quantity there.
inline const tk::Family<QString, tk::StreamProvider<DoubleMap>> productStockProvider{
    [](tk::Ref ref, const QString &productId) {
        return liveBooks<DoubleMap>(ref, {"stock_movements"},
                                    [productId](Books &books) { return books.inventory().onHandByWarehouse(productId); });
    },
    {.name = "productStockProvider", .autoDispose = true}};

// The product's movements, or every product's for none.
inline const tk::Family<std::optional<QString>, tk::StreamProvider<std::vector<StockMovement>>> stockMovementsProvider{
    [](tk::Ref ref, const std::optional<QString> &productId) {
        return liveBooks<std::vector<StockMovement>>(ref, {"stock_movements"},
                                                     [productId](Books &books) { return books.inventory().movements(productId); });
    },
    {.name = "stockMovementsProvider", .autoDispose = true}};

} // namespace oz::accounting
