#pragma once
// The books' reference lists as every accounting page reads them: the accounts, tax codes,
// contacts, products, projects and warehouses, maps from a row's id to the row, and the
// customers of a project. A list still loading (or failed before its first value) is empty.
// Every list a page reads through its Lookups is followed from then on: the page's `changed`
// runs once, on a later turn, after any of them published a new value, for as long as the
// page lives. Nothing is kept: the maps are built afresh on every call.
//
//   m_lookups(m_ref, this, [this] { render(); })
//   ...
//   for (const Account &account : m_lookups.cashAccounts()) ...
#include "accounting/src/data/reply_values.h"
#include "accounting/src/data/schema/account.h"
#include "accounting/src/data/schema/contact.h"
#include "accounting/src/data/schema/product.h"
#include "accounting/src/data/schema/project.h"
#include "accounting/src/data/schema/tax_code.h"
#include "accounting/src/data/schema/warehouse.h"

#include <toolkit/state/ref.h>

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace oz::accounting {

class Lookups final
{
public:
    Lookups(tk::Ref ref, QObject *context, std::function<void()> changed);

    // The lists are the providers' own, valid until their next value: read them again after
    // `changed`.
    [[nodiscard]] const std::vector<Account> &accounts() const;
    [[nodiscard]] QHash<QString, Account> accountMap() const;
    // The active bank and cash accounts, in list order.
    [[nodiscard]] std::vector<Account> cashAccounts() const;
    [[nodiscard]] const std::vector<TaxCode> &taxCodes() const;
    [[nodiscard]] QHash<QString, TaxCode> taxCodeMap() const;
    [[nodiscard]] const std::vector<Contact> &contacts() const;
    [[nodiscard]] QHash<QString, Contact> contactMap() const;
    [[nodiscard]] const std::vector<Product> &products() const;
    [[nodiscard]] QHash<QString, Product> productMap() const;
    [[nodiscard]] const std::vector<Project> &projects() const;
    [[nodiscard]] QHash<QString, Project> projectMap() const;
    [[nodiscard]] const std::vector<Warehouse> &warehouses() const;
    [[nodiscard]] QHash<QString, Warehouse> warehouseMap() const;
    // Project id to the ids of its contacts, in link order.
    [[nodiscard]] const TextListMap &projectContacts() const;

    // The project's contacts in link order; a linked id of no known contact is skipped.
    [[nodiscard]] std::vector<Contact> customersOf(const QString &projectId) const;
    // Their names joined with ", "; none when the project has no known contacts.
    [[nodiscard]] std::optional<QString> customerNamesOf(const QString &projectId) const;

private:
    struct Follower;

    template<class P>
    [[nodiscard]] const auto &listOf(const P &provider) const;

    tk::Ref m_ref;
    std::shared_ptr<Follower> m_follower;
};

} // namespace oz::accounting
