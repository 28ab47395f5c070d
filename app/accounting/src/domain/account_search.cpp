/*
 * Matches typed text against accounts by normalizing both sides the same way and testing from the
 * strictest form to the loosest, so that the first hit is also the best one. The search score
 * accepts prefixes and fragments, while the exact rank accepts whole matches only. The rank runs
 * one shared pass twice, first with the letter case kept and then with both sides lowered.
 */
#include "accounting/src/domain/account_search.h"

#include <algorithm>

namespace oz::accounting {
namespace {

const QString kDot = QStringLiteral(" · ");

// Trimmed, every run of white space inside replaced by one space.
QString collapse(const QString &text)
{
    return text.simplified();
}

// The three ways an account can be written after its code: "1100 Bank", "1100 · Bank" and
// "1100Bank".
struct AccountForms {
    QString code;
    QString name;

    [[nodiscard]] QString spaced() const { return code + QLatin1Char(' ') + name; }
    [[nodiscard]] QString dotted() const { return code + kDot + name; }
    [[nodiscard]] QString joined() const { return code + name; }
};

AccountForms formsOf(const Account &account, bool lowerCase)
{
    const auto transform = [lowerCase](const QString &text) { return lowerCase ? collapse(text).toLower() : collapse(text); };
    return {transform(account.code), transform(account.name)};
}

// `base` is the result for the weakest hit, the name, and 0 is kept for no hit. Called with 5 it
// gives 5 to 8 and with 1 it gives 1 to 4, so the two passes cannot overlap.
int exactPass(const AccountForms &forms, const QString &query, int base)
{
    if (query == forms.code)
        return base + 3;
    if (query == forms.spaced() || query == forms.dotted())
        return base + 2;
    if (query == forms.joined())
        return base + 1;
    if (query == forms.name)
        return base;
    return 0;
}

} // namespace

QString accountLabel(const Account &account)
{
    return account.code + kDot + account.name;
}

std::optional<Account> accountWithRole(const std::vector<Account> &accounts, SystemAccountRole role)
{
    const auto found = std::find_if(accounts.begin(), accounts.end(),
                                    [role](const Account &account) { return account.systemRole == role; });
    return found == accounts.end() ? std::nullopt : std::optional(*found);
}

// For "1100 Bank", typing "11" scores 5, "bank" 4, "00" 3 and "0 b" 2. The order of the tests
// matters, since a prefix is also a fragment and would score lower if that were tested first.
int accountSearchScore(const Account &account, const QString &typed)
{
    const QString query = collapse(typed).toLower();
    if (query.isEmpty())
        return 1;
    const AccountForms forms = formsOf(account, true);
    if (forms.code == query)
        return 6;
    if (forms.spaced().startsWith(query) || forms.dotted().startsWith(query) || forms.joined().startsWith(query))
        return 5;
    if (forms.name.startsWith(query))
        return 4;
    if (forms.code.contains(query))
        return 3;
    if (forms.spaced().contains(query) || forms.dotted().contains(query))
        return 2;
    if (QString(label(account.subtype)).toLower().contains(query))
        return 1;
    return 0;
}

int accountExactRank(const Account &account, const QString &typed)
{
    if (const int rank = exactPass(formsOf(account, false), collapse(typed), 5))
        return rank;
    return exactPass(formsOf(account, true), collapse(typed).toLower(), 1);
}

} // namespace oz::accounting
