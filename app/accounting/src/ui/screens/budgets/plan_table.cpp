/*
 * Lays out a budget's monthly plan as one table row per active income or expense account and opens
 * the month editor for a clicked row. The constructor makes the columns and the table once; after
 * that render() only swaps the rows, whether the accounts or the budget's amounts reported a
 * change. The money and the start month are fixed into the columns at construction, so a change of
 * either takes a new PlanTable.
 */
#include "accounting/src/ui/screens/budgets/plan_table.h"

#include "accounting/src/domain/account_search.h"
#include "accounting/src/providers/ledger_providers.h"
#include "accounting/src/providers/settings_providers.h"
#include "accounting/src/ui/kit/charts/chart_text.h"
#include "accounting/src/ui/screens/budgets/budget_months.h"
#include "accounting/src/ui/screens/budgets/budget_row_dialog.h"

#include <QVBoxLayout>

#include <numeric>

namespace oz::accounting {
namespace {

// Only the text of the amount cell is swapped for the compact form without the currency code;
// whatever else AcCell::amount sets is kept. Zero becomes a muted dot, so planned months stand out
// in the row.
AcCell budgetPlanMonthCell(const Money &money, qint64 amount)
{
    if (amount == 0)
        return AcCell::muted(QStringLiteral("·"));
    AcCell cell = AcCell::amount(money, amount);
    cell.content = charts::compactWithoutCode(money, amount);
    return cell;
}

std::vector<AcColumn<BudgetPlanRow>> budgetPlanColumns(const Money &money, int startMonth)
{
    std::vector<AcColumn<BudgetPlanRow>> columns{
        {.label = QStringLiteral("Account"), .flex = 4, .cell = [](const BudgetPlanRow &row) { return AcCell::text(accountLabel(row.account)); }}};
    for (int offset = 0; offset < BudgetService::kMonths; ++offset)
        columns.push_back({.label = budgetShortMonth(startMonth, offset), .flex = 1, .numeric = true, .cell = [money, offset](const BudgetPlanRow &row) {
                               // The offset counts from the financial year's first month, not from
                               // January. at() throws on a row that is too short, so this relies
                               // on budgetPlanRows giving each row kMonths entries.
                               return budgetPlanMonthCell(money, row.months.at(std::size_t(offset)));
                           }});
    columns.push_back({.label = QStringLiteral("Total"), .flex = 2, .numeric = true, .cell = [money](const BudgetPlanRow &row) {
                           // The qint64(0) seed sets the type of the running sum; a plain 0 would
                           // add the minor units up in an int.
                           return AcCell::amount(money, std::accumulate(row.months.begin(), row.months.end(), qint64(0))).bolder();
                       }});
    return columns;
}

} // namespace

std::vector<BudgetPlanRow> budgetPlanRows(const std::vector<Account> &accounts, const BudgetAmounts &amounts)
{
    std::vector<BudgetPlanRow> rows;
    for (const Account &account : accounts) {
        // Amounts stored for an inactive account, or for one of another type, stay out of the
        // plan.
        if (!account.isActive || (account.type != AccountType::income && account.type != AccountType::expense))
            continue;
        BudgetPlanRow row{.account = account, .months = std::vector<qint64>(BudgetService::kMonths, 0)};
        // The copy stops at the shorter of the two lists: stored months {100, 200, 300} fill
        // offsets 0 to 2 and leave nine zeros, while a thirteenth stored month would be dropped.
        // An account without an entry keeps its zeros.
        for (const auto &[accountId, months] : amounts)
            if (accountId == account.id)
                for (std::size_t offset = 0; offset < months.size() && offset < row.months.size(); ++offset)
                    row.months[offset] = months[offset];
        rows.push_back(std::move(row));
    }
    return rows;
}

PlanTable::PlanTable(tk::Ref ref, Budget budget, int startMonth, QWidget *parent)
    : QWidget(parent), m_ref(std::move(ref)), m_budget(std::move(budget)), m_startMonth(startMonth),
      m_lookups(m_ref, this, [this] { render(); })
{
    setObjectName(QStringLiteral("planTable"));
    m_table = new AcTable<BudgetPlanRow>(budgetPlanColumns(m_ref.read(moneyProvider), m_startMonth),
                                         {.onTap =
                                              [this](const BudgetPlanRow &row) {
                                                  showBudgetRowDialog(this, {.budget = m_budget,
                                                                             .account = row.account,
                                                                             .months = row.months,
                                                                             .startMonth = m_startMonth});
                                              },
                                          .key = [](const BudgetPlanRow &row) { return row.account.id; }});
    m_table->setObjectName(QStringLiteral("planTableRows"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_table);
    // Account changes arrive through m_lookups and amount changes through this watch; both end in
    // render().
    m_ref.watch(budgetAmountsProvider(m_budget.id), this, [this](const auto &) { render(); });
}

void PlanTable::render()
{
    if (!m_table)
        return; // the accounts report before the table is made
    const auto &amounts = m_ref.read(budgetAmountsProvider(m_budget.id));
    // Rows shown before their amounts would open a row's dialog with empty months, whose save
    // would wipe the row: the rows wait for the amounts.
    if (!amounts.value())
        return;
    m_table->setRows(budgetPlanRows(m_lookups.accounts(), *amounts.value()));
}

} // namespace oz::accounting
