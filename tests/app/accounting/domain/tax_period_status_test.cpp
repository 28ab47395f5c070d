/*
 * Pins the order in which a period's facts choose its label: filed wins over everything, then a
 * period that has not ended is open, and only an ended one is split by whether it is overdue. Each
 * row goes through periodStatus and label together, so it checks the words shown.
 */
#include "accounting/src/domain/tax_period_status.h"

#include <gtest/gtest.h>

#include <vector>

namespace oz::accounting {
namespace {

TEST(TaxPeriodStatus, AFiledReturnWinsThenAnEndedPeriodIsOverdueOrToFileElseOpen)
{
    struct Case {
        const char *name;
        TaxPeriodFacts facts;
        const char *label;
    };
    const std::vector<Case> cases = {
        {"filed and ended", {.filed = true, .ended = true}, "Filed"},
        {"filed before its period ended", {.filed = true}, "Filed"},
        {"ended past its due date", {.ended = true, .overdue = true}, "Overdue"},
        {"ended, not yet due", {.ended = true}, "To file"},
        {"running", {}, "Open"},
        // Overdue counts only for an ended period: a running one stays open.
        {"running yet marked overdue", {.overdue = true}, "Open"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(label(periodStatus(c.facts)), QString::fromLatin1(c.label)) << c.name;
}

} // namespace
} // namespace oz::accounting
