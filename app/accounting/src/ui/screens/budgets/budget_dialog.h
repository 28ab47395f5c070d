#pragma once
// Creates a budget for a financial year, or renames one (its year stays). Save closes the
// dialog with the budget's id, so that the page can show a new budget at once.
//
//   const std::optional<QString> id = co_await tk::guarded(this, showBudgetDialog(this, std::nullopt));
#include "accounting/src/data/schema/budget.h"
#include "accounting/src/ui/kit/ac_dropdown.h"
#include "components/form_kit/modal_shell.h"
#include "components/role_button.h"

#include <toolkit/async/future.h>
#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QObject>

#include <optional>

class QWidget;

namespace oz::accounting {

class AcTextField;

class BudgetDialog final : public QObject
{
    Q_OBJECT
public:
    static constexpr int kWidth = 440;

    BudgetDialog(tk::Ref ref, std::optional<Budget> budget);

    [[nodiscard]] ModalShell *dialog() const { return m_dialog; }
    [[nodiscard]] AcTextField *nameField() const { return m_name; }
    // Null when renaming.
    [[nodiscard]] AcDropdown<int> *yearDropdown() const { return m_yearChoice; }
    [[nodiscard]] RoleButton *saveButton() const { return m_save; }
    [[nodiscard]] int year() const { return m_year; }

private:
    void chooseYear(int year);
    QCoro::Task<> save();

    tk::Ref m_ref;
    std::optional<Budget> m_budget;
    int m_year;
    AcTextField *m_name;
    AcDropdown<int> *m_yearChoice = nullptr;
    RoleButton *m_save;
    ModalShell *m_dialog;
};

// Completes with the budget's id; none when the dialog closed otherwise.
[[nodiscard]] tk::Future<std::optional<QString>> showBudgetDialog(const QWidget *context, const std::optional<Budget> &budget);

} // namespace oz::accounting
