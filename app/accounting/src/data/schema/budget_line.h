#pragma once
// The budgeted amount of one account for one month of a budget. No row operations: the
// client sees budget amounts as twelve months per account, and these rows leave a books file
// only as the upload's raw column maps.
// BudgetLines describes the table of the books file.
#include "accounting/src/data/schema/books_table.h"

#include <QString>

namespace oz::accounting {

struct BudgetLine {
    QString id;
    QString budgetId;
    QString accountId;
    qint64 period{};
    qint64 amountMinor{};
};

class BudgetLines final : public BooksTable<BudgetLines>
{
public:
    static constexpr auto kDescription = describeTable<BudgetLine>(
        "budget_lines", "BudgetLine",
        column("id", &BudgetLine::id, primaryKey),
        column("budget_id", &BudgetLine::budgetId, constraint("REFERENCES budgets (id) ON DELETE CASCADE")),
        column("account_id", &BudgetLine::accountId, constraint("REFERENCES accounts (id)")),
        column("period", &BudgetLine::period),
        column("amount_minor", &BudgetLine::amountMinor))
        .withUniqueKey({{"budget_id", "account_id", "period"}});
};

} // namespace oz::accounting
