/*
 * Switches a report to another kind, carrying over its span, filters, search and sort, while
 * columns, grouping and the hiding of zero accounts start from the new kind's initial spec.
 */
#include "accounting/src/domain/journal_report_choice.h"

namespace oz::accounting {

JournalReportSpec withJournalReportKind(const JournalReportSpec &spec, JournalReportKind kind)
{
    if (kind == spec.kind)
        return spec;
    std::set<JournalSource> sources = spec.sources;
    // The manual audit forces its own source; leaving it clears the set, which means every source,
    // rather than restoring an earlier choice.
    if (kind == JournalReportKind::manualAudit)
        sources = {JournalSource::manual};
    else if (spec.kind == JournalReportKind::manualAudit)
        sources.clear();
    return JournalReportSpec::initial(kind, spec.span)
        .copyWith({.sources = sources,
                   .includeReversed = spec.includeReversed,
                   .accountIds = spec.accountIds,
                   .contactId = [&spec] { return spec.contactId; },
                   .projectId = [&spec] { return spec.projectId; },
                   .postedBy = [&spec] { return spec.postedBy; },
                   .search = spec.search,
                   .sort = spec.sort});
}

} // namespace oz::accounting
