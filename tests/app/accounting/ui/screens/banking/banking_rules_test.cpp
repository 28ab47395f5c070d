/*
 * Checks the banking page's rules as plain functions, with no server or widgets: the code proposed
 * for a new account, the register's first date span and the choice of the selected account.
 * Accounts are built from their codes alone, and a test sets a further field where the rule needs
 * it.
 */
#include "accounting/src/ui/screens/banking/banking_rules.h"

#include <gtest/gtest.h>

namespace oz::accounting::test {
namespace {

// Ids follow from the codes, 1010 becoming a-1010, so tests can select by id.
std::vector<Account> bankingRuleAccounts(std::initializer_list<const char *> codes)
{
    std::vector<Account> accounts;
    for (const char *code : codes) {
        Account account;
        account.id = QStringLiteral("a-") + QString::fromLatin1(code);
        account.code = QString::fromLatin1(code);
        accounts.push_back(account);
    }
    return accounts;
}

TEST(BankingRules, TheSuggestedCodeIsTenPastTheHighestBankCode)
{
    struct Case {
        std::initializer_list<const char *> codes;
        const char *suggested;
    };
    // 1100, 999, 4000 and the non-numeric 1099x do not count as bank codes, while 1000 and 1099
    // do. With no codes at all the answer is 1030.
    const Case cases[] = {
        {{"1010", "1020", "1100"}, "1030"},
        {{"1010", "1020", "1090"}, "1100"},
        {{}, "1030"},
        {{"1000", "1099x", "999", "4000"}, "1010"},
        {{"1099"}, "1109"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.suggested);
        EXPECT_EQ(suggestedCashAccountCode(bankingRuleAccounts(c.codes)), c.suggested);
    }
}

TEST(BankingRules, TheRegisterOpensOnTheNinetyDaysUpToToday)
{
    const DateSpan span = bankRegisterStartSpan(QDate(2025, 3, 1));
    // Both ends count: 30 days of December, 31 of January, 28 of February and 1 March make 90.
    EXPECT_EQ(span.start(), QDate(2024, 12, 2));
    EXPECT_EQ(span.end(), QDate(2025, 3, 1));
}

TEST(BankingRules, TheSelectionFallsBackToTheDefaultBankThenTheFirstAccount)
{
    std::vector<Account> accounts = bankingRuleAccounts({"1000", "1010", "1020"});
    accounts[2].systemRole = SystemAccountRole::defaultBank;
    EXPECT_EQ(selectedCashAccount(accounts, QStringLiteral("a-1010"))->id, "a-1010");
    EXPECT_EQ(selectedCashAccount(accounts, QStringLiteral("a-gone"))->id, "a-1020");
    EXPECT_EQ(selectedCashAccount(accounts, std::nullopt)->id, "a-1020");
    // Removes 1020, the default bank, which leaves the first account as the last resort.
    accounts.pop_back();
    EXPECT_EQ(selectedCashAccount(accounts, QStringLiteral("a-gone"))->id, "a-1000");
    EXPECT_FALSE(selectedCashAccount({}, QStringLiteral("a-1000")));
}

} // namespace
} // namespace oz::accounting::test
