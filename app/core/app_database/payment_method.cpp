/*
 * Gives a PaymentMethod as its name or type-qualified text.
 */
#include "core/app_database/payment_method.h"

namespace oz {

QString name(PaymentMethod method)
{
    return nameText(method);
}

QString toString(PaymentMethod method)
{
    return textForm(method);
}

} // namespace oz
