/*
 * Reads typed values out of one JSON object of a report, failing with the key's name when a value
 * is missing or of the wrong kind. The converters at the top know nothing of keys and throw
 * WireProblem; read() catches that and reports it under the key. The optional readers turn an
 * absent or null value into none and otherwise hand over to the required reader of the same type.
 * Two free functions at the end decode bare values that have no key.
 */
#include "accounting/src/domain/report_object.h"

#include "accounting/src/data/dates.h"
#include "accounting/src/data/wire_serializer.h"

#include "core/wire/json_value.h"
#include "core/wire/repeated_texts.h"

#include <limits>

namespace oz::accounting {
namespace {

// Integers from any number: a real is truncated toward zero by the wire serializer.
qint64 integerOf(const tk::JsonNode &json)
{
    switch (json.kind()) {
    case tk::JsonKind::integer:
        return json.integerValue();
    // Refused whatever the value, since the result is a signed 64-bit integer.
    case tk::JsonKind::unsignedInteger:
        throw WireProblem{"is out of the integer range"};
    case tk::JsonKind::real:
        // So 12.9 gives 12 and -12.9 gives -12.
        return wireSerializer().readInteger(json);
    default:
        throw WireProblem{std::string("must be a number, got ") + jsonKindName(json)};
    }
}

// A day key or ISO-8601 text, as the wire serializer reads it. A day key is turned into its day
// directly: the serializer's way through a local date-time asks the time zone on every value,
// which a reply of many thousand lines feels.
QDate dayOf(const tk::JsonNode &json)
{
    if (json.isInteger()) {
        // The range test must come before the cast to int, which would otherwise cut a large key
        // down to some other day. A number outside the range goes on to the serializer instead.
        const qint64 key = integerOf(json);
        if (key >= std::numeric_limits<int>::min() && key <= std::numeric_limits<int>::max())
            return fromDayKey(int(key));
    }
    return wireSerializer().readDateTime(json).date();
}

} // namespace

ReportObject::ReportObject(const tk::JsonNode &json, const char *record) : m_reader(json, record), m_record(record) {}

// Takes the required reader as a member pointer, so presence is the sole difference between the
// two forms: a value that is there but of the wrong kind still fails and does not become none.
template<class T>
std::optional<T> ReportObject::ifPresent(std::string_view key, T (ReportObject::*read)(std::string_view))
{
    if (!optionalValue(key))
        return std::nullopt;
    return (this->*read)(key);
}

// Fetches the value first, so convert never sees a missing or null one.
template<class Read>
auto ReportObject::read(std::string_view key, Read &&convert)
{
    const tk::JsonNode json = value(key);
    try {
        return convert(json);
    } catch (const WireProblem &problem) {
        // The converter's message, such as "must be a number, got ...", gets its key here.
        fail(key, problem.text);
    }
}

tk::JsonNode ReportObject::value(std::string_view key)
{
    // Missing and null are told apart for the message alone. The value is dereferenced below, so
    // fail() must not return.
    const std::optional<tk::JsonNode> found = m_reader.find(key);
    if (!found)
        fail(key, "is missing");
    if (found->isNull())
        fail(key, "must not be null");
    return *found;
}

std::optional<tk::JsonNode> ReportObject::optionalValue(std::string_view key)
{
    std::optional<tk::JsonNode> found = m_reader.find(key);
    // Null is folded into none here, which lets callers test just for presence.
    if (found && found->isNull())
        return std::nullopt;
    return found;
}

qint64 ReportObject::integer(std::string_view key)
{
    return read(key, integerOf);
}

std::optional<qint64> ReportObject::optionalInteger(std::string_view key)
{
    return ifPresent(key, &ReportObject::integer);
}

double ReportObject::real(std::string_view key)
{
    return read(key, [](const tk::JsonNode &json) {
        // Integers pass as well, so 3 reads as 3.0.
        if (!json.isNumber())
            throw WireProblem{std::string("must be a number, got ") + jsonKindName(json)};
        return json.numberValue();
    });
}

// Shared by the plain and the repeated texts: the kind check is the same, and make decides how the
// UTF-8 becomes a QString.
QString ReportObject::textMadeBy(std::string_view key, QString (*make)(std::string_view utf8))
{
    return read(key, [make](const tk::JsonNode &json) {
        if (!json.isText())
            throw WireProblem{std::string("must be a text, got ") + jsonKindName(json)};
        return make(json.textValue());
    });
}

QString ReportObject::text(std::string_view key)
{
    return textMadeBy(key, &qStringOf);
}

std::optional<QString> ReportObject::optionalText(std::string_view key)
{
    return ifPresent(key, &ReportObject::text);
}

QString ReportObject::repeatedText(std::string_view key)
{
    // Differs from text() just in its maker, RepeatedTexts, meant for values that recur across a
    // report's rows.
    return textMadeBy(key, &RepeatedTexts::text);
}

std::optional<QString> ReportObject::optionalRepeatedText(std::string_view key)
{
    return ifPresent(key, &ReportObject::repeatedText);
}

bool ReportObject::boolean(std::string_view key)
{
    return read(key, [](const tk::JsonNode &json) {
        if (!json.isBool())
            throw WireProblem{std::string("must be a boolean, got ") + jsonKindName(json)};
        return json.boolValue();
    });
}

std::optional<bool> ReportObject::optionalBoolean(std::string_view key)
{
    return ifPresent(key, &ReportObject::boolean);
}

QDate ReportObject::date(std::string_view key)
{
    return read(key, dayOf);
}

DateSpan ReportObject::span(std::string_view key)
{
    // The inner object gets a reader of its own, named "span", so a bad start or end is reported
    // against the span.
    return nested(key, [](const tk::JsonNode &json) { return ReportObject(json, "span").startToEnd(); });
}

DateSpan ReportObject::startToEnd()
{
    // Read in its own statement so that a bad start is reported ahead of a bad end.
    const QDate start = date("start");
    return DateSpan(start, date("end"));
}

std::optional<DateSpan> ReportObject::optionalSpan(std::string_view key)
{
    return ifPresent(key, &ReportObject::span);
}

QDate reportDate(const tk::JsonNode &json, const char *what)
{
    try {
        // There is no value() step for a bare value, so null is refused here, with the same words
        // as for a field.
        if (json.isNull())
            throw WireProblem{"must not be null"};
        return dayOf(json);
    } catch (const WireProblem &problem) {
        // The path is empty because the value has no key; what names it instead.
        throw DecodeError(what, {}, problem.text);
    }
}

qint64 truncatedInteger(const tk::JsonNode &json, const char *what)
{
    try {
        // Null needs no test of its own: integerOf refuses it as not a number.
        return integerOf(json);
    } catch (const WireProblem &problem) {
        throw DecodeError(what, {}, problem.text);
    }
}

} // namespace oz::accounting
