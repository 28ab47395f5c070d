#pragma once
// Which contacts the directory lists and what its figures say, without a widget: the pivot, the
// archive switch, the search and the customer filters over the provider's list, the facts
// about each customer's invoices and quotes the filters need, and the head counts and sums.
//
//   const CustomerFacts facts = customerFacts(sales, quotes, today());
//   table->setRows(listedContacts(contacts, filter, balances, facts, today()));
#include "accounting/src/data/schema/contact.h"
#include "accounting/src/data/schema/trade_document.h"
#include "accounting/src/domain/quote.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QString>

#include <optional>
#include <vector>

namespace oz::accounting {

enum class ContactBalanceFilter { owes, overdue, inCredit, settled };
enum class ContactActivityFilter { recent, dormant, never };

// An invoice this many days old or younger is recent.
inline constexpr int kRecentInvoiceDays = 90;

struct ContactsFilter {
    std::optional<ContactKind> kind; // none: all contacts
    bool archived = false;
    QString query; // lower case
    // The customer filters: kept under the other pivots, applied only under Customers.
    std::optional<ContactBalanceFilter> balance;
    std::optional<ContactActivityFilter> activity;
    bool openQuotesOnly = false;
    std::optional<QString> priceList; // an id, the empty text for the standard prices, none for any

    // The customer filters back to none.
    void clearCustomerFilters();
};

[[nodiscard]] bool hasCustomerFilters(const ContactsFilter &filter);
[[nodiscard]] QString balanceFilterLabel(std::optional<ContactBalanceFilter> filter);
[[nodiscard]] QString activityFilterLabel(std::optional<ContactActivityFilter> filter);

// What the customer filters and the Last invoice column read, each made in one pass.
struct CustomerFacts {
    QSet<QString> overdue;             // with an open invoice due before today
    QHash<QString, QDate> lastInvoice; // the latest issue day of an invoice neither draft nor void
    QSet<QString> openQuotes;          // with an open quote, unexpired, current, not invoiced
};

[[nodiscard]] CustomerFacts customerFacts(const std::vector<TradeDocument> &sales, const std::vector<Quote> &quotes,
                                          QDate today);

// The contacts that pass `filter`, in the provider's order. `facts` is read only under Customers.
[[nodiscard]] std::vector<Contact> listedContacts(const std::vector<Contact> &contacts, const ContactsFilter &filter,
                                                  const QHash<QString, qint64> &balances, const CustomerFacts &facts,
                                                  QDate today);

// Over the active contacts only: a contact of both kinds counts in both head counts, but its
// balance only among the customers'.
struct ContactFigures {
    int customers = 0;
    int suppliers = 0;
    qint64 owedByCustomers = 0;
    qint64 owedToSuppliers = 0;
};

[[nodiscard]] ContactFigures contactFigures(const std::vector<Contact> &contacts, const QHash<QString, qint64> &balances);

} // namespace oz::accounting
