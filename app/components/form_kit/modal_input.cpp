/*
 * A QLineEdit with a hint and the kit's shared look; the editing itself is left to Qt.
 */
#include "components/form_kit/modal_input.h"

#include "components/form_kit/modal_input_look.h"

namespace oz {

ModalInput::ModalInput(const QString &hint, ScreenTheme theme, QWidget *parent)
    : QLineEdit(parent)
{
    setObjectName(QStringLiteral("modalInput"));
    setPlaceholderText(hint);
    applyModalInputLook(this, "QLineEdit", theme);
}

} // namespace oz
