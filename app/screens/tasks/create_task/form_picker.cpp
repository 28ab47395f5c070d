/*
 * Turns a tap on the box into a choice from the owner's list, through the menu or the sheet as
 * setPhone last decided. Both ways ask for the choices afresh and hand onChosen a key, not a
 * position.
 */
#include "screens/tasks/create_task/form_picker.h"

#include "components/phone_kit/adaptive_options.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>

#include <QVBoxLayout>

namespace oz {

FormPicker::FormPicker(FormPickerParams params, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_params(std::move(params))
    , m_theme(std::move(theme))
    , m_box(new SelectBox([this] { tap(); }, m_theme))
{
    setObjectName(QStringLiteral("formPicker"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_box);
}

void FormPicker::setPhone(bool phone)
{
    m_phone = phone;
    if (phone)
        m_menu.close();
}

void FormPicker::tap()
{
    if (m_phone) {
        tk::launch(this, pickFromSheet());
        return;
    }
    // The menu answers with a position, so the keys are noted as its entries are built. They are
    // shared because the answer comes after this call has returned: with keys "a" and "b" at
    // opening, position 1 gives "b" even if the owner has reordered its list since.
    auto keys = std::make_shared<QStringList>();
    m_menu.toggle(
        m_box,
        [this, keys] {
            std::vector<FormMenuEntry> entries;
            for (FormPickerChoice &choice : m_params.choices()) {
                keys->append(choice.key);
                entries.push_back({choice.text, choice.selected, std::move(choice.paint)});
            }
            return entries;
        },
        [this, keys](int position) {
            if (m_params.onChosen)
                m_params.onChosen(keys->at(position));
        },
        [this] { m_box->setOpen(m_menu.isOpen()); }, m_theme);
}

QCoro::Task<> FormPicker::pickFromSheet()
{
    std::vector<SheetOption<QString>> options;
    for (const FormPickerChoice &choice : m_params.choices())
        options.push_back({choice.key, choice.text, choice.colour, choice.glyph, choice.selected});
    const std::optional<QString> key = co_await tk::guarded(this, showAdaptiveOptions(this, std::move(options), m_params.sheetTitle));
    // No key means nothing was picked, and the owner is not told.
    if (key && m_params.onChosen)
        m_params.onChosen(*key);
}

} // namespace oz
