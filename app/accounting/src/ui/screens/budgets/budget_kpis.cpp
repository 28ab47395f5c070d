/*
 * Keeps a strip of key figures in step with one budget's comparison and the money format. A change
 * in either provider leads to render(), which reads both again and replaces the strip's items.
 */
#include "accounting/src/ui/screens/budgets/budget_kpis.h"

#include "accounting/src/providers/ledger_providers.h"
#include "accounting/src/providers/settings_providers.h"
#include "accounting/src/ui/kit/ac_kpi_strip.h"
#include "accounting/src/ui/screens/budgets/budget_figures.h"

#include <QVBoxLayout>

namespace oz::accounting {

BudgetKpis::BudgetKpis(tk::Ref ref, Budget budget, QWidget *parent)
    : QWidget(parent), m_ref(std::move(ref)), m_budget(std::move(budget)), m_strip(new AcKpiStrip)
{
    setObjectName(QStringLiteral("budgetKpis"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_strip);
    // The key names a budget and leaves the period at its defaults. render() must read with the
    // same key, or it would show another comparison than the one watched here.
    m_ref.watch(budgetVsActualProvider(BudgetPeriodKey{.budgetId = m_budget.id}), this, [this](const auto &) { render(); });
    m_ref.watch(moneyProvider, this, [this](const auto &) { render(); });
}

void BudgetKpis::render()
{
    const auto &value = m_ref.read(budgetVsActualProvider(BudgetPeriodKey{.budgetId = m_budget.id}));
    // Stands in while there is no value, so the strip still gets its four items, with sums of 0.
    const std::vector<BudgetVsActualRow> none;
    m_strip->setItems(budgetKpis(value.value() ? *value.value() : none, m_budget.name, m_ref.read(moneyProvider)));
}

} // namespace oz::accounting
