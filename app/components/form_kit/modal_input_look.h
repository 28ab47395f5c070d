#pragma once
// The one look of the modal kit's inputs (ModalInput, ModalTextarea, ModalDropdown and the
// input of ModalAutocomplete): a muted fill, a thin grey border with rounded corners that turns
// blue and 2 wide while focused, 13-pixel text and a grey hint; kept toned.
#include "components/screen_theme.h"

class QWidget;

namespace oz {

// `typeName` is the Qt class the style sheet addresses ("QLineEdit", "QPlainTextEdit", "QComboBox");
// `moreRules` are appended to its sheet (sub-controls of a drop-down).
void applyModalInputLook(QWidget *input, const char *typeName, const ScreenTheme &theme, const QString &moreRules = {});

} // namespace oz
