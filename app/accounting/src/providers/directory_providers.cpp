/*
 * Provides the chart of accounts, contacts, projects, members, products and stock to the scope's
 * screens. Lists that must follow changes are streams made by liveBooks, with the tables that
 * trigger their reload. The members and the clear preview are futures instead: each asks once per
 * build and does not react to table changes. Whatever the providers hold comes from the one Books
 * that booksProvider gives.
 */
#include "accounting/src/providers/directory_providers.h"

#include "accounting/src/providers/accounting_scope.h"
#include "accounting/src/services/books.h"

#include <memory>

namespace oz::accounting {
namespace {

// Indexes the members reply by name for callers that have a name and no id. The map is filled only
// once the whole reply is there, so a failed request yields an error and never a partial map.
QCoro::Task<QHash<QString, Member>> loadMembersByName(tk::Ref ref)
{
    // The watch comes before the first co_await, while the provider is still being built. Holding
    // the shared_ptr keeps the books alive until the reply arrives; this coroutine does not run
    // inside a stream of their client, so the cycle that liveBooks avoids does not arise here.
    std::shared_ptr<Books> books = ref.watch(booksProvider);
    auto loading = books->directory().members();
    const std::vector<Member> members = co_await loading;
    QHash<QString, Member> byName;
    for (const Member &member : members)
        byName.insert(member.name, member);
    co_return byName;
}

// Keeps the books alive across the request in the same way as loadMembersByName.
QCoro::Task<ContactClearPreview> loadContactClearPreview(tk::Ref ref)
{
    const std::shared_ptr<Books> books = ref.watch(booksProvider);
    co_return co_await books->directory().clearPreview();
}

} // namespace

const tk::StreamProvider<std::vector<Account>> accountsProvider{
    [](tk::Ref ref) {
        return liveBooks<std::vector<Account>>(ref, {"accounts"}, [](Books &books) { return books.chart().accounts(); });
    },
    {.name = "accountsProvider"}};

const tk::StreamProvider<std::vector<TaxCode>> taxCodesProvider{
    [](tk::Ref ref) {
        return liveBooks<std::vector<TaxCode>>(ref, {"tax_codes"}, [](Books &books) { return books.chart().taxCodes(); });
    },
    {.name = "taxCodesProvider"}};

const tk::StreamProvider<std::vector<Contact>> contactsProvider{
    [](tk::Ref ref) {
        return liveBooks<std::vector<Contact>>(ref, {"contacts"}, [](Books &books) { return books.directory().contacts(); });
    },
    {.name = "contactsProvider"}};

const tk::StreamProvider<std::vector<Project>> projectsProvider{
    [](tk::Ref ref) {
        return liveBooks<std::vector<Project>>(ref, {"projects"}, [](Books &books) { return books.directory().projects(); });
    },
    {.name = "projectsProvider"}};

// Watches contacts beside the link table, so the map is also fetched again when only a contact
// changes.
const tk::StreamProvider<TextListMap> projectContactsProvider{
    [](tk::Ref ref) {
        return liveBooks<TextListMap>(ref, {"project_contacts", "contacts"},
                                      [](Books &books) { return books.directory().projectContacts(); });
    },
    {.name = "projectContactsProvider"}};

const tk::FutureProvider<QHash<QString, Member>> membersByNameProvider{&loadMembersByName, {.name = "membersByNameProvider"}};

// With autoDispose the answer is dropped when its last listener goes. Without it, a dialog opened
// later would show the counts of an earlier opening.
const tk::FutureProvider<ContactClearPreview> contactClearPreviewProvider{
    &loadContactClearPreview, {.name = "contactClearPreviewProvider", .autoDispose = true}};

const tk::StreamProvider<std::vector<Product>> productsProvider{
    [](tk::Ref ref) {
        return liveBooks<std::vector<Product>>(ref, {"products"}, [](Books &books) { return books.inventory().products(); });
    },
    {.name = "productsProvider"}};

const tk::StreamProvider<std::vector<Warehouse>> warehousesProvider{
    [](tk::Ref ref) {
        return liveBooks<std::vector<Warehouse>>(ref, {"warehouses"},
                                                 [](Books &books) { return books.inventory().warehouses(); });
    },
    {.name = "warehousesProvider"}};

// Quantities are reloaded on stock_movements alone, so a change to a product or a warehouse record
// by itself does not refresh them.
const tk::StreamProvider<DoubleMap> onHandProvider{
    [](tk::Ref ref) {
        return liveBooks<DoubleMap>(ref, {"stock_movements"}, [](Books &books) { return books.inventory().onHandByProduct(); });
    },
    {.name = "onHandProvider"}};

// The product id is copied into the loader, which outlives this call and uses it again at each
// reload. A movement of any product reloads the stock of every product being watched.
const tk::Family<QString, tk::StreamProvider<DoubleMap>> productStockProvider{
    [](tk::Ref ref, const QString &productId) {
        return liveBooks<DoubleMap>(ref, {"stock_movements"},
                                    [productId](Books &books) { return books.inventory().onHandByWarehouse(productId); });
    },
    {.name = "productStockProvider", .autoDispose = true}};

// The key is optional: none is a key of its own and has its own stream, separate from those of
// single products. The optional is passed on unchanged, so the service decides what none selects.
const tk::Family<std::optional<QString>, tk::StreamProvider<std::vector<StockMovement>>> stockMovementsProvider{
    [](tk::Ref ref, const std::optional<QString> &productId) {
        return liveBooks<std::vector<StockMovement>>(ref, {"stock_movements"},
                                                     [productId](Books &books) { return books.inventory().movements(productId); });
    },
    {.name = "stockMovementsProvider", .autoDispose = true}};

} // namespace oz::accounting
