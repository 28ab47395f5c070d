#pragma once
// The plain values of books replies that no row type reads: an id or other text standing as a
// whole result, and the numbers and days of the services' own reply records. Numbers
// of minor units and counts take any JSON number, a real truncated toward zero; a day is a day
// key or ISO-8601 text. A value of the wrong kind throws DecodeError.
//
//   QString id = textResult(result);                        // 42: DecodeError
//   qint64 amount = wholeNumber(reader, "amountMinor");     // 1500.0 is 1500
#include "accounting/src/data/row_decoding.h"

#include "core/wire/decode_error.h"
#include "core/wire/json_reader.h"

#include <toolkit/json/json.h>

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace oz::accounting {

// The result itself must be a text.
[[nodiscard]] QString textResult(const tk::Json &result);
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

// A result that must be a list, each entry read by `decode`; a failing entry reports its
// position under `what`.
template <class Decode>
[[nodiscard]] auto recordsOf(const tk::Json &result, const char *what, Decode decode)
{
    using Record = std::decay_t<decltype(decode(result))>;
    requireList(result, what);
    std::vector<Record> records;
    records.reserve(result.size());
    for (const tk::Json &entry : result) {
        try {
            records.push_back(decode(entry));
        } catch (const DecodeError &error) {
            throw error.within(std::string(what) + "[" + std::to_string(records.size()) + "]");
        }
    }
    return records;
}

} // namespace oz::accounting
