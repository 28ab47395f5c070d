/*
 * Holds the choices and wording for money on account as plain functions of their arguments.
 * settlingPayments narrows a list by contact through onAccountOf and then by direction, and its
 * result is what settlingBannerText expects. Amounts stay whole numbers of minor units until Money
 * formats them.
 */
#include "accounting/src/ui/screens/documents/on_account_rules.h"

#include "accounting/src/domain/day_text.h"

#include <QStringList>

#include <algorithm>

namespace oz::accounting {

std::vector<OnAccountPayment> onAccountOf(const std::vector<OnAccountPayment> &payments, const QString &contactId)
{
    std::vector<OnAccountPayment> kept;
    for (const OnAccountPayment &payment : payments)
        if (payment.contactId == contactId)
            kept.push_back(payment);
    return kept;
}

std::vector<OnAccountPayment> settlingPayments(const TradeDocument &document, const std::vector<OnAccountPayment> &payments)
{
    // A partly paid document still counts as open, since the rest can be settled.
    const bool open = document.status == DocumentStatus::awaitingPayment || document.status == DocumentStatus::partiallyPaid;
    const bool matchable = document.kind == DocumentKind::invoice || document.kind == DocumentKind::bill;
    std::vector<OnAccountPayment> kept;
    // A document without a contact has no payments to match. The check also protects the
    // dereference of contactId below.
    if (!open || !matchable || !document.contactId)
        return kept;
    // Money must flow the same way as the document: an invoice is settled by money received, a
    // bill by money paid out.
    const bool received = document.kind == DocumentKind::invoice;
    for (const OnAccountPayment &payment : onAccountOf(payments, *document.contactId))
        if (payment.received == received)
            kept.push_back(payment);
    return kept;
}

// Adds up what is left of each payment, whatever its direction; an empty list gives 0.
qint64 unallocatedSum(const std::vector<OnAccountPayment> &payments)
{
    qint64 sum = 0;
    for (const OnAccountPayment &payment : payments)
        sum += payment.unallocatedMinor;
    return sum;
}

QString onAccountSubtitle(const std::vector<OnAccountPayment> &payments, const Money &money)
{
    QStringList parts;
    // In the order the directions first appear.
    std::vector<bool> directions;
    for (const OnAccountPayment &payment : payments)
        if (std::find(directions.begin(), directions.end(), payment.received) == directions.end())
            directions.push_back(payment.received);
    // Each direction gets its own total, as money in and money out must not be added together.
    // Received 20000, paid 5000 and received 10000 minor units give 30000 for invoices, then 5000
    // for bills.
    for (const bool received : directions) {
        qint64 sum = 0;
        for (const OnAccountPayment &payment : payments)
            if (payment.received == received)
                sum += payment.unallocatedMinor;
        parts.append(money.format(sum) + QStringLiteral(" not yet matched to ") +
                     (received ? QStringLiteral("invoices") : QStringLiteral("bills")));
    }
    return parts.join(QStringLiteral(" · "));
}

// Names a single total, so the payments should all have one direction, as those from
// settlingPayments do. Without a name the sentence starts with "This contact".
QString settlingBannerText(const TradeDocument &document, const std::vector<OnAccountPayment> &payments,
                           const std::optional<QString> &contactName, const Money &money)
{
    const bool invoice = document.kind == DocumentKind::invoice;
    return contactName.value_or(QStringLiteral("This contact")) + QStringLiteral(" has ") + money.format(unallocatedSum(payments)) +
           QStringLiteral(" on account (") + (invoice ? QStringLiteral("a deposit or advance") : QStringLiteral("a prepayment")) +
           QStringLiteral(") that can settle this ") + QString(label(document.kind)).toLower() + QLatin1Char('.');
}

QString onAccountDetails(const OnAccountPayment &payment, const Money &money)
{
    QStringList parts{formatDay(payment.date)};
    if (payment.reference && !payment.reference->isEmpty())
        parts.append(*payment.reference);
    // Said only when something was already matched: with 4000 left of 10000 the text adds the
    // whole 10000, with 10000 left it adds nothing.
    if (payment.unallocatedMinor != payment.amountMinor)
        parts.append(QStringLiteral("of ") + money.format(payment.amountMinor));
    return parts.join(QStringLiteral(" · "));
}

} // namespace oz::accounting
