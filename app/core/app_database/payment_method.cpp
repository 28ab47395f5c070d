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

std::optional<PaymentMethod> paymentMethodFromName(QStringView text)
{
    return enumFromName<PaymentMethod>(text.toString().toStdString());
}

} // namespace oz
