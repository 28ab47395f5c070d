/*
 * Runs one form for both creating and renaming a budget; whether a budget was passed in decides
 * which. A new budget offers a choice of financial year, while a rename keeps the year it has.
 * save() sends the name and m_year, then closes the dialog with the saved id, which is how the
 * caller of showBudgetDialog() receives it.
 */
#include "accounting/src/ui/screens/budgets/budget_dialog.h"

#include "accounting/src/data/dates.h"
#include "accounting/src/intents/budget_intents.h"
#include "accounting/src/providers/settings_providers.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_dialog.h"
#include "accounting/src/ui/kit/ac_text_field.h"
#include "accounting/src/ui/kit/run_guarded.h"
#include "accounting/src/ui/screens/budgets/budget_months.h"
#include "core/theme/theme_tokens.h"

#include <toolkit/async/launch.h>

#include <QLineEdit>
#include <QVBoxLayout>

#include <memory>

namespace oz::accounting {
namespace {

// Years offered on each side of the current one: in 2025 the list runs from 2023 to 2027.
constexpr int kBudgetYearsAround = 2;

QString budgetNameHint(int year)
{
    return QStringLiteral("e.g. FY") + QString::number(year) + QStringLiteral(" operating budget");
}

} // namespace

// Without loaded settings the year is taken to start in month 1 and the calendar year is used.
// With them, a new budget starts on the year in which the current financial year began: one that
// began in April 2024 gives 2024, even in February 2025.
BudgetDialog::BudgetDialog(tk::Ref ref, std::optional<Budget> budget) : m_ref(std::move(ref)), m_budget(std::move(budget))
{
    const tk::AsyncValue<BookSettings> &settings = m_ref.read(settingsProvider);
    const int startMonth = settings.value() ? settings.value()->fiscalYearStartMonth : 1;
    if (m_budget)
        m_year = int(m_budget->fiscalYear);
    else
        m_year = settings.value() ? settings.value()->currentFiscalYear().start().year() : today().year();

    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(space::k12);
    m_name = new AcTextField({.label = QStringLiteral("Name"),
                              .text = m_budget ? m_budget->name : QString(),
                              .hint = budgetNameHint(m_year),
                              .autofocus = true});
    m_name->setObjectName(QStringLiteral("budgetName"));
    column->addWidget(m_name);
    // A rename skips this block, so m_yearChoice stays null and m_year keeps the budget's own
    // year.
    if (!m_budget) {
        std::vector<std::pair<int, QString>> years;
        const int thisYear = today().year();
        for (int year = thisYear - kBudgetYearsAround; year <= thisYear + kBudgetYearsAround; ++year)
            years.emplace_back(year, budgetYearSpanLabel(year, startMonth));
        m_yearChoice = new AcDropdown<int>({.label = QStringLiteral("Financial year"),
                                            .value = m_year,
                                            .items = std::move(years),
                                            .onChanged = [this](const int &year) { chooseYear(year); }});
        m_yearChoice->setObjectName(QStringLiteral("budgetYear"));
        column->addWidget(m_yearChoice);
    }

    auto *cancel = acButton(QStringLiteral("Cancel"), ButtonRole::secondary, [this] { closeAcDialog(m_dialog); });
    m_save = acButton(QStringLiteral("Save"), ButtonRole::primary, [this] { tk::launch(this, save()); });
    m_save->setObjectName(QStringLiteral("budgetSave"));
    m_dialog = acDialog({.title = m_budget ? QStringLiteral("Rename budget") : QStringLiteral("New budget"),
                             .body = body,
                             .actions = {cancel, m_save},
                             .width = kWidth});
    m_dialog->setObjectName(QStringLiteral("budgetDialog"));
    // The dialog owns this object from here on, which keeps it alive for the callbacks that
    // capture it.
    setParent(m_dialog);
}

// Changes only the placeholder, so a name already typed is left alone. If the editor is not a
// QLineEdit the cast gives null and the old hint stays.
void BudgetDialog::chooseYear(int year)
{
    m_year = year;
    if (auto *line = qobject_cast<QLineEdit *>(m_name->editor()))
        line->setPlaceholderText(budgetNameHint(year));
}

// An empty m_budget marks a new budget. Without a saved id the dialog stays open with the name
// still in place.
QCoro::Task<> BudgetDialog::save()
{
    QCoro::Task<std::optional<QString>> call = runGuardedBusy(m_dialog, m_save, saveBudget(m_ref, m_budget, m_name->text(), m_year));
    if (const std::optional<QString> savedId = co_await std::move(call))
        closeAcDialog(m_dialog, *savedId);
}

// The budget is captured by value, so the builder holds its own copy and does not rely on the
// caller's reference.
tk::Future<std::optional<QString>> showBudgetDialog(const QWidget *context, const std::optional<Budget> &budget)
{
    return showAcDialog<QString>(context, [budget](tk::Ref ref) -> QWidget * { return (new BudgetDialog(std::move(ref), budget))->dialog(); });
}

} // namespace oz::accounting
