/*
 * Turns single values of a server reply into Qt types and reports whatever does not fit as a
 * DecodeError. Keyed reads first pass through presentValue, which insists on a value that is there
 * and not null, and then through the wire serializer. The serializer knows only what is wrong with
 * a value, so its WireProblem is caught here and thrown again with the key or "result" as the
 * place.
 */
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
    // A missing key and a null one are told apart only so that each gets its own message; both
    // fail.
    const std::optional<tk::JsonNode> value = reader.find(key);
    if (!value)
        reader.fail(key, "is missing");
    if (value->isNull())
        reader.fail(key, "must not be null");
    return value->toJson();
}

// A real loses its fraction toward zero, so 1500.9 gives 1500 and -2.7 gives -2.
qint64 truncated(const JsonReader &reader, std::string_view key, const tk::Json &value)
{
    try {
        return wireSerializer().readInteger(value);
    } catch (const WireProblem &problem) {
        reader.fail(key, problem.text);
    }
}

} // namespace

QString textResult(const tk::Json &result, std::string_view operation)
{
    if (!result.is_string())
        throw DecodeError(std::string(operation), {}, std::string("must answer with a text, got ") + jsonKindName(result));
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

// The fallback stands in only for an absent value: a text under the key still throws.
qint64 wholeNumberOr(const JsonReader &reader, std::string_view key, qint64 fallback)
{
    return optionalWholeNumber(reader, key).value_or(fallback);
}

std::optional<qint64> optionalWholeNumber(const JsonReader &reader, std::string_view key)
{
    // This test has to come first, because wholeNumber throws on a missing or null value.
    if (!reader.has(key))
        return std::nullopt;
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

QByteArray base64Bytes(const JsonReader &reader, std::string_view key)
{
    const QByteArray text = reader.required<QString>(key).toLatin1();
    // Without the abort option Qt skips invalid characters and returns whatever bytes remain, so
    // damaged text would pass as data.
    auto decoded = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        reader.fail(key, "is not valid Base64");
    return std::move(*decoded);
}

TextListMap textListMapOf(const tk::Json &result, const char *what)
{
    // Null and a list fail here too; only an empty object gives an empty map.
    if (!result.is_object())
        throw DecodeError(what, {}, std::string("must be an object, got ") + jsonKindName(result));
    TextListMap map;
    map.reserve(qsizetype(result.size()));
    for (const auto &[key, value] : result.items()) {
        if (!value.is_array())
            throw DecodeError(what, key, std::string("must be a list, got ") + jsonKindName(value));
        QStringList ids;
        ids.reserve(qsizetype(value.size()));
        for (const tk::Json &id : value) {
            // One entry of another kind fails the whole reply, with the error placed at the key of
            // its list.
            if (!id.is_string())
                throw DecodeError(what, key, std::string("must hold texts only, got ") + jsonKindName(id));
            ids.append(QString::fromStdString(id.get<std::string>()));
        }
        map.insert(QString::fromStdString(key), std::move(ids));
    }
    return map;
}

tk::Json idArg(const QString &id)
{
    return {{"id", id.toStdString()}};
}

} // namespace oz::accounting
