#pragma once
// Creating a tax code, or changing one: its short code, rate in percent, name and how the
// return treats its lines, and, for a code that exists, whether it is still in use. The title
// names the code as it was when the dialog opened. A rate that is no number stops the save with
// the field's message; an empty rate is sent as 0. It closes once the books saved the code.
//
//   showTaxCodeDialog(this, code);          // std::nullopt: a new code
#include "accounting/src/data/schema/tax_code.h"
#include "components/form_kit/modal_shell.h"
#include "components/role_button.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QObject>

#include <optional>

class QWidget;

namespace oz::accounting {

class AcNumberField;
class AcSwitchRow;
class AcTextField;
template<class T>
class AcDropdown;

class TaxCodeDialog final : public QObject
{
    Q_OBJECT
public:
    TaxCodeDialog(tk::Ref ref, std::optional<TaxCode> code);

    [[nodiscard]] ModalShell *dialog() const { return m_dialog; }
    [[nodiscard]] AcTextField *codeField() const { return m_code; }
    [[nodiscard]] AcNumberField *rateField() const { return m_rate; }
    [[nodiscard]] AcTextField *nameField() const { return m_name; }
    [[nodiscard]] AcDropdown<TaxCategory> *categoryField() const { return m_categoryField; }
    // Null for a new code.
    [[nodiscard]] AcSwitchRow *activeRow() const { return m_activeRow; }
    [[nodiscard]] RoleButton *saveButton() const { return m_save; }

private:
    QCoro::Task<> save();

    tk::Ref m_ref;
    std::optional<TaxCode> m_edited;
    TaxCategory m_category;
    bool m_active;
    bool m_busy = false;
    QWidget *m_form;
    AcTextField *m_code;
    AcNumberField *m_rate;
    AcTextField *m_name;
    AcDropdown<TaxCategory> *m_categoryField;
    AcSwitchRow *m_activeRow = nullptr;
    RoleButton *m_save;
    ModalShell *m_dialog;
};

void showTaxCodeDialog(const QWidget *context, const std::optional<TaxCode> &code);

} // namespace oz::accounting
