#pragma once
// Asks the server to replace every amount of a budget with the actual results of the financial
// year before the budget's, raised or lowered by a percentage ("0" keeps them as they were).
#include "accounting/src/data/schema/budget.h"
#include "components/form_kit/modal_shell.h"
#include "components/role_button.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QObject>

class QWidget;

namespace oz::accounting {

class AcNumberField;

class BudgetFillDialog final : public QObject
{
    Q_OBJECT
public:
    static constexpr int kWidth = 440;

    BudgetFillDialog(tk::Ref ref, Budget budget);

    [[nodiscard]] ModalShell *dialog() const { return m_dialog; }
    [[nodiscard]] AcNumberField *percentField() const { return m_percent; }
    [[nodiscard]] RoleButton *fillButton() const { return m_fill; }
    // What "Fill budget" sends: the typed percentage, 0 when it does not read as a number.
    [[nodiscard]] double upliftPercent() const;

private:
    QCoro::Task<> fill();

    tk::Ref m_ref;
    Budget m_budget;
    AcNumberField *m_percent;
    RoleButton *m_fill;
    ModalShell *m_dialog;
};

void showBudgetFillDialog(const QWidget *context, const Budget &budget);

} // namespace oz::accounting
