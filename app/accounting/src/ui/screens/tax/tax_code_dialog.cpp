/*
 * Builds the form for one tax code, validates it and sends it to the books. The form's fields hold
 * the texts until save reads them, while the category and the active flag are mirrored into
 * members by their change handlers. Save runs as a coroutine: it validates, marks the dialog busy,
 * awaits the call and closes the dialog on success only. The object belongs to the dialog it
 * creates and goes away with it.
 */
#include "accounting/src/ui/screens/tax/tax_code_dialog.h"

#include "accounting/src/domain/number_format.h"
#include "accounting/src/domain/parse_number.h"
#include "accounting/src/intents/tax_intents.h"
#include "accounting/src/providers/accounting_scope.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_dialog.h"
#include "accounting/src/ui/kit/ac_dropdown.h"
#include "accounting/src/ui/kit/ac_number_field.h"
#include "accounting/src/ui/kit/ac_switch_row.h"
#include "accounting/src/ui/kit/ac_text_field.h"
#include "accounting/src/ui/kit/ac_validated.h"
#include "accounting/src/ui/kit/run_guarded.h"
#include "accounting/src/ui/screens/tax/tax_category_label.h"
#include "accounting/src/ui/screens/tax/tax_field_pair.h"
#include "core/theme/theme_tokens.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>

#include <QVBoxLayout>

namespace oz::accounting {
namespace {

constexpr int kTaxCodeDialogWidth = 520;

// Pairs each category with the same wording the tax code list shows, in the order enumValues
// gives.
std::vector<std::pair<TaxCategory, QString>> taxCategoryItems()
{
    std::vector<std::pair<TaxCategory, QString>> items;
    for (const TaxCategory category : enumValues<TaxCategory>())
        items.emplace_back(category, label(category));
    return items;
}

} // namespace

// The members are initialised in the order of their declaration, so m_edited is filled before
// m_category and m_active read it. They must not read the parameter, which has been moved from by
// then.
TaxCodeDialog::TaxCodeDialog(tk::Ref ref, std::optional<TaxCode> code)
    : m_ref(std::move(ref)), m_edited(std::move(code)), m_category(m_edited ? m_edited->category : TaxCategory::standard),
      m_active(m_edited ? m_edited->isActive : true), m_form(new QWidget)
{
    m_code = new AcTextField({.label = QStringLiteral("Code"), .text = m_edited ? m_edited->code : QString()});
    m_code->setObjectName(QStringLiteral("taxCodeCode"));
    m_rate = new AcNumberField({.label = QStringLiteral("Rate"),
                                .text = m_edited ? formatQuantity(m_edited->rate) : QString(),
                                .suffix = QStringLiteral("%")});
    m_rate->setObjectName(QStringLiteral("taxCodeRate"));
    m_name = new AcTextField({.label = QStringLiteral("Name"), .text = m_edited ? m_edited->name : QString()});
    m_name->setObjectName(QStringLiteral("taxCodeName"));
    // The handler records the choice for save and sets it on the field, so the two agree. It runs
    // only on a later change, when m_categoryField has been assigned.
    m_categoryField = new AcDropdown<TaxCategory>({.label = QStringLiteral("Return treatment"),
                                                   .value = m_category,
                                                   .items = taxCategoryItems(),
                                                   .onChanged = [this](const TaxCategory &category) {
                                                       m_category = category;
                                                       m_categoryField->setValue(category);
                                                   },
                                                   .help = QStringLiteral("Decides which return box the transactions land in")});
    m_categoryField->setObjectName(QStringLiteral("taxCodeCategory"));

    auto *column = new QVBoxLayout(m_form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(space::k14);
    column->addWidget(taxFieldPair(m_code, m_rate));
    column->addWidget(m_name);
    column->addWidget(m_categoryField);
    // A new code gets no switch, so m_activeRow stays null and the code is saved with m_active at
    // its initial true.
    if (m_edited) {
        m_activeRow = new AcSwitchRow(QStringLiteral("Active"), QString(), m_active, [this](bool active) {
            m_active = active;
            m_activeRow->setValue(active);
        });
        m_activeRow->setObjectName(QStringLiteral("taxCodeActive"));
        column->addWidget(m_activeRow);
    }

    auto *cancel = acButton(QStringLiteral("Cancel"), ButtonRole::secondary, [this] { closeAcDialog(m_dialog); });
    // A second press while a save is under way is dropped, so a double click does not send the
    // code twice. A QCoro task runs at once up to its first suspension, so m_busy is already set
    // when the first press returns.
    m_save = acButton(QStringLiteral("Save"), ButtonRole::primary, [this] {
        if (!m_busy)
            tk::launch(this, save());
    });
    m_save->setObjectName(QStringLiteral("taxCodeSave"));
    m_dialog = acDialog({.title = m_edited ? QStringLiteral("Edit ") + m_edited->code : QStringLiteral("New tax code"),
         .subtitle = m_edited ? QStringLiteral("When a rate changes, archive this code and create a new one so past returns stay correct.")
                              : QString(),
         .body = m_form,
         .actions = {cancel, m_save},
         .width = kTaxCodeDialogWidth});
    m_dialog->setObjectName(QStringLiteral("taxCodeDialog"));
    // Ties this object's life to the dialog, which nothing else owns it through; the button
    // handlers capturing this depend on it.
    setParent(m_dialog);
}

QCoro::Task<> TaxCodeDialog::save()
{
    // A mistyped rate would be saved as 0 % and mis-tax every document that uses the code.
    if (!acValidateForm(m_form))
        co_return;
    // An edit carries the id of its code, a new code carries none.
    TaxCodeInput input{.id = m_edited ? std::optional(m_edited->id) : std::nullopt,
                       .code = m_code->text(),
                       .name = m_name->text(),
                       .rate = parseNumber(m_rate->text()).value_or(0),
                       .category = m_category,
                       .isActive = m_active};
    m_busy = true;
    m_save->setBusy(true);
    QCoro::Task<> call = saveTaxCode(m_ref, std::move(input));
    const bool saved = co_await tk::guarded(this, runGuarded(m_dialog, std::move(call), QStringLiteral("Tax code saved")));
    // Cleared on success and failure alike. After a failure the dialog stays open with its
    // entries, and Save can be pressed again.
    m_busy = false;
    m_save->setBusy(false);
    // Closing comes last because this object is a child of the dialog; no member is touched after
    // it.
    if (saved)
        closeAcDialog(m_dialog);
}

// The builder holds its own copy of the code. The new object is not deleted here, since its
// constructor has made it a child of the shell that is returned.
void showTaxCodeDialog(const QWidget *context, const std::optional<TaxCode> &code)
{
    (void)showAcDialog(context, [code](tk::Ref ref) -> QWidget * { return (new TaxCodeDialog(std::move(ref), code))->dialog(); });
}

} // namespace oz::accounting
