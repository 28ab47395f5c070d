#pragma once
// Reading the records of books replies that are not table rows (quotes, purchase orders,
// catalog entries, price answers) with JsonReader, by the same wire rules as the rows: a
// date-time is a day key or ISO-8601 text (WireDateTime), a list of records reports the
// position of the one that failed, a saved record's id must come back as text, and an
// operation on one record sends {"id": id}.
//
//   const QDateTime date = r.required<WireDateTime>("date").value;
//   std::vector<Quote> quotes = recordsOf<Quote>(result, "quotes");
#include "accounting/src/data/row_decoding.h"
#include "accounting/src/data/wire_serializer.h"

#include "core/wire/json_reader.h"

#include <toolkit/json/json.h>

#include <QDateTime>
#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace oz::accounting {

struct WireDateTime {
    QDateTime value;
};

} // namespace oz::accounting

namespace oz {

template<>
struct JsonValue<accounting::WireDateTime> {
    static accounting::WireDateTime read(const tk::JsonNode &json)
    {
        return {accounting::wireSerializer().readDateTime(json.toJson())};
    }
};

} // namespace oz

namespace oz::accounting {

// A date-time under `key` that may be missing or null.
[[nodiscard]] inline std::optional<QDateTime> optionalDateTimeAt(const JsonReader &reader, std::string_view key)
{
    const std::optional<WireDateTime> value = reader.optional<WireDateTime>(key);
    return value ? std::optional(value->value) : std::nullopt;
}

// The records of a list result, each read by Record::fromJson; anything but a list fails.
template<class Record>
[[nodiscard]] std::vector<Record> recordsOf(const tk::JsonNode &json, const char *what)
{
    if (!json.isList())
        throw DecodeError(what, {}, std::string("must be a list, got ") + jsonKindName(json));
    std::vector<Record> records;
    records.reserve(json.size());
    for (const tk::JsonNode entry : json) {
        try {
            records.push_back(Record::fromJson(entry));
        } catch (const DecodeError &error) {
            throw error.within(std::string(what) + "[" + std::to_string(records.size()) + "]");
        }
    }
    return records;
}

// A table row nested under `key` of a record; missing or null gives none.
template<class Row>
[[nodiscard]] std::optional<Row> optionalRowAt(const JsonReader &reader, std::string_view key)
{
    const std::optional<tk::Json> json = reader.optional<tk::Json>(key);
    if (!json)
        return std::nullopt;
    try {
        return rowOf<Row>(*json);
    } catch (const DecodeError &error) {
        throw error.within(reader.path() + "." + std::string(key));
    }
}

// The parameters of an operation on one record: {"id": id}.
[[nodiscard]] tk::Json idArg(const QString &id);

// The id a save operation answers with; any other kind of result fails.
[[nodiscard]] QString savedIdOf(const tk::Json &result, const char *operation);

} // namespace oz::accounting
