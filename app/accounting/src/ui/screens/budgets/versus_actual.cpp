/*
 * Shows what was budgeted, what was booked and the variance per account, for one budget and one
 * range of months. The budget and range are fixed at construction and form the provider key, so
 * another choice takes a new widget. A change of the figures or of the money runs render(), which
 * hands the current value to the AcAsync frame together with a builder for the table.
 */
#include "accounting/src/ui/screens/budgets/versus_actual.h"

#include "accounting/src/domain/account_search.h"
#include "accounting/src/providers/ledger_providers.h"
#include "accounting/src/providers/settings_providers.h"
#include "accounting/src/ui/kit/ac_async.h"
#include "accounting/src/ui/kit/ac_empty_state.h"
#include "accounting/src/ui/screens/budgets/budget_figures.h"

#include <QVBoxLayout>

namespace oz::accounting {
namespace {

std::vector<AcColumn<BudgetVsActualRow>> versusActualColumns(const Money &money)
{
    // Makes the three plain amount columns, which differ only in their label and in the figure
    // they take from the row. `of` is a plain function pointer, so the lambdas passed for it
    // cannot capture anything. The money is captured by value because the cells are drawn after
    // this function has returned.
    const auto amount = [money](const QString &label, qint64 (*of)(const BudgetVsActualRow &)) {
        return AcColumn<BudgetVsActualRow>{.label = label, .flex = 2, .numeric = true, .cell = [money, of](const BudgetVsActualRow &row) {
                                               return AcCell::amount(money, of(row));
                                           }};
    };
    return {
        {.label = QStringLiteral("Account"), .flex = 5, .cell = [](const BudgetVsActualRow &row) { return AcCell::text(accountLabel(row.account)); }},
        amount(QStringLiteral("Budget"), [](const BudgetVsActualRow &row) { return row.budget; }),
        amount(QStringLiteral("Actual"), [](const BudgetVsActualRow &row) { return row.actual; }),
        amount(QStringLiteral("Variance"), [](const BudgetVsActualRow &row) { return row.variance(); }),
        {.label = QStringLiteral("Var %"), .flex = 1, .numeric = true, .cell = budgetVarianceCell},
        {.label = QStringLiteral("Used"), .flex = 2, .cell = budgetUsedCell},
    };
}

} // namespace

VersusActual::VersusActual(tk::Ref ref, QString budgetId, BudgetRange range, QWidget *parent)
    : QWidget(parent), m_ref(std::move(ref)), m_budgetId(std::move(budgetId)), m_range(range), m_async(new AcAsync)
{
    setObjectName(QStringLiteral("versusActual"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_async);
    m_ref.watch(budgetVsActualProvider(key()), this, [this](const auto &) { render(); });
    // The columns and the footer keep the money they were built with, so a change of money has to
    // rebuild the table even when the rows stay the same.
    m_ref.watch(moneyProvider, this, [this](const auto &) { render(); });
}

// The watch and the read in render() both take their key from here, so they cannot drift to
// different periods.
BudgetPeriodKey VersusActual::key() const
{
    return {.budgetId = m_budgetId, .firstMonth = m_range.first, .lastMonth = m_range.last};
}

void VersusActual::render()
{
    const Money money = m_ref.read(moneyProvider);
    m_async->render(m_ref.read(budgetVsActualProvider(key())), [this, &money](const std::vector<BudgetVsActualRow> &rows) -> QWidget * {
        // A new table for each value: the frame deletes the view it replaces.
        m_table = new AcTable<BudgetVsActualRow>(
            versusActualColumns(money),
            {.footer = budgetFooter(rows, money),
             .empty = acEmptyState(AcIcon::chart, QStringLiteral("Nothing budgeted or posted in this period")),
             .key = [](const BudgetVsActualRow &row) { return row.account.id; }});
        m_table->setObjectName(QStringLiteral("versusActualTable"));
        m_table->setRows(rows);
        // The frame owns the table from here on. m_table is a QPointer, so it turns null by itself
        // when the frame deletes that table.
        return m_table;
    });
}

} // namespace oz::accounting
