/*
 * Reads typed values out of a call's JSON arguments. Each typed reader gets its value through
 * argument(), checks the JSON type before converting, and leaves through reject() on a mismatch.
 */
#include "toolkit/channels/call_arguments.h"

#include <limits>

namespace tk {

namespace {

[[noreturn]] void reject(const MethodCall &call, const char *name, const char *expected)
{
    throw PlatformException(kBadArguments, QStringLiteral("%1: argument \"%2\" must be %3")
                                               .arg(call.method, QLatin1String(name), QLatin1String(expected)));
}

} // namespace

const Json &argument(const MethodCall &call, const char *name)
{
    // Checked first because at() would throw the JSON library's own exception, which answering()
    // does not catch.
    if (!call.arguments.is_object() || !call.arguments.contains(name))
        reject(call, name, "given");
    return call.arguments.at(name);
}

QString stringArgument(const MethodCall &call, const char *name)
{
    const Json &value = argument(call, name);
    if (!value.is_string())
        reject(call, name, "a string");
    return QString::fromStdString(value.get<std::string>());
}

bool boolArgument(const MethodCall &call, const char *name)
{
    const Json &value = argument(call, name);
    if (!value.is_boolean())
        reject(call, name, "a bool");
    return value.get<bool>();
}

int intArgument(const MethodCall &call, const char *name)
{
    const Json &value = argument(call, name);
    constexpr auto kMin = std::numeric_limits<int>::min();
    constexpr auto kMax = std::numeric_limits<int>::max();
    // Unsigned values are compared as quint64: 18446744073709551615 read as qint64 would become -1
    // and pass the range check. 2147483648 is refused as one above the maximum, and 3.0 because it
    // is stored as a float.
    const bool fits = value.is_number_unsigned() ? value.get<quint64>() <= quint64(kMax)
                      : value.is_number_integer() && value.get<qint64>() >= kMin && value.get<qint64>() <= kMax;
    if (!fits)
        reject(call, name, "a whole number");
    return int(value.get<qint64>());
}

} // namespace tk
