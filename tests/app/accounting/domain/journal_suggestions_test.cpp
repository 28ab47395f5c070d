/*
 * Runs suggestJournalCompletions over a table of draft entries and compares the suggestions it
 * offers for balancing or tidying them. Each case pairs the entry's lines with the complete
 * expected result, so titles, details, line changes, their number and their order all count.
 * Positions in setLines and removeLines start at 0, while the texts number lines from 1. Amount
 * pairs hold the debit first and the credit second, in minor units.
 */
#include "accounting/src/domain/journal_suggestions.h"

#include "tests/app/accounting/domain/printers.h"

#include <gtest/gtest.h>

namespace oz::accounting {

// GoogleTest finds this printer through the namespace of its argument, so it must stay outside the
// unnamed namespace below; moved there, failures would no longer use it. Positions are printed as
// stored, from 0: filling the first line with a debit of 25.00 shows as "set 0=(2500,0)".
inline void PrintTo(const JournalSuggestion &suggestion, std::ostream *out)
{
    *out << '{' << suggestion.title.toStdString() << " | " << suggestion.detail.toStdString() << " | set";
    for (const auto &[position, amounts] : suggestion.setLines)
        *out << ' ' << position << "=(" << amounts.first << ',' << amounts.second << ')';
    *out << " | remove";
    for (int position : suggestion.removeLines)
        *out << ' ' << position;
    *out << " | add";
    for (const auto &amounts : suggestion.addLines)
        *out << " (" << amounts.first << ',' << amounts.second << ')';
    *out << '}';
}

namespace {

const Money kMoney(QStringLiteral("AED"), 2);
// The limit is inclusive and in minor units: a difference of 100 (1.00) is still offered as
// rounding, 101 is not.
constexpr qint64 kTolerance = 100;

JournalLineAmounts debit(qint64 minor)
{
    return {minor, 0, false};
}

JournalLineAmounts credit(qint64 minor)
{
    return {0, minor, false};
}

const JournalLineAmounts kEmpty = JournalLineAmounts::empty();

// The amounts in titles and details come from the formatter passed here, which is why the expected
// texts read 100.00 without a currency code.
std::vector<JournalSuggestion> suggest(const std::vector<JournalLineAmounts> &lines)
{
    return suggestJournalCompletions(lines, [](qint64 minor) { return kMoney.plain(minor); }, kTolerance);
}

struct SuggestionCase {
    // Becomes the last part of the test's name, so it must be unique in the table and use only
    // letters, digits and underscores.
    const char *name;
    std::vector<JournalLineAmounts> lines;
    // An empty list means nothing is offered, as for an entry with no filled line or a balanced
    // one without empty lines. Where several apply, the order is mirror, split, then put.
    std::vector<JournalSuggestion> expected;
};

class JournalSuggestions : public testing::TestWithParam<SuggestionCase> {};

TEST_P(JournalSuggestions, OffersTheFixesInTheirOrder)
{
    // Vectors are compared element by element, so an extra suggestion or a swapped pair fails just
    // like a wrong amount.
    EXPECT_EQ(suggest(GetParam().lines), GetParam().expected);
}

// The missing side gets the difference between the totals: a new line if none is empty, otherwise
// the empty lines. A split gives leftover units to the first lines, so 10000 over three is 3334,
// 3333, 3333; with 2 over three the share is 0 and the split is dropped. Mirroring is offered when
// two filled lines face two empty ones, but not once a filled line has an amount on the missing
// side: 120000 + 30000 - 100 leaves 149900, split as 74950 each. Putting the whole amount on the
// first empty line also removes the others.
INSTANTIATE_TEST_SUITE_P(
    Cases, JournalSuggestions,
    testing::Values(
        SuggestionCase{"no_lines", {}, {}},
        SuggestionCase{"only_empty_lines", {kEmpty, kEmpty}, {}},
        SuggestionCase{"balanced_without_empty_lines", {debit(500), credit(500)}, {}},
        SuggestionCase{"balanced_with_one_empty_line",
                       {debit(500), credit(300), credit(200), kEmpty},
                       {{.title = "Remove 1 empty line",
                         .detail = "The entry is balanced; line 4 won't be posted.",
                         .removeLines = {3}}}},
        SuggestionCase{"balanced_with_empty_lines_between",
                       {kEmpty, debit(500), kEmpty, credit(500)},
                       {{.title = "Remove 2 empty lines",
                         .detail = "The entry is balanced; lines 1 and 3 won't be posted.",
                         .removeLines = {0, 2}}}},
        SuggestionCase{"a_typed_zero_is_not_empty", {debit(0), credit(0)}, {}},
        SuggestionCase{"missing_credit_adds_a_line",
                       {debit(10000)},
                       {{.title = "Add a line for 100.00",
                         .detail = "A new credit line balances the entry; choose its account",
                         .addLines = {{0, 10000}}}}},
        SuggestionCase{"one_cent_is_rounding",
                       {debit(10001), credit(10000)},
                       {{.title = "Add a rounding line for 0.01",
                         .detail = "Looks like a rounding difference \u2013 a new credit line takes it",
                         .addLines = {{0, 1}}}}},
        SuggestionCase{"difference_equal_to_the_tolerance_is_rounding",
                       {credit(100)},
                       {{.title = "Add a rounding line for 1.00",
                         .detail = "Looks like a rounding difference \u2013 a new debit line takes it",
                         .addLines = {{100, 0}}}}},
        SuggestionCase{"one_unit_beyond_the_tolerance_is_not",
                       {credit(101)},
                       {{.title = "Add a line for 1.01",
                         .detail = "A new debit line balances the entry; choose its account",
                         .addLines = {{101, 0}}}}},
        SuggestionCase{"one_empty_line_takes_the_amount",
                       {kEmpty, credit(2500)},
                       {{.title = "Put 25.00 on line 1",
                         .detail = "As a debit, to balance the entry",
                         .setLines = {{0, {2500, 0}}}}}},
        SuggestionCase{"split_with_a_remainder_goes_to_the_first_lines",
                       {debit(10000), kEmpty, kEmpty, kEmpty},
                       {{.title = "Split 100.00 evenly",
                         .detail = "33.34, 33.33, 33.33 credit on lines 2, 3 and 4",
                         .setLines = {{1, {0, 3334}}, {2, {0, 3333}}, {3, {0, 3333}}}},
                        {.title = "Put 100.00 on line 2",
                         .detail = "As a credit, removing empty lines 3 and 4",
                         .setLines = {{1, {0, 10000}}},
                         .removeLines = {2, 3}}}},
        SuggestionCase{"no_split_when_the_share_is_zero",
                       {debit(2), kEmpty, kEmpty, kEmpty},
                       {{.title = "Put 0.02 on line 2",
                         .detail = "As a credit, removing empty lines 3 and 4",
                         .setLines = {{1, {0, 2}}},
                         .removeLines = {2, 3}}}},
        SuggestionCase{"two_debits_and_two_empty_lines_give_mirror_split_put",
                       {debit(120000), debit(30000), kEmpty, kEmpty},
                       {{.title = "Mirror each amount",
                         .detail = "1,200.00, 300.00 as credits on lines 3 and 4",
                         .setLines = {{2, {0, 120000}}, {3, {0, 30000}}}},
                        {.title = "Split 1,500.00 evenly",
                         .detail = "750.00 credit on each of lines 3 and 4",
                         .setLines = {{2, {0, 75000}}, {3, {0, 75000}}}},
                        {.title = "Put 1,500.00 on line 3",
                         .detail = "As a credit, removing empty line 4",
                         .setLines = {{2, {0, 150000}}},
                         .removeLines = {3}}}},
        SuggestionCase{"a_filled_line_on_the_missing_side_stops_the_mirror",
                       {debit(120000), {30000, 100, false}, kEmpty, kEmpty},
                       {{.title = "Split 1,499.00 evenly",
                         .detail = "749.50 credit on each of lines 3 and 4",
                         .setLines = {{2, {0, 74950}}, {3, {0, 74950}}}},
                        {.title = "Put 1,499.00 on line 3",
                         .detail = "As a credit, removing empty line 4",
                         .setLines = {{2, {0, 149900}}},
                         .removeLines = {3}}}},
        SuggestionCase{"empty_lines_between_filled_ones_count_in_line_numbers",
                       {credit(60000), kEmpty, credit(40000), kEmpty},
                       {{.title = "Mirror each amount",
                         .detail = "600.00, 400.00 as debits on lines 2 and 4",
                         .setLines = {{1, {60000, 0}}, {3, {40000, 0}}}},
                        {.title = "Split 1,000.00 evenly",
                         .detail = "500.00 debit on each of lines 2 and 4",
                         .setLines = {{1, {50000, 0}}, {3, {50000, 0}}}},
                        {.title = "Put 1,000.00 on line 2",
                         .detail = "As a debit, removing empty line 4",
                         .setLines = {{1, {100000, 0}}},
                         .removeLines = {3}}}}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace oz::accounting
