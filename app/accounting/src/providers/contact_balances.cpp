/*
 * Nets what is open with each contact by gathering two running sums per contact, one for sales and
 * one for purchases, and merging them at the end. Payments on account go in first, then the open
 * documents of each side. The sums stay optional until the merge, because its sign rule depends on
 * which sides were met, not on their amounts.
 */
#include "accounting/src/providers/contact_balances.h"

#include <optional>

namespace oz::accounting {
namespace {

// A contact's open amount on one side; none until something of that side was met.
struct SideBalances {
    std::optional<qint64> sales;
    std::optional<qint64> purchases;
};

bool isOpenWithAContact(const TradeDocument &document)
{
    // A draft, settled or otherwise closed document adds nothing; only these two states count as
    // open.
    const bool open = document.status == DocumentStatus::awaitingPayment || document.status == DocumentStatus::partiallyPaid;
    const bool cashOnly = document.kind == DocumentKind::expense || document.kind == DocumentKind::receipt;
    return open && document.contactId && !cashOnly;
}

qint64 openAmountOf(const TradeDocument &document)
{
    // With a total of 1000 and 400 paid, an invoice gives 600 and a credit note gives -600.
    const qint64 open = document.totalMinor - document.paidMinor;
    const bool credit = document.kind == DocumentKind::creditNote || document.kind == DocumentKind::supplierCredit;
    return credit ? -open : open;
}

void addTo(std::optional<qint64> &side, qint64 amount)
{
    // The first amount turns none into a number, even when it is 0, and so marks the side as met.
    side = side.value_or(0) + amount;
}

} // namespace

QHash<QString, qint64> contactBalances(const std::vector<OnAccountPayment> &onAccount, const std::vector<TradeDocument> &sales,
                                       const std::vector<TradeDocument> &purchases)
{
    QHash<QString, SideBalances> sides;
    for (const OnAccountPayment &payment : onAccount) {
        SideBalances &contact = sides[payment.contactId];
        // Both branches are fields of the map's entry, so addTo changes the stored side itself,
        // not a copy.
        addTo(payment.received ? contact.sales : contact.purchases, -payment.unallocatedMinor);
    }
    for (const TradeDocument &document : sales) {
        // The check also guarantees that contactId is set before it is dereferenced.
        if (isOpenWithAContact(document))
            addTo(sides[*document.contactId].sales, openAmountOf(document));
    }
    for (const TradeDocument &document : purchases) {
        if (isOpenWithAContact(document))
            addTo(sides[*document.contactId].purchases, openAmountOf(document));
    }

    QHash<QString, qint64> balances;
    for (auto contact = sides.cbegin(); contact != sides.cend(); ++contact) {
        const SideBalances &side = contact.value();
        // Sales 500 and purchases 200 give 300. Purchases 200 alone give +200, but with a sales
        // side that was met and came to 0 they give -200.
        balances.insert(contact.key(), side.sales && side.purchases ? *side.sales - *side.purchases
                                                                    : side.sales.value_or(0) + side.purchases.value_or(0));
    }
    return balances;
}

} // namespace oz::accounting
