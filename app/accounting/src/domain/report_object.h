#pragma once
// Reading one JSON object of a report reply by the reports' conventions: integers from any
// number (truncated toward zero), dates as day keys or ISO-8601 text, spans as {"start", "end"},
// texts and booleans exactly so, nested rows through their fromJson. A missing or ill-typed
// value throws DecodeError naming the record and the key, so a report decodes whole or not at
// all. The object is a node of the parsed reply, read in place through a JsonReader: where a key
// repeats the last one counts, and a reply in the expected key order is read in one pass.
//
//   ReportObject object(json, "TrialBalanceRow");
//   TrialBalanceRow row{.account = object.row<Account>("account"), .debit = object.integer("debit"), ...};
#include "accounting/src/data/date_span.h"
#include "accounting/src/data/row_decoding.h"
#include "accounting/src/data/schema/books_row.h"

#include "core/wire/decode_error.h"
#include "core/wire/enum_names.h"
#include "core/wire/json_reader.h"

#include <toolkit/json/json_node.h>

#include <QDate>
#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace oz::accounting {

class ReportObject final
{
public:
    // Throws DecodeError unless `json` is an object. `record` names it in failures; it is a
    // string literal, kept as it is.
    ReportObject(const tk::JsonNode &json, const char *record);

    [[nodiscard]] qint64 integer(std::string_view key);
    // None when missing or null.
    [[nodiscard]] std::optional<qint64> optionalInteger(std::string_view key);
    [[nodiscard]] double real(std::string_view key);
    [[nodiscard]] QString text(std::string_view key);
    [[nodiscard]] std::optional<QString> optionalText(std::string_view key);
    // A text that many records of the reply carry alike (an account's code, an entry's number):
    // read through the open RepeatedTexts, so the records share one copy of it.
    [[nodiscard]] QString repeatedText(std::string_view key);
    [[nodiscard]] std::optional<QString> optionalRepeatedText(std::string_view key);
    [[nodiscard]] bool boolean(std::string_view key);
    [[nodiscard]] std::optional<bool> optionalBoolean(std::string_view key);
    [[nodiscard]] QDate date(std::string_view key);
    [[nodiscard]] DateSpan span(std::string_view key);
    [[nodiscard]] std::optional<DateSpan> optionalSpan(std::string_view key);
    // The span of this object's own "start" and "end" dates.
    [[nodiscard]] DateSpan startToEnd();

    // An enumeration value by its exact name.
    template<NamedEnum E>
    [[nodiscard]] E enumValue(std::string_view key)
    {
        const std::string name = text(key).toStdString();
        if (const std::optional<E> value = enumFromName<E>(name))
            return *value;
        fail(key, "has no " + std::string(EnumNames<E>::kType) + " named \"" + name + "\"");
    }

    // The value under the key, present and not null.
    [[nodiscard]] tk::JsonNode value(std::string_view key);
    // The value under the key, or none when it is missing or null.
    [[nodiscard]] std::optional<tk::JsonNode> optionalValue(std::string_view key);

    // A books row under the key, read by the row's fromJson with the wire serializer.
    template<class Row>
    [[nodiscard]] Row row(std::string_view key)
    {
        return nested(key, &rowOf<Row>);
    }
    template<class Row>
    [[nodiscard]] std::optional<Row> optionalRow(std::string_view key)
    {
        if (!optionalValue(key))
            return std::nullopt;
        return row<Row>(key);
    }

    // A record of the reports under the key, read by `decode(const tk::JsonNode &)`.
    template<class Decode>
    [[nodiscard]] auto nested(std::string_view key, Decode &&decode)
    {
        const tk::JsonNode json = value(key);
        try {
            return invokeDecoder(decode, json);
        } catch (const DecodeError &error) {
            throw error.within(std::string(m_record) + "." + std::string(key));
        }
    }

    // The same, or none when the key is missing or null.
    template<class Decode>
    [[nodiscard]] auto optionalNested(std::string_view key, Decode &&decode) -> std::optional<DecodedType<Decode>>
    {
        if (!optionalValue(key))
            return std::nullopt;
        return nested(key, decode);
    }

    // The list under the key, each entry read by `decode(const tk::JsonNode &)`.
    template<class Decode>
    [[nodiscard]] auto list(std::string_view key, Decode &&decode)
    {
        return recordsOf(value(key), std::string(m_record) + "." + std::string(key), decode);
    }

    [[noreturn]] void fail(std::string_view key, const std::string &problem) const { m_reader.fail(key, problem); }

private:
    // `read` of the key, or none when it is missing or null.
    template<class T>
    [[nodiscard]] std::optional<T> ifPresent(std::string_view key, T (ReportObject::*read)(std::string_view));
    template<class Read>
    [[nodiscard]] auto read(std::string_view key, Read &&convert);
    [[nodiscard]] QString textMadeBy(std::string_view key, QString (*make)(std::string_view utf8));

    JsonReader m_reader;
    const char *m_record;
};

// A date from a day key or ISO-8601 text; DecodeError naming `what` for anything else.
[[nodiscard]] QDate reportDate(const tk::JsonNode &json, const char *what);

// Integers from any JSON number, truncated toward zero; DecodeError for anything else.
[[nodiscard]] qint64 truncatedInteger(const tk::JsonNode &json, const char *what);

// The three figures the reports give for a period or a project: "revenue", "costOfSales" and
// "expenses", into the members of those names.
template<class Figures>
void readSalesFigures(ReportObject &object, Figures &figures)
{
    figures.revenue = object.integer("revenue");
    figures.costOfSales = object.integer("costOfSales");
    figures.expenses = object.integer("expenses");
}

} // namespace oz::accounting
