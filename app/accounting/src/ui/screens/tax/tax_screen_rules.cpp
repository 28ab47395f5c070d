/*
 * Answers the tax page's questions from lists and settings handed in, keeping no state of its own.
 * The period functions build on each other: the returns to file give the next one due, which in
 * turn stands in when the chosen span is not listed. They do no sorting, so their answers rest on
 * the caller passing periods newest first. The tax number checks produce finished sentences for
 * display, beside the pass or fail where there is one.
 */
#include "accounting/src/ui/screens/tax/tax_screen_rules.h"

#include "accounting/src/domain/tax_regime.h"

#include <QSet>

#include <algorithm>
#include <QStringList>

namespace oz::accounting {

std::vector<TaxPeriod> returnsToFile(const std::vector<TaxPeriod> &periods)
{
    std::vector<TaxPeriod> waiting;
    for (const TaxPeriod &period : periods)
        if (period.hasEnded() && !period.filed)
            waiting.push_back(period);
    return waiting;
}

std::optional<TaxPeriod> nextDuePeriod(const std::vector<TaxPeriod> &periods)
{
    const std::vector<TaxPeriod> waiting = returnsToFile(periods);
    // The filter keeps newest first, so the last entry is the oldest. With Q3 running and Q2 and
    // Q1 unfiled, waiting is Q2, Q1 and the answer is Q1; once both are filed it is Q3, the front
    // of the full list.
    if (!waiting.empty())
        return waiting.back();
    if (!periods.empty())
        return periods.front();
    return std::nullopt;
}

std::optional<TaxPeriod> selectedTaxPeriod(const std::vector<TaxPeriod> &periods, const std::optional<DateSpan> &chosen)
{
    // A chosen span that matches no period falls through, so the result is empty only when there
    // are no periods at all.
    if (chosen)
        for (const TaxPeriod &period : periods)
            if (period.span == *chosen)
                return period;
    return nextDuePeriod(periods);
}

int overdueReturnCount(const std::vector<TaxPeriod> &periods)
{
    return int(std::count_if(periods.begin(), periods.end(), [](const TaxPeriod &period) { return period.isOverdue(); }));
}

QString taxScreenSubtitle(const BookSettings &settings)
{
    const TaxRegime &regime = settings.regime();
    return regime.taxName + QStringLiteral(" · ") + regime.authority + QStringLiteral(" · ") +
           QString(label(settings.filingFrequency)).toLower() + QStringLiteral(" returns, due ") + regime.filingDeadline;
}

std::vector<Contact> invoicedCustomersWithoutTaxNumber(const std::vector<Contact> &contacts,
                                                       const std::vector<TradeDocument> &salesDocuments)
{
    // A set of ids, so a customer with several invoices is listed once, and the result follows the
    // order of the contacts, not of the documents.
    QSet<QString> invoiced;
    for (const TradeDocument &document : salesDocuments)
        if (document.kind == DocumentKind::invoice && document.status != DocumentStatus::draft && document.contactId)
            invoiced.insert(*document.contactId);
    std::vector<Contact> lacking;
    for (const Contact &contact : contacts)
        if (invoiced.contains(contact.id) && !contact.taxNumber)
            lacking.push_back(contact);
    return lacking;
}

QString customerTaxNumberDetail(const std::vector<Contact> &lacking)
{
    if (lacking.empty())
        return QStringLiteral("Every invoiced customer has one on file (or none needed)");
    QStringList names;
    for (std::size_t place = 0; place < std::min<std::size_t>(3, lacking.size()); ++place)
        names << lacking[place].name;
    // The count covers all of them though at most three are named: four give "4 invoiced customers
    // without one: A, B, C…".
    const std::size_t count = lacking.size();
    return QString::number(count) + QStringLiteral(" invoiced customer") + (count == 1 ? QString() : QStringLiteral("s")) +
           QStringLiteral(" without one: ") + names.join(QStringLiteral(", ")) + (count > 3 ? QStringLiteral("…") : QString());
}

TaxCheckVerdict ownTaxNumberCheck(const BookSettings &settings)
{
    if (settings.taxNumber.isEmpty())
        return {.passes = false, .detail = QStringLiteral("Not set – it must appear on every tax invoice")};
    // The validator returns the problem it found, so a value here means failure and none means the
    // format is right.
    if (const std::optional<QString> problem = settings.regime().validateTaxNumber(settings.taxNumber))
        return {.passes = false, .detail = *problem};
    return {.passes = true, .detail = settings.taxNumber + QStringLiteral(" · valid format")};
}

} // namespace oz::accounting
