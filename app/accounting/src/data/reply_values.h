#pragma once
// Reading books replies that are not table rows: an id or other text standing as a whole
// result and the numbers and days of the services' own reply records (lists of them are read by
// recordsOf, row_decoding.h), by the same wire rules as the rows. Numbers of minor units and
// counts take any JSON number, a real truncated toward zero; a day or date-time is a day key or
// ISO-8601 text (WireDateTime); a text result (a saved record's id) fails naming its operation;
// an operation on one record sends {"id": id}. A value of the wrong kind throws DecodeError.
//
//   QString id = textResult(result, "quotes.save");         // 42: DecodeError
//   qint64 amount = wholeNumber(reader, "amountMinor");     // 1500.0 is 1500
//   const QDateTime date = r.required<WireDateTime>("date").value;
#include "accounting/src/data/row_decoding.h"
#include "accounting/src/data/wire_serializer.h"

#include "core/wire/decode_error.h"
#include "core/wire/json_reader.h"

#include <toolkit/json/json.h>

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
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

// The result itself must be a text, such as the id a save answers with.
[[nodiscard]] QString textResult(const tk::Json &result, std::string_view operation);
// The result itself must be a number.
[[nodiscard]] qint64 wholeNumberResult(const tk::Json &result);

[[nodiscard]] qint64 wholeNumber(const JsonReader &reader, std::string_view key);
// Missing or null: `fallback`.
[[nodiscard]] qint64 wholeNumberOr(const JsonReader &reader, std::string_view key, qint64 fallback);
// Missing or null: none.
[[nodiscard]] std::optional<qint64> optionalWholeNumber(const JsonReader &reader, std::string_view key);
[[nodiscard]] QDate wireDay(const JsonReader &reader, std::string_view key);
// Bytes sent as standard Base64 text with padding; other text fails.
[[nodiscard]] QByteArray base64Bytes(const JsonReader &reader, std::string_view key);

// Ids grouped under an id, such as the groups of each product: an object whose every value is a
// list of texts. A key the reply leaves out has no ids.
using TextListMap = QHash<QString, QStringList>;
[[nodiscard]] TextListMap textListMapOf(const tk::Json &result, const char *what);

// A date-time under `key` that may be missing or null.
[[nodiscard]] inline std::optional<QDateTime> optionalDateTimeAt(const JsonReader &reader, std::string_view key)
{
    const std::optional<WireDateTime> value = reader.optional<WireDateTime>(key);
    return value ? std::optional(value->value) : std::nullopt;
}

// A table row nested under `key` of a record; missing or null gives none.
template<class Row>
[[nodiscard]] std::optional<Row> optionalRowAt(const JsonReader &reader, std::string_view key)
{
    const std::optional<tk::JsonNode> json = reader.find(key);
    if (!json || json->isNull())
        return std::nullopt;
    try {
        return rowOf<Row>(*json);
    } catch (const DecodeError &error) {
        throw error.within(reader.path() + "." + std::string(key));
    }
}

// The parameters of an operation on one record: {"id": id}.
[[nodiscard]] tk::Json idArg(const QString &id);

} // namespace oz::accounting
