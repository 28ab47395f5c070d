#pragma once
// Creates a price list or edits one: its name, its adjustment in percent on the standard price
// of items it gives no explicit price, and a description. Save closes the dialog with the id
// the books gave the list; Delete removes an existing list without asking first.
//
//   const std::optional<QString> id = co_await tk::guarded(this, showPriceListDialog(this, std::nullopt));
#include "accounting/src/data/schema/price_list.h"
#include "accounting/src/intents/pricing_intents.h"
#include "accounting/src/ui/screens/pricing/pricing_action.h"
#include "components/form_kit/modal_shell.h"
#include "components/role_button.h"

#include <toolkit/async/future.h>
#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QObject>

#include <optional>

class QWidget;

namespace oz::accounting {

class AcNumberField;
class AcTextField;

class PriceListDialog final : public QObject
{
    Q_OBJECT
public:
    static constexpr int kWidth = 480;

    PriceListDialog(tk::Ref ref, std::optional<PriceList> list);

    [[nodiscard]] ModalShell *dialog() const { return m_dialog; }
    [[nodiscard]] AcTextField *nameField() const { return m_name; }
    [[nodiscard]] AcNumberField *adjustmentField() const { return m_adjustment; }
    [[nodiscard]] AcTextField *descriptionField() const { return m_description; }
    [[nodiscard]] RoleButton *saveButton() const { return m_buttons.save; }
    // Null for a new list.
    [[nodiscard]] RoleButton *deleteButton() const { return m_buttons.remove; }
    // What Save sends.
    [[nodiscard]] PriceListInput input() const;

private:
    QCoro::Task<> save();
    QCoro::Task<> remove();

    tk::Ref m_ref;
    std::optional<PriceList> m_list;
    AcTextField *m_name;
    AcNumberField *m_adjustment;
    AcTextField *m_description;
    PricingDialogButtons m_buttons;
    ModalShell *m_dialog;
};

// Completes with the saved list's id; none when the dialog closed otherwise.
[[nodiscard]] tk::Future<std::optional<QString>> showPriceListDialog(const QWidget *context, const std::optional<PriceList> &list);

} // namespace oz::accounting
