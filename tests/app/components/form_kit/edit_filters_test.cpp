/*
 * Checks two rules behind text inputs: which half-typed decimal numbers are let through, and which
 * entries an autocomplete offers for a query. The two have no state in common; each table row is
 * one call compared with its expected result.
 */
#include "components/form_kit/autocomplete_entries.h"
#include "components/form_kit/edit_filters.h"

#include <gtest/gtest.h>

namespace oz::test {
namespace {

struct DecimalCase {
    const char *name;
    QString text;
    bool accepted;
};

class DecimalDrafts : public testing::TestWithParam<DecimalCase> {};

// A draft may be unfinished: "", ".5" and "5." pass because typing goes through them. The 2 passed
// below is the most decimals allowed, so "12.505" fails.
TEST_P(DecimalDrafts, AcceptOnlyDigitsWithOnePointAndTwoDecimals)
{
    EXPECT_EQ(isDecimalDraft(GetParam().text, 2), GetParam().accepted);
}

INSTANTIATE_TEST_SUITE_P(EditFilters, DecimalDrafts,
                         testing::Values(DecimalCase{"one_decimal", "12.5", true}, DecimalCase{"two_decimals", "12.50", true},
                                         DecimalCase{"three_decimals", "12.505", false},
                                         DecimalCase{"two_points", "1.2.3", false}, DecimalCase{"minus", "-3", false},
                                         DecimalCase{"leading_point", ".5", true}, DecimalCase{"trailing_point", "5.", true},
                                         DecimalCase{"empty", "", true}, DecimalCase{"blank", "1 2", false},
                                         DecimalCase{"plus", "+3", false}),
                         [](const auto &info) { return std::string(info.param.name); });

struct EntriesCase {
    const char *name;
    QString query;
    std::vector<AutocompleteEntry> entries;
};

class AutocompleteEntries : public testing::TestWithParam<EntriesCase> {};

TEST_P(AutocompleteEntries, OfferMatchesAndCreateTheMissingOne)
{
    EXPECT_EQ(offeredEntries({"Acme", "Acme Print"}, GetParam().query), GetParam().entries);
}

// option is an index into the two names above; createQuery is the trimmed text to create, offered
// when a query that is not blank equals no option, ignoring case. "acme" equals Acme, so there is
// nothing to create; "e p" lies inside Acme Print, which matches, and can still be created.
INSTANTIATE_TEST_SUITE_P(
    EditFilters, AutocompleteEntries,
    testing::Values(EntriesCase{"exact_match_any_case", "acme", {{.option = 0}, {.option = 1}}},
                    EntriesCase{"prefix", "acm", {{.option = 0}, {.option = 1}, {.createQuery = "acm"}}},
                    EntriesCase{"no_match", "zeta", {{.createQuery = "zeta"}}},
                    EntriesCase{"blanks_offer_everything", "   ", {{.option = 0}, {.option = 1}}},
                    EntriesCase{"query_is_trimmed", "  print ", {{.option = 1}, {.createQuery = "print"}}},
                    EntriesCase{"inner_text", "e p", {{.option = 1}, {.createQuery = "e p"}}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(EditFilters, AnEmptyQueryOverNoOptionsOffersNothing)
{
    EXPECT_TRUE(offeredEntries({}, "").empty());
}

} // namespace
} // namespace oz::test
