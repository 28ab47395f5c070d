/*
 * Gives a page direct access to the directory lists, and tells it when one of them has news.
 * Reading a list through listOf also subscribes to it, so a page follows just the lists it has
 * used. The news goes to the shared Follower, which folds all of one turn into a single queued
 * call of the page's callback. Until a list has a value it reads as empty, so the maps and
 * customer lookups built on it come out empty too.
 */
#include "accounting/src/providers/lookups.h"

#include "accounting/src/providers/directory_providers.h"

#include <QPointer>
#include <QStringList>

#include <algorithm>
#include <iterator>
#include <type_traits>
#include <set>

namespace oz::accounting {

// Which lists the page reads, and the one queued `changed` their news cause per turn.
struct Lookups::Follower {
    QPointer<QObject> context;
    std::function<void()> changed;
    // Providers are told apart by address, so each must be one lasting object, as the
    // namespace-level constants passed here are.
    std::set<const void *> followed;
    bool pending = false;

    void tell(const std::shared_ptr<Follower> &self)
    {
        // If three lists change in one turn, the first queues the call and the other two stop
        // here.
        if (pending || !context)
            return;
        pending = true;
        QMetaObject::invokeMethod(
            context.data(),
            [weak = std::weak_ptr<Follower>(self)] {
                if (const std::shared_ptr<Follower> follower = weak.lock()) {
                    // Cleared before the callback runs, so news that arrives during it queues
                    // another call instead of being lost. The local shared_ptr keeps the Follower
                    // alive until the callback returns.
                    follower->pending = false;
                    if (follower->changed)
                        follower->changed();
                }
            },
            Qt::QueuedConnection);
    }
};

namespace {

template<class Row>
QHash<QString, Row> byId(const std::vector<Row> &rows)
{
    // Every call copies all rows into a new map, so a caller with many ids should keep the map. Of
    // two rows with one id the later stays.
    QHash<QString, Row> map;
    map.reserve(qsizetype(rows.size()));
    for (const Row &row : rows)
        map.insert(row.id, row);
    return map;
}

} // namespace

Lookups::Lookups(tk::Ref ref, QObject *context, std::function<void()> changed)
    : m_ref(std::move(ref)), m_follower(std::make_shared<Follower>(Follower{context, std::move(changed), {}, false}))
{
}

template<class P>
const auto &Lookups::listOf(const P &provider) const
{
    using List = std::remove_cvref_t<decltype(*m_ref.read(provider).value())>;
    // Static, because callers receive a reference that must outlive this call.
    static const List empty;
    if (m_follower->followed.insert(&provider).second && m_follower->context) {
        // The listener holds the Follower weakly, so a subscription that outlasts the page's
        // Lookups does nothing.
        m_ref.listen(provider, m_follower->context, [follower = std::weak_ptr<Follower>(m_follower)](const auto &, const auto &) {
            if (const std::shared_ptr<Follower> self = follower.lock())
                self->tell(self);
        });
    }
    // The result refers to the provider's own value, so it should not be kept across a reload.
    const List *list = m_ref.read(provider).value();
    return list ? *list : empty;
}

const std::vector<Account> &Lookups::accounts() const
{
    return listOf(accountsProvider);
}

QHash<QString, Account> Lookups::accountMap() const
{
    return byId(accounts());
}

std::vector<Account> Lookups::cashAccounts() const
{
    std::vector<Account> cash;
    std::copy_if(accounts().begin(), accounts().end(), std::back_inserter(cash), [](const Account &account) {
        return account.isActive && (account.subtype == AccountSubtype::bank || account.subtype == AccountSubtype::cash);
    });
    return cash;
}

const std::vector<TaxCode> &Lookups::taxCodes() const
{
    return listOf(taxCodesProvider);
}

QHash<QString, TaxCode> Lookups::taxCodeMap() const
{
    return byId(taxCodes());
}

const std::vector<Contact> &Lookups::contacts() const
{
    return listOf(contactsProvider);
}

QHash<QString, Contact> Lookups::contactMap() const
{
    return byId(contacts());
}

const std::vector<Product> &Lookups::products() const
{
    return listOf(productsProvider);
}

QHash<QString, Product> Lookups::productMap() const
{
    return byId(products());
}

const std::vector<Project> &Lookups::projects() const
{
    return listOf(projectsProvider);
}

QHash<QString, Project> Lookups::projectMap() const
{
    return byId(projects());
}

const std::vector<Warehouse> &Lookups::warehouses() const
{
    return listOf(warehousesProvider);
}

QHash<QString, Warehouse> Lookups::warehouseMap() const
{
    return byId(warehouses());
}

const TextListMap &Lookups::projectContacts() const
{
    return listOf(projectContactsProvider);
}

std::vector<Contact> Lookups::customersOf(const QString &projectId) const
{
    // Built once before the loop, since each contactMap call copies the full contact list.
    const QHash<QString, Contact> known = contactMap();
    std::vector<Contact> customers;
    // An unknown project gives an empty list. Ids without a loaded contact are skipped, and the
    // rest keep the project's order.
    for (const QString &contactId : projectContacts().value(projectId)) {
        if (const auto found = known.constFind(contactId); found != known.constEnd())
            customers.push_back(*found);
    }
    return customers;
}

std::optional<QString> Lookups::customerNamesOf(const QString &projectId) const
{
    const std::vector<Contact> customers = customersOf(projectId);
    // None stands for no customer found, which includes lists still loading. Two customers named
    // North and South give "North, South".
    if (customers.empty())
        return std::nullopt;
    QStringList names;
    for (const Contact &customer : customers)
        names.append(customer.name);
    return names.join(QStringLiteral(", "));
}

} // namespace oz::accounting
