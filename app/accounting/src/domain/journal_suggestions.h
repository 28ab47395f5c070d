#pragma once
// One-click fixes the manual journal editor offers while an entry is typed: put the missing
// amount on an empty line, split it over the empty lines, mirror the typed amounts, add a
// line, or drop the empty lines of an entry that already balances. Computed from the lines'
// amounts alone; nothing is changed and the server is never asked.
#include "accounting/src/domain/money.h"

#include <QString>
#include <QtGlobal>

#include <functional>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace oz::accounting {

// The amounts of one editor line, in the order of the editor's lines.
struct JournalLineAmounts {
    qint64 debit = 0;
    qint64 credit = 0;
    // Neither a debit nor a credit was typed in (a typed 0 is not empty).
    bool isEmpty = false;

    // The value of a line whose two fields are blank.
    [[nodiscard]] static JournalLineAmounts empty() { return {0, 0, true}; }

    friend bool operator==(const JournalLineAmounts &, const JournalLineAmounts &) = default;
};

// One proposed fix. Positions are zero-based positions in the list that was passed in; the
// editor writes setLines (0 as a blank field), then deletes removeLines, then appends addLines.
struct JournalSuggestion {
    using DebitCredit = std::pair<qint64, qint64>;

    QString title;
    QString detail;
    std::map<int, DebitCredit> setLines;
    std::set<int> removeLines;
    std::vector<DebitCredit> addLines;

    friend bool operator==(const JournalSuggestion &, const JournalSuggestion &) = default;
};

// At most three suggestions, in the order mirror, split, put (or the single fix that applies).
// `format` writes every amount of a title or detail; a difference of at most `tolerance` minor
// units counts as rounding.
[[nodiscard]] std::vector<JournalSuggestion> suggestJournalCompletions(const std::vector<JournalLineAmounts> &lines,
                                                                       const std::function<QString(qint64)> &format,
                                                                       qint64 tolerance);

} // namespace oz::accounting
