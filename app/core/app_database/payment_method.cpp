#include "core/app_database/payment_method.h"

#include "core/app_database/enum_names.h"

namespace oz {

namespace {

constexpr EnumNames<PaymentMethod, 5> kNames({{
    {PaymentMethod::bankTransfer, "bankTransfer"},
    {PaymentMethod::card, "card"},
    {PaymentMethod::cash, "cash"},
    {PaymentMethod::cheque, "cheque"},
    {PaymentMethod::other, "other"},
}});

} // namespace

QString name(PaymentMethod method)
{
    return kNames.nameOf(method);
}

QString toString(PaymentMethod method)
{
    return QStringLiteral("PaymentMethod.") + name(method);
}

std::optional<PaymentMethod> paymentMethodFromName(QStringView text)
{
    return kNames.fromName(text);
}

} // namespace oz
