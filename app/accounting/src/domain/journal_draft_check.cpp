/*
 * Checks the typed lines of a journal entry and gathers the results in one JournalDraftCheck.
 * checkJournalDraft makes a single pass over the lines, adding up totals and collecting each
 * line's errors from journalLineErrors, then derives balance, posting, suggestions and texts from
 * what the pass found. Amounts are read in two ways: strictly for the errors, where a bad amount
 * is worth 0, and loosely for the totals, where a negative one still counts.
 */
#include "accounting/src/domain/journal_draft_check.h"

#include <QStringList>

#include <cstdlib>

namespace oz::accounting {
namespace {

const QString kJournalNotBoth = QStringLiteral("Enter a debit or a credit, not both");

// The amount's problem, if any, and what it counts for (0 unless it reads and is not negative).
struct JournalDraftAmount {
    std::optional<QString> error;
    qint64 value = 0;
};

JournalDraftAmount journalDraftAmountOf(const QString &text, const Money &money)
{
    const QString trimmed = text.trimmed();
    // An empty field is no problem: it gets no error and counts as 0.
    if (trimmed.isEmpty())
        return {};
    const std::optional<qint64> parsed = money.parse(trimmed);
    if (!parsed)
        return {QStringLiteral("Not a valid amount"), 0};
    if (*parsed < 0)
        return {QStringLiteral("Amounts can't be negative – use the other column"), 0};
    return {std::nullopt, *parsed};
}

// An unreadable amount counts as 0; a negative one counts as typed.
qint64 journalAmountOrZero(const QString &text, const Money &money)
{
    return money.parse(text.trimmed()).value_or(0);
}

QString journalStatusOf(const JournalDraftCheck &check, const Money &money)
{
    if (check.problemCount > 0) {
        const bool one = check.problemCount == 1;
        return QString::number(check.problemCount) + (one ? QStringLiteral(" line needs") : QStringLiteral(" lines need"))
            + QStringLiteral(" attention – hover the red fields");
    }
    if (check.balanced)
        return QStringLiteral("Balanced");
    // Lines with problems were reported above, so no amount is negative here and unbalanced totals
    // that aren't both 0 must differ. Debits of 500 and credits of 400 give a gap of 100 minor
    // units.
    if (check.debitTotal != 0 || check.creditTotal != 0)
        return QStringLiteral("Out of balance by ") + money.format(std::llabs(check.debitTotal - check.creditTotal));
    return QStringLiteral("Enter debits and credits");
}

} // namespace

bool JournalDraftLine::isBlank() const
{
    return debit.trimmed().isEmpty() && credit.trimmed().isEmpty();
}

JournalLineErrors journalLineErrors(const JournalDraftLine &line, const QHash<QString, Account> &accounts, const Money &money)
{
    JournalDraftAmount debit = journalDraftAmountOf(line.debit, money);
    JournalDraftAmount credit = journalDraftAmountOf(line.credit, money);
    // A value above 0 means that side had no error, so setting both overwrites no earlier message.
    if (debit.value > 0 && credit.value > 0)
        debit.error = credit.error = kJournalNotBoth;
    JournalLineErrors errors{.debit = debit.error, .credit = credit.error};
    // No account chosen and an id that isn't in the hash both end up as constEnd and are treated
    // alike below.
    const auto account = line.accountId ? accounts.constFind(*line.accountId) : accounts.constEnd();
    // The first matching case wins. An archived account is reported even on a line without
    // amounts, a missing one only once an amount above 0 is typed.
    if (line.unmatched)
        errors.account = QStringLiteral("No account matches what was typed");
    else if (account != accounts.constEnd() && !account->isActive)
        errors.account = account->code + QStringLiteral(" is archived – choose another account");
    else if (account == accounts.constEnd() && (debit.value > 0 || credit.value > 0))
        errors.account = QStringLiteral("Choose an account for this amount");
    return errors;
}

qint64 journalDifference(const std::vector<JournalDraftLine> &lines, const Money &money)
{
    qint64 difference = 0;
    for (const JournalDraftLine &line : lines)
        difference += journalAmountOrZero(line.debit, money) - journalAmountOrZero(line.credit, money);
    return difference;
}

JournalDraftCheck checkJournalDraft(const std::vector<JournalDraftLine> &lines, const QHash<QString, Account> &accounts,
                                    const Money &money)
{
    JournalDraftCheck check;
    check.errors.reserve(lines.size());
    bool amountProblem = false;
    std::vector<JournalLineAmounts> amounts;
    amounts.reserve(lines.size());
    for (const JournalDraftLine &line : lines) {
        const qint64 debit = journalAmountOrZero(line.debit, money);
        const qint64 credit = journalAmountOrZero(line.credit, money);
        check.debitTotal += debit;
        check.creditTotal += credit;
        amounts.push_back(line.isBlank() ? JournalLineAmounts::empty() : JournalLineAmounts{debit, credit, false});
        JournalLineErrors errors = journalLineErrors(line, accounts, money);
        if (errors.any())
            ++check.problemCount;
        // Account errors leave amountProblem alone, so suggestions are still worked out while an
        // account is missing.
        amountProblem = amountProblem || errors.debit || errors.credit;
        check.errors.push_back(std::move(errors));
    }
    // The test against 0 keeps an entry without amounts from counting as balanced.
    check.balanced = check.debitTotal == check.creditTotal && check.debitTotal > 0;
    check.canPost = check.balanced && check.problemCount == 0;
    if (!amountProblem) {
        // Parsing "1" gives the minor units in one whole unit of the currency, with 100 as the
        // fallback.
        const qint64 oneUnit = money.parse(QStringLiteral("1")).value_or(100);
        check.suggestions = suggestJournalCompletions(amounts, [&money](qint64 minor) { return money.plain(minor); }, oneUnit);
        QStringList titles;
        for (const JournalSuggestion &suggestion : check.suggestions)
            titles.append(suggestion.title);
        check.suggestionKey = titles.join(QLatin1Char('|'));
    }
    // Reads problemCount, both totals and balanced, so it must come after they are set.
    check.status = journalStatusOf(check, money);
    const qint64 gap = check.balanced ? 0 : std::llabs(check.debitTotal - check.creditTotal);
    check.difference = QStringLiteral("Difference ") + money.plain(gap);
    return check;
}

} // namespace oz::accounting
