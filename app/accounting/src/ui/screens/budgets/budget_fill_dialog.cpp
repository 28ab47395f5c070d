/*
 * Builds the dialog that fills a budget from the year before and runs the request behind its
 * primary button. The typed percentage is read when the button is pressed and sent with the
 * budget's id and the previous year. The dialog closes when the request succeeds and otherwise
 * stays open with the input kept.
 */
#include "accounting/src/ui/screens/budgets/budget_fill_dialog.h"

#include "accounting/src/intents/budget_intents.h"
#include "accounting/src/domain/parse_number.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_dialog.h"
#include "accounting/src/ui/kit/ac_number_field.h"
#include "accounting/src/ui/kit/run_guarded.h"

#include <toolkit/async/launch.h>

#include <memory>

namespace oz::accounting {
BudgetFillDialog::BudgetFillDialog(tk::Ref ref, Budget budget) : m_ref(std::move(ref)), m_budget(std::move(budget))
{
    m_percent = new AcNumberField({.label = QStringLiteral("Adjust by"),
                                   .text = QStringLiteral("0"),
                                   .help = QStringLiteral("e.g. 5 to plan for 5% growth on last year"),
                                   .suffix = QStringLiteral("%")});
    m_percent->setObjectName(QStringLiteral("budgetUplift"));
    // The button callbacks read m_dialog when pressed, so the buttons can be made before the
    // dialog that holds them.
    auto *cancel = acButton(QStringLiteral("Cancel"), ButtonRole::secondary, [this] { closeAcDialog(m_dialog); });
    m_fill = acButton(QStringLiteral("Fill budget"), ButtonRole::primary, [this] { tk::launch(this, fill()); });
    m_fill->setObjectName(QStringLiteral("budgetFill"));
    // A budget for 2025 is titled "Fill from FY2024 actuals", the same year that fill() sends.
    m_dialog = acDialog({.title = QStringLiteral("Fill from FY") + QString::number(m_budget.fiscalYear - 1) + QStringLiteral(" actuals"),
                             .subtitle = QStringLiteral("Replaces every amount in ") + m_budget.name,
                             .body = m_percent,
                             .actions = {cancel, m_fill},
                             .width = kWidth});
    m_dialog->setObjectName(QStringLiteral("budgetFillDialog"));
    // From here the dialog owns this object and deletes it along with itself. It has no other
    // owner, so this line must stay.
    setParent(m_dialog);
}

double BudgetFillDialog::upliftPercent() const
{
    return parseNumber(m_percent->text()).value_or(0);
}

QCoro::Task<> BudgetFillDialog::fill()
{
    // The year sent is the budget's own less one. The percentage is read before the first wait, so
    // later typing does not change a running request.
    QCoro::Task<> call = fillBudget(m_ref, m_budget.id, int(m_budget.fiscalYear - 1), upliftPercent());
    if (co_await runGuardedBusy(m_dialog, m_fill, std::move(call), QStringLiteral("Budget filled from actuals")))
        closeAcDialog(m_dialog);
}

// The budget is captured by value, so the builder does not depend on the caller's reference.
void showBudgetFillDialog(const QWidget *context, const Budget &budget)
{
    (void)showAcDialog(context, [budget](tk::Ref ref) -> QWidget * { return (new BudgetFillDialog(std::move(ref), budget))->dialog(); });
}

} // namespace oz::accounting
