/*
 * Words JSON kinds for error messages and turns JSON values and wire texts into QString and
 * double. A wrong kind leaves here as a WireProblem without context; a JsonReader that catches it
 * adds the record path and key. Text that is no decimal number is reported by an empty optional
 * instead, so the caller of parseDecimal must check for it.
 */
#include "core/wire/json_value.h"

#include "core/wire/text_blocks.h"

#include <toolkit/json/text_words.h>

#include <charconv>

namespace oz {

const char *jsonKindName(const tk::JsonNode &json)
{
    switch (json.kind()) {
    case tk::JsonKind::null: return "null";
    case tk::JsonKind::boolean: return "a boolean";
    case tk::JsonKind::integer:
    case tk::JsonKind::unsignedInteger: return "an integer";
    case tk::JsonKind::real: return "a real";
    case tk::JsonKind::text: return "a text";
    case tk::JsonKind::list: return "a list";
    case tk::JsonKind::object: return "an object";
    }
    return "an unknown value";
}

void throwWrongKind(const char *expected, const tk::JsonNode &got)
{
    throw WireProblem{std::string("must be ") + expected + ", got " + jsonKindName(got)};
}

QString qStringOf(std::string_view utf8)
{
    // Nearly every text on the wire is ASCII, whose UTF-16 is its bytes widened: the Latin-1 path
    // does that without the decoder's work, into the open decode's shared blocks where there are.
    // An empty text keeps the UTF-8 path's own result.
    if (!utf8.empty() && tk::isAscii(utf8)) {
        if (std::optional<QString> shared = TextBlocks::asciiText(utf8))
            return *std::move(shared);
        return QString::fromLatin1(utf8.data(), qsizetype(utf8.size()));
    }
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

QString jsonTextForm(const tk::JsonNode &json)
{
    switch (json.kind()) {
    case tk::JsonKind::text: return qStringOf(json.textValue());
    case tk::JsonKind::integer: return QString::number(json.integerValue()); // as tk::Json writes them
    case tk::JsonKind::unsignedInteger: return QString::number(json.unsignedValue());
    // The remaining kinds are copied into a tk::Json so that its dump() writes them.
    default: return jsonTextForm(json.toJson());
    }
}

QString jsonTextForm(const tk::Json &json)
{
    // A text is returned bare, since dump() would put it in quotes and escape characters in it.
    if (json.is_string())
        return QString::fromStdString(json.get_ref<const std::string &>());
    return QString::fromStdString(json.dump());
}

std::optional<double> parseDecimal(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    // std::from_chars takes a leading minus but no plus, so "+5" would be refused without this
    // step.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty() || text.front() == '+')
        return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must use up the whole text: "12.5kg" stops at the k and gives none, as does
    // "1e999", which overflows a double.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::optional<double> parseDecimal(const QString &text)
{
    // The temporary std::string lives until the call has returned, and the result keeps no view of
    // it.
    return parseDecimal(std::string_view(text.toStdString()));
}

} // namespace oz
