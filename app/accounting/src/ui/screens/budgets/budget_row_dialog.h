#pragma once
// One account's twelve monthly amounts of a budget, in financial-year order, with their total
// in the subtitle as they are typed. "Spread evenly" shares an annual amount over the months.
// Save sends all twelve, an empty or unreadable month as 0.
#include "accounting/src/data/schema/account.h"
#include "accounting/src/data/schema/budget.h"
#include "accounting/src/domain/money.h"
#include "components/form_kit/modal_shell.h"
#include "components/role_button.h"

#include <toolkit/async/future.h>
#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QObject>

#include <vector>

class QWidget;

namespace oz::accounting {

class AcMoneyField;

struct BudgetRowArgs {
    Budget budget;
    Account account;
    std::vector<qint64> months; // twelve, from the first month of the financial year
    int startMonth = 1;
};

class BudgetRowDialog final : public QObject
{
    Q_OBJECT
public:
    static constexpr int kWidth = 640;

    BudgetRowDialog(tk::Ref ref, BudgetRowArgs args);

    [[nodiscard]] ModalShell *dialog() const { return m_dialog; }
    [[nodiscard]] AcMoneyField *annualField() const { return m_annual; }
    [[nodiscard]] RoleButton *spreadButton() const { return m_spread; }
    [[nodiscard]] const std::vector<AcMoneyField *> &monthFields() const { return m_months; }
    [[nodiscard]] RoleButton *saveButton() const { return m_save; }
    // What Save sends.
    [[nodiscard]] std::vector<qint64> amounts() const;
    void spreadEvenly();

private:
    void showTotal();
    QCoro::Task<> save();

    tk::Ref m_ref;
    BudgetRowArgs m_args;
    Money m_money;
    AcMoneyField *m_annual;
    RoleButton *m_spread;
    std::vector<AcMoneyField *> m_months;
    RoleButton *m_save;
    ModalShell *m_dialog;
};

void showBudgetRowDialog(const QWidget *context, BudgetRowArgs args);

} // namespace oz::accounting
