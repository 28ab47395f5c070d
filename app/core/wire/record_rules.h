#pragma once
// Rules that the summary records of dashboards, attendance and reports share, on top of
// JsonReader: nested records reported from where they sit, lists of records that are empty when
// missing, numbers truncated to integers, minute durations and ordered maps of counts.
//
//   AdminOverview{ .pipeline = requiredRecord<AdminPipeline>(r, "pipeline"),
//                  .topClients = recordList<ClientSummary>(r, "topClients"),
//                  .shiftCount = r.defaulted<TruncatedInteger>("shiftCount", {}).value };
#include "core/wire/json_reader.h"

#include <QtCore/QString>

#include <chrono>
#include <numeric>
#include <optional>
#include <utility>
#include <vector>

namespace oz {

// The object under `key`, decoded by Record::fromJson; missing, null or not an object fails.
template<class Record>
[[nodiscard]] Record requiredRecord(const JsonReader &reader, std::string_view key)
{
    const JsonReader nested = reader.object(key);
    try {
        return Record::fromJson(nested.json());
    } catch (const DecodeError &error) {
        throw error.within(nested.path());
    }
}

// The object under `key` decoded by Record::fromJson, or none when missing or null.
template<class Record>
[[nodiscard]] std::optional<Record> optionalRecord(const JsonReader &reader, std::string_view key)
{
    const std::optional<JsonReader> nested = reader.optionalObject(key);
    if (!nested)
        return std::nullopt;
    try {
        return Record::fromJson(nested->json());
    } catch (const DecodeError &error) {
        throw error.within(nested->path());
    }
}

// The list under `key`, each entry an object decoded by Record::fromJson; missing or null gives
// an empty list.
template<class Record>
[[nodiscard]] std::vector<Record> recordList(const JsonReader &reader, std::string_view key)
{
    return reader.optionalList(key, [](const tk::JsonNode &entry) { return Record::fromJson(entry); });
}

// "An integer from a number": any JSON number, its fraction dropped toward zero (2.9 gives 2).
// A real beyond the integer range stops at its end rather than being undefined.
struct TruncatedInteger {
    qint64 value = 0;
};

[[nodiscard]] qint64 saturatingInteger(double value);

template<>
struct JsonValue<TruncatedInteger> {
    static TruncatedInteger read(const tk::JsonNode &json)
    {
        if (json.kind() == tk::JsonKind::integer)
            return {json.integerValue()};
        return {saturatingInteger(JsonValue<double>::read(json))};
    }
};

// A duration object: {"inMinutes": <number>}, whole minutes; other keys are ignored.
template<>
struct JsonValue<std::chrono::minutes> {
    static std::chrono::minutes read(const tk::JsonNode &json)
    {
        if (!json.isObject())
            throwWrongKind("a duration object", json);
        const std::optional<tk::JsonNode> minutes = json.find("inMinutes");
        if (!minutes || !minutes->isNumber())
            throw WireProblem{"must hold a number under \"inMinutes\""};
        return std::chrono::minutes(JsonValue<TruncatedInteger>::read(*minutes).value);
    }
};

// a + b, stopping at the ends of the range: counts the server sends may be anything.
[[nodiscard]] qint64 saturatingAdd(qint64 a, qint64 b);
// a - b, stopping at the ends of the range.
[[nodiscard]] qint64 saturatingSubtract(qint64 a, qint64 b);

// The sum of one integer field over rows: sumOf(tasks, &TaskSummary::unreadCount).
template<class Row, class Field>
[[nodiscard]] qint64 sumOf(const std::vector<Row> &rows, Field Row::*field)
{
    return std::accumulate(rows.begin(), rows.end(), qint64(0),
                           [field](qint64 sum, const Row &row) { return saturatingAdd(sum, qint64(row.*field)); });
}

// A JSON object of counts, keys kept in the order received.
using CountMap = std::vector<std::pair<QString, qint64>>;

[[nodiscard]] CountMap requiredCountMap(const JsonReader &reader, std::string_view key);

} // namespace oz
