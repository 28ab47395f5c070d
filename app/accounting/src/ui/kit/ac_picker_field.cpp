/*
 * Shows the current choice in a button and opens the search dialog on a click. The field works in
 * item positions and never changes its own value: a pick or a clear is only reported through the
 * callback, and the text changes when showChoices() is called again. The dialog is awaited in a
 * coroutine tied to the field, and the pointer to it also blocks a second one.
 */
#include "accounting/src/ui/kit/ac_picker_field.h"

#include "accounting/src/ui/kit/ac_dialog.h"
#include "accounting/src/ui/kit/ac_field.h"
#include "accounting/src/ui/kit/ac_field_button.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>

#include <QVBoxLayout>

namespace oz::accounting {

AcPickerFieldBase::AcPickerFieldBase(Look look, std::function<void(std::optional<int>)> onPicked, QWidget *parent)
    : QWidget(parent), m_look(std::move(look)), m_onPicked(std::move(onPicked)),
      m_button(new AcFieldButton({.placeholder = m_look.hint, .icon = AcIcon::unfold, .onTap = [this] { openDialog(); }, .dense = m_look.dense}))
{
    setObjectName(QStringLiteral("acPickerField"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(acLabelled(m_look.label, m_button));
    setFocusProxy(m_button);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
}

void AcPickerFieldBase::showChoices(AcPickerDialogParams choices, const std::optional<QString> &shown)
{
    choices.title = dialogTitle();
    m_choices = std::move(choices);
    m_button->setValue(shown);
    // The cross needs both a clearable field and a value; otherwise an empty function takes the
    // former handler away.
    m_button->setOnClear(m_look.clearable && shown ? std::function<void()>([this] { m_onPicked(std::nullopt); }) : std::function<void()>());
}

void AcPickerFieldBase::setHint(const QString &hint)
{
    m_look.hint = hint;
    m_choices.title = dialogTitle();
    m_button->setPlaceholder(hint);
}

QString AcPickerFieldBase::dialogTitle() const
{
    if (!m_look.title.isEmpty())
        return m_look.title;
    return m_look.label.isEmpty() ? m_look.hint : m_look.label;
}

void AcPickerFieldBase::openDialog()
{
    if (m_dialog)
        return;
    // The dialog gets its own copy of the choices, so a later showChoices() or setHint() affects
    // only the next one.
    auto *dialog = new AcPickerDialog(m_choices);
    m_dialog = dialog;
    tk::launch(this, awaitChoice(showAcDialog(this, dialog)));
}

QCoro::Task<> AcPickerFieldBase::awaitChoice(tk::Future<std::any> closed)
{
    const std::any result = co_await tk::guarded(this, closed);
    // The closed dialog is deleted a turn later; the next click opens a new one.
    m_dialog = nullptr;
    // The pointer form of any_cast gives null instead of throwing, so a dialog closed without a
    // choice reports nothing.
    if (const int *picked = std::any_cast<int>(&result))
        m_onPicked(*picked);
}

} // namespace oz::accounting
