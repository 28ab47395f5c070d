#pragma once
// The root page of the Contacts section: the books' customers and suppliers in one table, with
// four figures over the active records, a pivot between all contacts, customers and suppliers,
// the active and archived tabs, a search over name, email and tax number, and, on the customers
// pivot, filters by balance, last invoice, open quotes and price list. A row opens the
// contact's page; "New customer" and "New supplier" open the contact dialog. The page writes
// nothing to the books itself.
#include "accounting/src/data/schema/contact.h"
#include "accounting/src/ui/kit/ac_dropdown.h"
#include "accounting/src/ui/kit/ac_pivot_tabs.h"
#include "accounting/src/ui/kit/ac_table.h"
#include "accounting/src/ui/kit/ac_tabs.h"
#include "accounting/src/ui/screens/contacts/contacts_rules.h"
#include "components/role_button.h"

#include <toolkit/state/ref.h>

#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>

namespace oz::accounting {

class AcAsync;
class AcKpiStrip;
class AcSearchField;
struct ContactCellValues;

class ContactsScreen final : public QWidget
{
    Q_OBJECT

public:
    explicit ContactsScreen(tk::Ref ref, QWidget *parent = nullptr);
    ~ContactsScreen() override;

    [[nodiscard]] const ContactsFilter &filter() const { return m_filter; }
    [[nodiscard]] AcKpiStrip *figures() const { return m_figures; }
    // The table on show: the customers' (with Last invoice) under Customers, else the other.
    [[nodiscard]] AcTable<Contact> *table() const;
    [[nodiscard]] QWidget *customerFilters() const { return m_customerFilters; }
    [[nodiscard]] RoleButton *clearButton() const { return m_clear; }
    [[nodiscard]] AcSearchField *search() const { return m_search; }

    void setKind(std::optional<ContactKind> kind);
    void setArchived(bool archived);
    void setQuery(const QString &text);
    void setBalanceFilter(std::optional<ContactBalanceFilter> filter);
    void setActivityFilter(std::optional<ContactActivityFilter> filter);
    void setOpenQuotesOnly(bool only);
    void setPriceListFilter(std::optional<QString> priceList);
    void clearCustomerFilters();

private:
    void render();
    void followCustomerLists();
    [[nodiscard]] bool isCustomerView() const { return m_filter.kind == ContactKind::customer; }
    [[nodiscard]] AcTable<Contact> *makeTable(bool customerView);
    [[nodiscard]] QWidget *makeCustomerFilters();
    [[nodiscard]] std::vector<QWidget *> headerActions();

    tk::Ref m_ref;
    ContactsFilter m_filter;
    std::shared_ptr<ContactCellValues> m_values;
    // The watches of the sales documents and quotes, held only under Customers.
    QPointer<QObject> m_customerWatch;
    AcKpiStrip *m_figures = nullptr;
    AcPivotTabs<std::optional<ContactKind>> *m_kindTabs = nullptr;
    AcTabs<bool> *m_archiveTabs = nullptr;
    AcSearchField *m_search = nullptr;
    QWidget *m_customerFilters = nullptr;
    AcDropdown<std::optional<ContactBalanceFilter>> *m_balance = nullptr;
    AcDropdown<std::optional<ContactActivityFilter>> *m_activity = nullptr;
    AcDropdown<bool> *m_quotes = nullptr;
    AcDropdown<std::optional<QString>> *m_priceList = nullptr;
    RoleButton *m_clear = nullptr;
    AcAsync *m_async = nullptr;
    QWidget *m_tables = nullptr;
    AcTable<Contact> *m_customerTable = nullptr;
    AcTable<Contact> *m_allTable = nullptr;
    // One pair of empty states in each table.
    std::vector<QWidget *> m_noMatches;
    std::vector<QWidget *> m_noContacts;
};

} // namespace oz::accounting
