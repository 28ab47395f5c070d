#include "accounting/src/data/reply_values.h"

#include "accounting/src/data/wire_serializer.h"

#include "core/wire/decode_error.h"
#include "core/wire/json_value.h"

namespace oz::accounting {
namespace {

[[noreturn]] void failResult(const char *expected, const tk::Json &result)
{
    throw DecodeError("result", {}, std::string("must be ") + expected + ", got " + jsonKindName(result));
}

tk::Json presentValue(const JsonReader &reader, std::string_view key)
{
    const std::optional<tk::JsonNode> value = reader.find(key);
    if (!value)
        reader.fail(key, "is missing");
    if (value->isNull())
        reader.fail(key, "must not be null");
    return value->toJson();
}

qint64 truncated(const JsonReader &reader, std::string_view key, const tk::Json &value)
{
    try {
        return wireSerializer().readInteger(value);
    } catch (const WireProblem &problem) {
        reader.fail(key, problem.text);
    }
}

} // namespace

QString textResult(const tk::Json &result)
{
    if (!result.is_string())
        failResult("a text", result);
    return QString::fromStdString(result.get<std::string>());
}

qint64 wholeNumberResult(const tk::Json &result)
{
    if (!result.is_number())
        failResult("a number", result);
    try {
        return wireSerializer().readInteger(result);
    } catch (const WireProblem &problem) {
        throw DecodeError("result", {}, problem.text);
    }
}

qint64 wholeNumber(const JsonReader &reader, std::string_view key)
{
    return truncated(reader, key, presentValue(reader, key));
}

qint64 wholeNumberOr(const JsonReader &reader, std::string_view key, qint64 fallback)
{
    if (!reader.has(key))
        return fallback;
    return wholeNumber(reader, key);
}

QDate wireDay(const JsonReader &reader, std::string_view key)
{
    const tk::Json value = presentValue(reader, key);
    try {
        return wireSerializer().readDateTime(value).date();
    } catch (const WireProblem &problem) {
        reader.fail(key, problem.text);
    }
}

} // namespace oz::accounting
