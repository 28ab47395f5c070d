#include "core/wire/json_value.h"

#include <charconv>

namespace oz {

const char *jsonKindName(const tk::Json &json)
{
    switch (json.type()) {
    case tk::Json::value_t::null: return "null";
    case tk::Json::value_t::boolean: return "a boolean";
    case tk::Json::value_t::number_integer:
    case tk::Json::value_t::number_unsigned: return "an integer";
    case tk::Json::value_t::number_float: return "a real";
    case tk::Json::value_t::string: return "a text";
    case tk::Json::value_t::array: return "a list";
    case tk::Json::value_t::object: return "an object";
    default: return "an unknown value";
    }
}

void throwWrongKind(const char *expected, const tk::Json &got)
{
    throw WireProblem{std::string("must be ") + expected + ", got " + jsonKindName(got)};
}

QString jsonTextForm(const tk::Json &json)
{
    if (json.is_string())
        return JsonValue<QString>::read(json);
    return QString::fromStdString(json.dump());
}

std::optional<double> parseDecimal(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty() || text.front() == '+')
        return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::optional<double> parseDecimal(const QString &text)
{
    return parseDecimal(std::string_view(text.toStdString()));
}

} // namespace oz
