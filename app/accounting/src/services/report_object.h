#pragma once
// Reading one JSON object of a report reply by the reports' conventions: integers from any
// number (truncated toward zero), dates as day keys or ISO-8601 text, spans as {"start", "end"},
// texts and booleans exactly so, nested rows through their fromJson. A missing or ill-typed
// value throws DecodeError naming the record and the key, so a report decodes whole or not at
// all. Keys are looked for first after the previous one, so a reply in the expected order is
// read in one pass.
//
//   ReportObject object(json, "TrialBalanceRow");
//   TrialBalanceRow row{.account = object.row<Account>("account"), .debit = object.integer("debit"), ...};
#include "accounting/src/data/row_decoding.h"
#include "accounting/src/data/schema/books_row.h"
#include "accounting/src/domain/date_span.h"

#include "core/wire/decode_error.h"
#include "core/wire/enum_names.h"

#include <toolkit/json/json.h>

#include <QDate>
#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace oz::accounting {

class ReportObject final
{
public:
    // Throws DecodeError unless `json` is an object. `record` names it in failures; it is a
    // string literal, kept as it is.
    ReportObject(const tk::Json &json, const char *record);

    [[nodiscard]] qint64 integer(std::string_view key);
    // None when missing or null.
    [[nodiscard]] std::optional<qint64> optionalInteger(std::string_view key);
    [[nodiscard]] double real(std::string_view key);
    [[nodiscard]] QString text(std::string_view key);
    [[nodiscard]] std::optional<QString> optionalText(std::string_view key);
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
    [[nodiscard]] const tk::Json &value(std::string_view key);
    // The value under the key, or null when it is missing or null.
    [[nodiscard]] const tk::Json *optionalValue(std::string_view key);

    // A books row under the key, read by the row's fromJson with the wire serializer.
    template<class Row>
    [[nodiscard]] Row row(std::string_view key)
    {
        return nested(key, [](const tk::Json &json) { return rowOf<Row>(json); });
    }
    template<class Row>
    [[nodiscard]] std::optional<Row> optionalRow(std::string_view key)
    {
        if (!optionalValue(key))
            return std::nullopt;
        return row<Row>(key);
    }

    // A record of the reports under the key, read by `decode(const tk::Json &)`.
    template<class Decode>
    [[nodiscard]] auto nested(std::string_view key, Decode &&decode)
    {
        const tk::Json &json = value(key);
        try {
            return decode(json);
        } catch (const DecodeError &error) {
            throw error.within(std::string(m_record) + "." + std::string(key));
        }
    }

    // The same, or none when the key is missing or null.
    template<class Decode>
    [[nodiscard]] auto optionalNested(std::string_view key, Decode &&decode) -> std::optional<decltype(decode(tk::Json()))>
    {
        if (!optionalValue(key))
            return std::nullopt;
        return nested(key, decode);
    }

    // The list under the key, each entry read by `decode(const tk::Json &)`.
    template<class Decode>
    [[nodiscard]] auto list(std::string_view key, Decode &&decode)
    {
        return listOf(value(key), std::string(m_record) + "." + std::string(key), decode);
    }

    [[noreturn]] void fail(std::string_view key, const std::string &problem) const;

    // A list whose entries are read by `decode`; a failing entry reports its position.
    template<class Decode>
    [[nodiscard]] static auto listOf(const tk::Json &json, const std::string &what, Decode &&decode)
    {
        requireList(json, what.c_str());
        std::vector<decltype(decode(json))> items;
        items.reserve(json.size());
        for (const tk::Json &entry : json) {
            try {
                items.push_back(decode(entry));
            } catch (const DecodeError &error) {
                throw error.within(what + "[" + std::to_string(items.size()) + "]");
            }
        }
        return items;
    }

private:
    // `read` of the key, or none when it is missing or null.
    template<class T>
    [[nodiscard]] std::optional<T> ifPresent(std::string_view key, T (ReportObject::*read)(std::string_view));
    template<class Read>
    [[nodiscard]] auto read(std::string_view key, Read &&convert);

    // The value under the key, looked for first after the last one found; null when missing.
    [[nodiscard]] const tk::Json *find(std::string_view key);

    const tk::Json::object_t &m_members;
    const char *m_record;
    std::size_t m_next = 0;
};

// A date from a day key or ISO-8601 text; DecodeError naming `what` for anything else.
[[nodiscard]] QDate reportDate(const tk::Json &json, const char *what);

// Integers from any JSON number, truncated toward zero; DecodeError for anything else.
[[nodiscard]] qint64 truncatedInteger(const tk::Json &json, const char *what);

} // namespace oz::accounting
