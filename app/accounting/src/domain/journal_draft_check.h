#pragma once
// What the manual journal editor shows of the lines being typed, worked out afresh at every
// keystroke: each line's problems (amounts that do not read, are negative or stand on both
// sides, an account that is missing, archived or unmatched), the two totals, whether the entry
// balances and may be posted, the status and difference texts, and the balancing suggestions
// with the key under which the user may hide them. Pure: the editor renders what this says.
#include "accounting/src/data/schema/account.h"
#include "accounting/src/domain/journal_suggestions.h"
#include "accounting/src/domain/money.h"

#include <QHash>
#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

namespace oz::accounting {

// One line of the editor as typed.
struct JournalDraftLine {
    QString debit;
    QString credit;
    std::optional<QString> accountId;
    // The account input holds text that names no single account.
    bool unmatched = false;

    // Both amount texts are blank.
    [[nodiscard]] bool isBlank() const;
};

struct JournalLineErrors {
    std::optional<QString> account;
    std::optional<QString> debit;
    std::optional<QString> credit;

    [[nodiscard]] bool any() const { return account || debit || credit; }
    friend bool operator==(const JournalLineErrors &, const JournalLineErrors &) = default;
};

[[nodiscard]] JournalLineErrors journalLineErrors(const JournalDraftLine &line, const QHash<QString, Account> &accounts,
                                                  const Money &money);

// The sum of the debits less the sum of the credits, an unreadable amount as 0: above 0 the
// debits exceed the credits.
[[nodiscard]] qint64 journalDifference(const std::vector<JournalDraftLine> &lines, const Money &money);

struct JournalDraftCheck {
    qint64 debitTotal = 0;
    qint64 creditTotal = 0;
    // The totals agree and are above 0.
    bool balanced = false;
    std::vector<JournalLineErrors> errors; // one per line
    int problemCount = 0;                  // lines with at least one problem
    bool canPost = false;
    // None while any amount has a problem.
    std::vector<JournalSuggestion> suggestions;
    // The suggestions' titles joined by "|": what hiding the bar remembers.
    QString suggestionKey;
    QString status;     // "Balanced", "Out of balance by AED 1.00", ...
    QString difference; // "Difference 0.00", ...
};

[[nodiscard]] JournalDraftCheck checkJournalDraft(const std::vector<JournalDraftLine> &lines,
                                                  const QHash<QString, Account> &accounts, const Money &money);

} // namespace oz::accounting
