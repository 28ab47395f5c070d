/*
 * A BoxedField for quantities, with an EditFilter on its input and the user's edits passed to
 * onChanged.
 */
#include "components/form_kit/num_field.h"

#include "components/form_kit/edit_filters.h"

#include <QLineEdit>

namespace oz {

NumField::NumField(NumFieldParams params, QWidget *parent)
    : BoxedField({.label = params.label, .hint = params.hint, .required = params.required, .error = params.error},
                 FormIcon::NumberTag, params.suffix, parent)
{
    setObjectName(QStringLiteral("numField"));
    input()->setValidator(new EditFilter({.digitsAndPointsOnly = true}, input()));
    input()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    // textEdited stays silent on setText(), so filling the field from code does not call
    // onChanged.
    connect(input(), &QLineEdit::textEdited, this, [onChanged = std::move(params.onChanged)](const QString &text) {
        if (onChanged)
            onChanged(text);
    });
}

} // namespace oz
