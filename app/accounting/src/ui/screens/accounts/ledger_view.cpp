/*
 * Turns the server's ledger into the rows, totals and export lines of the account ledger page,
 * without keeping state. The view is computed first, and the CSV rows are then written from it.
 */
#include "accounting/src/ui/screens/accounts/ledger_view.h"

#include "accounting/src/domain/day_text.h"

namespace oz::accounting {

LedgerView ledgerViewOf(const AccountLedger &ledger, bool showVoided)
{
    LedgerView view;
    view.rows.reserve(ledger.rows.size());
    qint64 running = ledger.opening;
    qint64 previous = ledger.opening;
    for (const LedgerRow &row : ledger.rows) {
        // A line's effect is taken from the step between server balances, so previous must advance
        // on skipped lines too. With opening 100 and balances 150, 120 (voided) and 170, the
        // changes are 50, -30 and 50; hiding the voided line leaves 150 and 200.
        const qint64 change = row.balance - previous;
        previous = row.balance;
        if (row.voided && !showVoided)
            continue;
        view.rows.push_back(row);
        if (!showVoided) {
            running += change;
            view.rows.back().balance = running;
        }
        // Voided lines that are shown count in the totals as well.
        view.debits += row.debit;
        view.credits += row.credit;
    }
    view.closing = view.rows.empty() ? ledger.opening : view.rows.back().balance;
    return view;
}

std::vector<AcCsvRow> ledgerCsvRows(const AccountLedger &ledger, const LedgerView &view, const Money &money)
{
    const DayFormat format = currentDayFormat();
    std::vector<AcCsvRow> rows;
    // Two more than the lines: the header and the opening balance.
    rows.reserve(view.rows.size() + 2);
    rows.push_back({QStringLiteral("Date"), QStringLiteral("Number"), QStringLiteral("Narration"), QStringLiteral("Description"),
                    QStringLiteral("Contact"), QStringLiteral("Debit"), QStringLiteral("Credit"), QStringLiteral("Balance")});
    rows.push_back({QVariant(), QVariant(), QStringLiteral("Opening balance"), QVariant(), QVariant(), QVariant(), QVariant(),
                    money.editable(ledger.opening)});
    for (const LedgerRow &row : view.rows)
        rows.push_back({format.format(row.date), row.number, row.memo, row.description.value_or(QString()),
                        row.contactName.value_or(QString()), money.editable(row.debit), money.editable(row.credit),
                        money.editable(row.balance)});
    return rows;
}

QString ledgerNarration(const LedgerRow &row)
{
    // A description equal to the memo is left out, so the text does not appear twice.
    if (row.description && !row.description->isEmpty() && *row.description != row.memo)
        return row.memo + QStringLiteral(" – ") + *row.description;
    return row.memo;
}

} // namespace oz::accounting
