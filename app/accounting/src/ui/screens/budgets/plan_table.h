#pragma once
// The monthly plan of a budget: every active income and expense account with its twelve
// amounts in financial-year order and their total; a click on an account edits its months.
// Until the amounts load every month shows as empty.
#include "accounting/src/data/schema/account.h"
#include "accounting/src/data/schema/budget.h"
#include "accounting/src/providers/lookups.h"
#include "accounting/src/intents/budget_intents.h"
#include "accounting/src/ui/kit/ac_table.h"

#include <toolkit/state/ref.h>

#include <QWidget>

#include <vector>

namespace oz::accounting {

struct BudgetPlanRow {
    Account account;
    std::vector<qint64> months; // twelve
    friend bool operator==(const BudgetPlanRow &, const BudgetPlanRow &) = default;
};

// The plan's rows: the active income and expense accounts in the order given, each with its
// amounts or twelve zeros.
[[nodiscard]] std::vector<BudgetPlanRow> budgetPlanRows(const std::vector<Account> &accounts, const BudgetAmounts &amounts);

class PlanTable final : public QWidget
{
    Q_OBJECT
public:
    PlanTable(tk::Ref ref, Budget budget, int startMonth, QWidget *parent = nullptr);

    [[nodiscard]] AcTable<BudgetPlanRow> *table() const { return m_table; }

private:
    void render();

    tk::Ref m_ref;
    Budget m_budget;
    int m_startMonth;
    Lookups m_lookups;
    AcTable<BudgetPlanRow> *m_table = nullptr;
};

} // namespace oz::accounting
