/*
 * Hands its params to BoxedField with an empty suffix and sets the object name, nothing more.
 */
#include "components/form_kit/ozmi_field.h"

namespace oz {

OzmiField::OzmiField(OzmiFieldParams params, QWidget *parent)
    : BoxedField({.label = params.label, .hint = params.hint, .required = params.required, .error = params.error},
                 params.icon, {}, parent)
{
    setObjectName(QStringLiteral("ozmiField"));
}

} // namespace oz
