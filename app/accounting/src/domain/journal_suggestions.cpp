/*
 * Proposes ways to complete a journal entry from its debit and credit amounts.
 * suggestJournalCompletions sums debits minus credits, sorts the line positions into empty and
 * filled, and turns a non-zero difference into a Missing, which tells the builders the amount and
 * the side to put it on. A balanced entry gets at most the removal of its empty lines. Otherwise
 * the number of empty lines decides which builders run, and mirror and split may decline with
 * nullopt.
 */
#include "accounting/src/domain/journal_suggestions.h"

#include <QStringList>

#include <cstdlib>
#include <optional>

namespace oz::accounting {
namespace {

constexpr std::size_t kMostSuggestions = 3;

// "line 3", "lines 2, 3 and 5": one-based numbers of zero-based positions.
QString nums(const std::vector<int> &positions)
{
    // Callers must pass at least one position: on an empty vector the back() below is undefined.
    if (positions.size() == 1)
        return QStringLiteral("line ") + QString::number(positions.front() + 1);
    QStringList numbers;
    for (std::size_t i = 0; i + 1 < positions.size(); ++i)
        numbers.append(QString::number(positions[i] + 1));
    return QStringLiteral("lines ") + numbers.join(QStringLiteral(", ")) + QStringLiteral(" and ")
        + QString::number(positions.back() + 1);
}

// What the entry lacks: an amount on one side.
struct Missing {
    // Built from the absolute value of a non-zero difference, so onCredit carries the direction
    // instead of a sign.
    qint64 amount = 0;
    bool onCredit = false;

    [[nodiscard]] QString side() const { return onCredit ? QStringLiteral("credit") : QStringLiteral("debit"); }
    [[nodiscard]] JournalSuggestion::DebitCredit of(qint64 value) const
    {
        // The pair is debit first, then credit: 500 lacking on credit becomes {0, 500}.
        return onCredit ? JournalSuggestion::DebitCredit{0, value} : JournalSuggestion::DebitCredit{value, 0};
    }
};

JournalSuggestion removeEmpty(const std::vector<int> &empty)
{
    const auto count = qsizetype(empty.size());
    return {.title = QStringLiteral("Remove %1 empty line%2").arg(count).arg(count == 1 ? QLatin1String() : QLatin1String("s")),
            .detail = QStringLiteral("The entry is balanced; ") + nums(empty) + QStringLiteral(" won't be posted."),
            .removeLines = {empty.begin(), empty.end()}};
}

std::optional<JournalSuggestion> mirror(const std::vector<JournalLineAmounts> &lines, const std::vector<int> &filled,
                                        const std::vector<int> &empty, const Missing &missing,
                                        const std::function<QString(qint64)> &format)
{
    // One filled and one empty line would only repeat the "Put" suggestion, so at least two pairs
    // are needed.
    if (filled.size() < 2 || filled.size() != empty.size())
        return std::nullopt;
    JournalSuggestion suggestion{.title = QStringLiteral("Mirror each amount")};
    QStringList amounts;
    for (std::size_t j = 0; j < filled.size(); ++j) {
        const JournalLineAmounts &line = lines[std::size_t(filled[j])];
        // The mirrored amounts add up to the missing one only if no filled line already has an
        // amount on the lacking side; one such line ends the attempt.
        if ((missing.onCredit ? line.credit : line.debit) != 0)
            return std::nullopt;
        // One of the two is zero after the check above, so the sum is simply the typed amount.
        const qint64 amount = line.debit + line.credit;
        amounts.append(format(amount));
        suggestion.setLines.emplace(empty[j], missing.of(amount));
    }
    suggestion.detail = amounts.join(QStringLiteral(", ")) + QStringLiteral(" as ") + missing.side()
        + QStringLiteral("s on ") + nums(empty);
    return suggestion;
}

// The tolerance changes the wording alone; the line added is the same. With a tolerance of 5, a
// difference of 5 is called rounding and 6 is not.
JournalSuggestion addLine(const Missing &missing, const std::function<QString(qint64)> &format, qint64 tolerance)
{
    const bool rounding = missing.amount <= tolerance;
    return {.title = (rounding ? QStringLiteral("Add a rounding line for ") : QStringLiteral("Add a line for "))
                + format(missing.amount),
            .detail = rounding ? QStringLiteral("Looks like a rounding difference \u2013 a new ") + missing.side()
                          + QStringLiteral(" line takes it")
                               : QStringLiteral("A new ") + missing.side()
                          + QStringLiteral(" line balances the entry; choose its account"),
            .addLines = {missing.of(missing.amount)}};
}

std::optional<JournalSuggestion> split(const std::vector<int> &empty, const Missing &missing,
                                       const std::function<QString(qint64)> &format)
{
    // The count must not be zero, as it divides below; the caller gets here only with two or more
    // empty lines.
    const auto n = qint64(empty.size());
    const qint64 share = missing.amount / n;
    const qint64 rest = missing.amount % n;
    // With fewer minor units than lines, such as 2 over 3, some line would get nothing, so no
    // split is offered.
    if (share <= 0)
        return std::nullopt;
    JournalSuggestion suggestion{.title = QStringLiteral("Split ") + format(missing.amount) + QStringLiteral(" evenly")};
    QStringList shares;
    for (qint64 j = 0; j < n; ++j) {
        // The first `rest` lines take one unit more, which keeps the total exact: 100 over 3 gives
        // 34, 33 and 33.
        const qint64 amount = share + (j < rest ? 1 : 0);
        shares.append(format(amount));
        suggestion.setLines.emplace(empty[std::size_t(j)], missing.of(amount));
    }
    suggestion.detail = rest != 0
        ? shares.join(QStringLiteral(", ")) + QLatin1Char(' ') + missing.side() + QStringLiteral(" on ") + nums(empty)
        : format(share) + QLatin1Char(' ') + missing.side() + QStringLiteral(" on each of ") + nums(empty);
    return suggestion;
}

JournalSuggestion putOnFirst(const std::vector<int> &empty, const Missing &missing,
                             const std::function<QString(qint64)> &format)
{
    // Needs two or more empty lines, since nums can't word an empty list. The first line is left
    // out here, so no line is both set and removed.
    const std::vector<int> others(empty.begin() + 1, empty.end());
    return {.title = QStringLiteral("Put ") + format(missing.amount) + QStringLiteral(" on line ")
                + QString::number(empty.front() + 1),
            .detail = QStringLiteral("As a ") + missing.side() + QStringLiteral(", removing empty ") + nums(others),
            .setLines = {{empty.front(), missing.of(missing.amount)}},
            .removeLines = {others.begin(), others.end()}};
}

} // namespace

std::vector<JournalSuggestion> suggestJournalCompletions(const std::vector<JournalLineAmounts> &lines,
                                                         const std::function<QString(qint64)> &format, qint64 tolerance)
{
    qint64 difference = 0;
    std::vector<int> empty;
    std::vector<int> filled;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        difference += lines[i].debit - lines[i].credit;
        (lines[i].isEmpty ? empty : filled).push_back(int(i));
    }
    // Untouched blank lines also have a difference of 0; without this exit their removal would be
    // offered as if the entry were balanced.
    if (filled.empty())
        return {};
    if (difference == 0) {
        if (empty.empty())
            return {};
        return {removeEmpty(empty)};
    }

    // Debits of 500 against credits of 300 give a difference of 200, so credit is the side that
    // lacks 200.
    const Missing missing{.amount = std::abs(difference), .onCredit = difference > 0};
    std::vector<JournalSuggestion> suggestions;
    // Tried first because the order of the vector is the order of the result. It needs two or more
    // empty lines, so it can only be joined by the split and put suggestions of the last branch.
    if (auto mirrored = mirror(lines, filled, empty, missing, format))
        suggestions.push_back(std::move(*mirrored));
    if (empty.empty()) {
        suggestions.push_back(addLine(missing, format, tolerance));
    } else if (empty.size() == 1) {
        suggestions.push_back({.title = QStringLiteral("Put ") + format(missing.amount) + QStringLiteral(" on line ")
                                   + QString::number(empty.front() + 1),
                               .detail = QStringLiteral("As a ") + missing.side() + QStringLiteral(", to balance the entry"),
                               .setLines = {{empty.front(), missing.of(missing.amount)}}});
    } else {
        if (auto even = split(empty, missing, format))
            suggestions.push_back(std::move(*even));
        suggestions.push_back(putOnFirst(empty, missing, format));
    }
    if (suggestions.size() > kMostSuggestions)
        suggestions.resize(kMostSuggestions);
    return suggestions;
}

} // namespace oz::accounting
