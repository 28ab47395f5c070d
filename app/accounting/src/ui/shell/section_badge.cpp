/*
 * Turns the live lists into the numbers shown beside sections. A section picks its list, the list
 * is counted and the count becomes text; groupBadge adds the counts first and makes text once, so
 * the hiding of zero applies to the sum.
 */
#include "accounting/src/ui/shell/section_badge.h"

#include "accounting/src/data/dates.h"
#include "accounting/src/domain/document_facts.h"
#include "accounting/src/providers/ledger_providers.h"
#include "accounting/src/providers/trade_providers.h"

#include <algorithm>

namespace oz::accounting {
namespace {

// Returns a reference, so the static empty list gives the loading case something that outlives the
// call. Don't keep the result longer than `value`.
template <typename T>
const std::vector<T> &listOf(const tk::AsyncValue<std::vector<T>> &value)
{
    static const std::vector<T> empty;
    return value.value() ? *value.value() : empty;
}

int sectionCount(const tk::Ref &ref, AcSection section)
{
    switch (section) {
    case AcSection::sales:
        return overdueSalesCount(listOf(ref.read(documentsProvider(true))), today());
    case AcSection::tax:
        return unfiledEndedPeriodsCount(listOf(ref.read(taxPeriodsProvider)));
    default:
        return 0;
    }
}

std::optional<QString> counterText(int count)
{
    return count >= 1 ? std::optional(QString::number(count)) : std::nullopt;
}

} // namespace

int overdueSalesCount(const std::vector<TradeDocument> &documents, QDate today)
{
    return int(std::count_if(documents.begin(), documents.end(), [today](const TradeDocument &document) {
        // Credits are ruled out before the due day is looked at.
        const bool credit = document.kind == DocumentKind::creditNote || document.kind == DocumentKind::supplierCredit;
        return !credit && isOverdue(document, today);
    }));
}

int unfiledEndedPeriodsCount(const std::vector<TaxPeriod> &periods)
{
    return int(std::count_if(periods.begin(), periods.end(),
                             [](const TaxPeriod &period) { return period.hasEnded() && !period.filed; }));
}

std::optional<QString> acSectionBadge(const tk::Ref &ref, AcSection section)
{
    return counterText(sectionCount(ref, section));
}

std::optional<QString> groupBadge(const tk::Ref &ref, const std::vector<AcSection> &sections)
{
    int sum = 0;
    // With 2 overdue sales and 1 unfiled period the group shows "3"; sections without a counter
    // add 0, and an empty group has no badge.
    for (const AcSection section : sections)
        sum += sectionCount(ref, section);
    return counterText(sum);
}

} // namespace oz::accounting
