/*
 * Decides which contacts the directory lists and adds up its figures, with plain functions that
 * keep no state between calls. customerFacts() first reduces the sales documents and quotes to
 * lookups by contact id. listedContacts() then tests each contact and reads those lookups, so no
 * document is searched per contact. contactFigures() takes no filter, so its sums do not follow
 * what is listed. Throughout, a balance above zero is money owed, and a contact missing from the
 * balances counts as zero.
 */
#include "accounting/src/ui/screens/contacts/contacts_rules.h"

#include "accounting/src/domain/document_facts.h"

namespace oz::accounting {
namespace {

bool contactsKindPasses(ContactKind kind, const std::optional<ContactKind> &pivot)
{
    // A contact of both kinds passes either pivot: under Customers, customers and those of both
    // kinds stay and pure suppliers go.
    if (!pivot || kind == ContactKind::both)
        return true;
    return kind == *pivot;
}

// The filters add up: a contact must pass each one that is set, and an unset one lets it through.
bool contactsCustomerFiltersPass(const Contact &contact, const ContactsFilter &filter, qint64 balance,
                                 const CustomerFacts &facts, QDate cutoff)
{
    if (filter.balance) {
        switch (*filter.balance) {
        case ContactBalanceFilter::owes:
            if (balance <= 0)
                return false;
            break;
        // Read from the invoices, not the balance, so a customer whose balance is zero or in
        // credit can still be overdue.
        case ContactBalanceFilter::overdue:
            if (!facts.overdue.contains(contact.id))
                return false;
            break;
        case ContactBalanceFilter::inCredit:
            if (balance >= 0)
                return false;
            break;
        case ContactBalanceFilter::settled:
            if (balance != 0)
                return false;
            break;
        }
    }
    if (filter.activity) {
        const auto last = facts.lastInvoice.constFind(contact.id);
        const bool invoiced = last != facts.lastInvoice.constEnd();
        switch (*filter.activity) {
        case ContactActivityFilter::recent:
            // The cutoff day itself is still recent. With today at 31 March in a non-leap year the
            // cutoff is 31 December: an invoice of that day is recent, one of 30 December dormant.
            if (!invoiced || *last < cutoff)
                return false;
            break;
        case ContactActivityFilter::dormant:
            // Dormant needs an invoice, so a customer without one is found only under `never`.
            if (!invoiced || *last >= cutoff)
                return false;
            break;
        case ContactActivityFilter::never:
            if (invoiced)
                return false;
            break;
        }
    }
    if (filter.openQuotesOnly && !facts.openQuotes.contains(contact.id))
        return false;
    // A contact without a price list reads as the empty text, which is what the Standard prices
    // choice holds.
    return !filter.priceList || contact.priceListId.value_or(QString()) == *filter.priceList;
}

// `query` must already be lower case, because only the contact's texts are lowered here. A missing
// email or tax number reads as empty and matches nothing.
bool contactsSearchFinds(const Contact &contact, const QString &query)
{
    if (query.isEmpty())
        return true;
    return contact.name.toLower().contains(query) || contact.email.value_or(QString()).toLower().contains(query) ||
           contact.taxNumber.value_or(QString()).toLower().contains(query);
}

} // namespace

void ContactsFilter::clearCustomerFilters()
{
    balance.reset();
    activity.reset();
    openQuotesOnly = false;
    priceList.reset();
}

bool hasCustomerFilters(const ContactsFilter &filter)
{
    // The price list is tested for being set, not for its text, so the Standard prices choice
    // counts as a filter too.
    return filter.balance || filter.activity || filter.openQuotesOnly || filter.priceList;
}

QString balanceFilterLabel(std::optional<ContactBalanceFilter> filter)
{
    if (!filter)
        return QStringLiteral("Any balance");
    switch (*filter) {
    case ContactBalanceFilter::owes:
        return QStringLiteral("Owes money");
    case ContactBalanceFilter::overdue:
        return QStringLiteral("Has overdue invoices");
    case ContactBalanceFilter::inCredit:
        return QStringLiteral("In credit");
    case ContactBalanceFilter::settled:
        // The last case falls out to the final return, which gives the function a result on every
        // path.
        break;
    }
    return QStringLiteral("Nothing owed");
}

QString activityFilterLabel(std::optional<ContactActivityFilter> filter)
{
    if (!filter)
        return QStringLiteral("Any last invoice");
    switch (*filter) {
    case ContactActivityFilter::recent:
        // The 90 is written out in these labels, so a change to kRecentInvoiceDays has to be made
        // here as well.
        return QStringLiteral("Invoiced in last 90 days");
    case ContactActivityFilter::dormant:
        return QStringLiteral("No invoice in 90+ days");
    case ContactActivityFilter::never:
        break;
    }
    return QStringLiteral("Never invoiced");
}

CustomerFacts customerFacts(const std::vector<TradeDocument> &sales, const std::vector<Quote> &quotes, QDate today)
{
    CustomerFacts facts;
    // Only a size hint: 1,000 documents make room for 250 customers, and the hash grows if there
    // are more.
    facts.lastInvoice.reserve(qsizetype(sales.size() / 4));
    for (const TradeDocument &document : sales) {
        if (document.kind != DocumentKind::invoice || !document.contactId)
            continue;
        const DocumentStatus status = document.status;
        if (status == DocumentStatus::draft || status == DocumentStatus::voided)
            continue;
        const QString &contactId = *document.contactId;
        // Only an open invoice can be overdue; asking the others costs a date conversion each.
        if (status != DocumentStatus::paid && isOverdue(document, today))
            facts.overdue.insert(contactId);
        const QDate issued = document.issueDate.date();
        // Keeps the latest day whatever order the documents come in: 3 May is stored, 10 April
        // leaves it, 1 June replaces it.
        auto last = facts.lastInvoice.find(contactId);
        if (last == facts.lastInvoice.end())
            facts.lastInvoice.insert(contactId, issued);
        else if (*last < issued)
            *last = issued;
    }
    for (const Quote &quote : quotes)
        if (quote.contactId && quote.status == QuoteStatus::open && !quote.isExpired() && !quote.isSuperseded() &&
            !quote.invoiceDocumentId)
            facts.openQuotes.insert(*quote.contactId);
    return facts;
}

std::vector<Contact> listedContacts(const std::vector<Contact> &contacts, const ContactsFilter &filter,
                                    const QHash<QString, qint64> &balances, const CustomerFacts &facts, QDate today)
{
    const bool customerView = filter.kind == ContactKind::customer;
    const QDate cutoff = today.addDays(-kRecentInvoiceDays);
    std::vector<Contact> listed;
    for (const Contact &contact : contacts) {
        // Active and archived contacts are never listed together: the switch picks one side or the
        // other.
        if (contact.isActive == filter.archived || !contactsKindPasses(contact.kind, filter.kind))
            continue;
        if (customerView && !contactsCustomerFiltersPass(contact, filter, balances.value(contact.id), facts, cutoff))
            continue;
        if (contactsSearchFinds(contact, filter.query))
            listed.push_back(contact);
    }
    return listed;
}

ContactFigures contactFigures(const std::vector<Contact> &contacts, const QHash<QString, qint64> &balances)
{
    ContactFigures figures;
    for (const Contact &contact : contacts) {
        if (!contact.isActive)
            continue;
        const qint64 balance = balances.value(contact.id);
        // A contact of both kinds takes this branch and is also counted as a supplier below. A
        // customer at 500, one of both kinds at 200 and a supplier at 300 give 2 customers, 2
        // suppliers, 700 owed by customers and 300 owed to suppliers.
        if (contact.kind != ContactKind::supplier) {
            ++figures.customers;
            figures.owedByCustomers += balance;
        } else {
            figures.owedToSuppliers += balance;
        }
        if (contact.kind != ContactKind::customer)
            ++figures.suppliers;
    }
    return figures;
}

} // namespace oz::accounting
