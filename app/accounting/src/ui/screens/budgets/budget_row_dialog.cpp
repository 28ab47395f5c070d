/*
 * Builds the editor for one account's monthly amounts and saves them. The month fields hold the
 * state: the total, the even spread and the save all go through their texts, and amounts() turns
 * these into numbers. The annual field just feeds the spread and is not sent itself. The money
 * format is read once at construction, so labels, parsing and totals use the same one while the
 * dialog is open.
 */
#include "accounting/src/ui/screens/budgets/budget_row_dialog.h"

#include "accounting/src/domain/account_search.h"
#include "accounting/src/intents/budget_intents.h"
#include "accounting/src/providers/settings_providers.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_dialog.h"
#include "accounting/src/ui/kit/ac_form_grid.h"
#include "accounting/src/ui/kit/ac_money_field.h"
#include "accounting/src/ui/kit/run_guarded.h"
#include "accounting/src/ui/screens/budgets/budget_months.h"
#include "core/theme/theme_tokens.h"

#include <toolkit/async/launch.h>

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <memory>

namespace oz::accounting {
namespace {

constexpr int kBudgetRowColumns = 4;

// A zero month starts as an empty field, which amounts() reads back as 0, so opening and saving
// leaves it unchanged.
QString budgetMonthText(const Money &money, qint64 amount)
{
    return amount != 0 ? money.editable(amount) : QString();
}

} // namespace

// m_money is read through m_ref, so m_ref must stay declared before it in the class; members are
// initialised in that order.
BudgetRowDialog::BudgetRowDialog(tk::Ref ref, BudgetRowArgs args)
    : m_ref(std::move(ref)), m_args(std::move(args)), m_money(m_ref.read(moneyProvider))
{
    // Pads a short list with zeros and cuts a long one, so the loop below can index each of the
    // twelve months.
    m_args.months.resize(BudgetService::kMonths, 0);
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(space::k16);
    auto *top = new QHBoxLayout;
    top->setSpacing(space::k10);
    m_annual = new AcMoneyField({.label = QStringLiteral("Annual amount"), .allowNegative = true}, m_money);
    m_annual->setObjectName(QStringLiteral("budgetAnnual"));
    m_spread = acButton(QStringLiteral("Spread evenly"), ButtonRole::secondary, [this] { spreadEvenly(); });
    m_spread->setObjectName(QStringLiteral("budgetSpread"));
    top->addWidget(m_annual, 1);
    top->addWidget(m_spread, 0, Qt::AlignBottom);
    column->addLayout(top);
    std::vector<QWidget *> fields;
    // The fields are added in offset order, which is the order that amounts() returns and the
    // spread writes. Their change callback ends in showTotal(), which uses m_dialog, so they must
    // not be edited before the dialog exists.
    for (int offset = 0; offset < BudgetService::kMonths; ++offset) {
        auto *field = new AcMoneyField({.label = budgetLongMonth(m_args.startMonth, offset),
                                        .text = budgetMonthText(m_money, m_args.months[std::size_t(offset)]),
                                        .allowNegative = true,
                                        .onChanged = [this](const QString &) { showTotal(); },
                                        .showCurrency = false},
                                       m_money);
        field->setObjectName(QStringLiteral("budgetMonth%1").arg(offset));
        m_months.push_back(field);
        fields.push_back(field);
    }
    column->addWidget(new AcFormGrid(std::move(fields), kBudgetRowColumns, 10));

    auto *cancel = acButton(QStringLiteral("Cancel"), ButtonRole::secondary, [this] { closeAcDialog(m_dialog); });
    m_save = acButton(QStringLiteral("Save"), ButtonRole::primary, [this] { tk::launch(this, save()); });
    m_save->setObjectName(QStringLiteral("budgetRowSave"));
    m_dialog = acDialog({.title = accountLabel(m_args.account), .body = body, .actions = {cancel, m_save}, .width = kWidth});
    m_dialog->setObjectName(QStringLiteral("budgetRowDialog"));
    // The dialog now owns this object, which the button and field callbacks point to, and deletes
    // it along with itself.
    setParent(m_dialog);
    // Must come after the dialog and the fields are made, since it sums the fields and writes the
    // dialog's subtitle.
    showTotal();
}

std::vector<qint64> BudgetRowDialog::amounts() const
{
    std::vector<qint64> amounts;
    amounts.reserve(m_months.size());
    for (const AcMoneyField *field : m_months)
        amounts.push_back(m_money.parse(field->text()).value_or(0));
    return amounts;
}

void BudgetRowDialog::spreadEvenly()
{
    // An empty or unreadable annual amount leaves the months as they are instead of clearing them.
    // An annual 0 does parse and sets each month to 0.
    const std::optional<qint64> annual = m_money.parse(m_annual->text());
    if (!annual)
        return;
    // Yields one amount per month field, twelve in all. The shares add up to the annual amount, so
    // the total below matches what was typed.
    const std::vector<qint64> spread = budgetSpread(*annual);
    for (std::size_t offset = 0; offset < m_months.size(); ++offset)
        m_months[offset]->setText(m_money.editable(spread[offset]));
    showTotal();
}

void BudgetRowDialog::showTotal()
{
    // Unreadable months count as 0 here as they do when saved, so the subtitle shows the total
    // that Save would send.
    qint64 total = 0;
    for (const qint64 amount : amounts())
        total += amount;
    m_dialog->setSubtitle(m_args.budget.name + QStringLiteral(" · total ") + m_money.format(total));
}

QCoro::Task<> BudgetRowDialog::save()
{
    // The amounts are collected before the first wait, so edits made while the request runs are
    // not part of it.
    QCoro::Task<> call = setBudgetAmounts(m_ref, m_args.budget.id, m_args.account.id, amounts());
    // On failure the dialog stays open and the typed amounts are kept for another try.
    if (co_await runGuardedBusy(m_dialog, m_save, std::move(call)))
        closeAcDialog(m_dialog);
}

void showBudgetRowDialog(const QWidget *context, BudgetRowArgs args)
{
    (void)showAcDialog(context, [args = std::move(args)](tk::Ref ref) -> QWidget * {
        // Each call builds its dialog from a copy of the captured arguments, which the constructor
        // is then free to resize.
        return (new BudgetRowDialog(std::move(ref), args))->dialog();
    });
}

} // namespace oz::accounting
