/*
 * Checks how typed text finds an account. The score tells how well the text matches the code, name
 * or subtype label, with zero for no match; the rank is above zero only where the text spells out
 * the whole code, the whole name or both. The last test covers the label shown for an account and
 * the lookup by system role.
 */
#include "accounting/src/domain/account_search.h"

#include "printers.h"

#include <gtest/gtest.h>

namespace oz::accounting {
namespace {

// The id comes from the code, so accounts made with different codes also differ in id.
Account account(const char *code, const char *name, AccountSubtype subtype = AccountSubtype::bank)
{
    Account made;
    made.id = QStringLiteral("acc-") + QString::fromUtf8(code);
    made.code = QString::fromUtf8(code);
    made.name = QString::fromUtf8(name);
    made.subtype = subtype;
    made.isActive = true;
    return made;
}

struct Typed {
    const char *text;
    int score;
    int rank;
};

// A match at the start beats one further in: "bank" scores 4 and "current" 2. Rank also rewards
// exact case, "Bank Current" getting 5 and "BANK CURRENT" 1. Blank text scores 1, so an empty
// search still matches the account.
TEST(AccountSearch, ScoresAndRanksTypedTextAgainstBankCurrent)
{
    const Account bank = account("1100", "Bank Current");
    for (const Typed &typed : {Typed{"1100 Bank", 5, 0}, Typed{"bank", 4, 0}, Typed{"current", 2, 0}, Typed{"1100", 6, 8},
                               Typed{"BANK CURRENT", 4, 1}, Typed{"Bank Current", 4, 5}, Typed{"1100Bank Current", 5, 6},
                               Typed{"1100bank current", 5, 2}, Typed{"1100 · Bank Current", 5, 7}, Typed{"1100 bank current", 5, 3},
                               Typed{"  1100   Bank  ", 5, 0}, Typed{"   ", 1, 0}, Typed{"", 1, 0}, Typed{"10", 3, 0},
                               Typed{"cash", 0, 0}}) {
        SCOPED_TRACE(typed.text);
        EXPECT_EQ(accountSearchScore(bank, QString::fromUtf8(typed.text)), typed.score);
        EXPECT_EQ(accountExactRank(bank, QString::fromUtf8(typed.text)), typed.rank);
    }
}

// A match through the label alone scores 1, below the name and code matches above.
TEST(AccountSearch, TheSubtypeLabelFindsAnAccountWhoseNameDoesNotSayIt)
{
    const Account debtors = account("1200", "Trade debtors", AccountSubtype::receivable);
    EXPECT_EQ(accountSearchScore(debtors, QStringLiteral("receivable")), 1);
    EXPECT_EQ(accountSearchScore(debtors, QStringLiteral("payable")), 0);
}

// "11  00" is read as "11 00", which begins code 11 followed by "00 Suspense". Were the blanks
// removed instead, it would become 1100 and find the wrong account.
TEST(AccountSearch, InnerBlanksCollapseToOneSoElevenDoubleZeroIsNotElevenHundred)
{
    const Account elevenHundred = account("1100", "Bank");
    const Account eleven = account("11", "00 Suspense", AccountSubtype::currentAsset);
    EXPECT_EQ(accountSearchScore(eleven, QStringLiteral("11  00")), 5) << "the spaced form of code 11";
    EXPECT_EQ(accountSearchScore(elevenHundred, QStringLiteral("11  00")), 0);
    EXPECT_EQ(accountExactRank(elevenHundred, QStringLiteral("11  00")), 0);
}

TEST(AccountSearch, LabelAndRole)
{
    Account sales = account("4000", "Sales", AccountSubtype::revenue);
    sales.systemRole = SystemAccountRole::defaultSales;
    Account other = account("4100", "Other sales", AccountSubtype::revenue);
    other.systemRole = SystemAccountRole::defaultSales;
    EXPECT_EQ(accountLabel(sales), QStringLiteral("4000 · Sales"));
    // Two accounts carry the role, so the order of the list decides.
    EXPECT_EQ(accountWithRole({account("1000", "Bank"), sales, other}, SystemAccountRole::defaultSales), sales) << "the first";
    EXPECT_EQ(accountWithRole({}, SystemAccountRole::defaultBank), std::nullopt);
    EXPECT_EQ(accountWithRole({sales}, SystemAccountRole::defaultBank), std::nullopt);
}

} // namespace
} // namespace oz::accounting
