/*
 * Checks how the settings of a journal report carry over to another kind, and how one choice is
 * added to or removed from a set. Span, filters and sort survive the change, while columns are
 * reset to the new kind's defaults. Sources are the exception among the filters: the manual audit
 * imposes its own, which is dropped again on leaving it.
 */
#include "accounting/src/domain/journal_report_choice.h"

#include <gtest/gtest.h>

namespace oz::accounting {
namespace {

TEST(JournalReportChoice, AnotherKindKeepsTheFiltersAndTakesItsOwnColumns)
{
    const DateSpan march(QDate(2025, 3, 1), QDate(2025, 3, 31));
    // The values differ from the initial ones, so a lost filter shows. Contact, project and poster
    // are given as callables, because a call returning an empty optional clears the filter, while
    // leaving the callable out keeps it.
    const JournalReportSpec detail = JournalReportSpec::initial(JournalReportKind::detail, march)
                                         .copyWith({.sources = std::set{JournalSource::invoice},
                                                    .includeReversed = false,
                                                    .accountIds = std::set<QString>{"a1"},
                                                    .contactId = [] { return std::optional<QString>("c1"); },
                                                    .projectId = [] { return std::optional<QString>("p1"); },
                                                    .postedBy = [] { return std::optional<QString>("dana"); },
                                                    .search = QStringLiteral("rent"),
                                                    .columns = std::set{JournalColumn::date},
                                                    .grouping = DetailGrouping::account,
                                                    .sort = JournalSort::newest});
    // Choosing the current kind again changes nothing; a reset would lose the custom date column
    // and the grouping.
    EXPECT_EQ(withJournalReportKind(detail, JournalReportKind::detail), detail);

    const JournalReportSpec audit = withJournalReportKind(detail, JournalReportKind::manualAudit);
    EXPECT_EQ(audit.sources, std::set{JournalSource::manual});
    EXPECT_EQ(audit.columns, defaultColumns(JournalReportKind::manualAudit));
    EXPECT_EQ(audit.grouping, DetailGrouping::none);

    const JournalReportSpec summary = withJournalReportKind(audit, JournalReportKind::summary);
    EXPECT_TRUE(summary.sources.empty()) << "leaving the audit drops its manual-only source";
    // Between kinds other than the audit, the chosen invoice source stays.
    EXPECT_EQ(withJournalReportKind(detail, JournalReportKind::summary).sources, std::set{JournalSource::invoice});
    for (const JournalReportSpec &spec : {audit, summary}) {
        EXPECT_EQ(spec.span, march);
        EXPECT_FALSE(spec.includeReversed);
        EXPECT_EQ(spec.accountIds, std::set<QString>{"a1"});
        EXPECT_EQ(spec.contactId, "c1");
        EXPECT_EQ(spec.projectId, "p1");
        EXPECT_EQ(spec.postedBy, "dana");
        EXPECT_EQ(spec.search, "rent");
        EXPECT_EQ(spec.sort, JournalSort::newest);
    }
    EXPECT_EQ(summary.columns, defaultColumns(JournalReportKind::summary));
}

TEST(JournalReportChoice, ATapAddsOrRemoves)
{
    EXPECT_EQ(toggledJournalChoice(std::set{JournalColumn::date}, JournalColumn::debit), (std::set{JournalColumn::date, JournalColumn::debit}));
    EXPECT_TRUE(toggledJournalChoice(std::set{JournalColumn::date}, JournalColumn::date).empty());
}

} // namespace
} // namespace oz::accounting
