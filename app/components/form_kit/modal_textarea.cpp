#include "components/form_kit/modal_textarea.h"

#include "components/form_kit/modal_input_look.h"

namespace oz {

ModalTextarea::ModalTextarea(const QString &hint, ScreenTheme theme, QWidget *parent)
    : QPlainTextEdit(parent)
{
    setObjectName(QStringLiteral("modalTextarea"));
    setPlaceholderText(hint);
    setTabChangesFocus(true);
    applyModalInputLook(this, "QPlainTextEdit", theme);
    document()->setDocumentMargin(0);
    setVisibleLines(kLines);
}

void ModalTextarea::setVisibleLines(int lines)
{
    // The border and padding of the look, top and bottom.
    setFixedHeight(fontMetrics().lineSpacing() * lines + 2 * (9 + 1) + 4);
}

} // namespace oz
