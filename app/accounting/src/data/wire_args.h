#pragma once
// Parameters of books requests built by the wire rules, and the one reply shape of plain
// numbers: a span goes as {"start", "end"} day keys (both days included), an optional day as
// its day key or null, and an object of numbers (stock on hand by product or warehouse)
// comes back as reals under the same keys in the same order.
#include "accounting/src/data/date_span.h"

#include <toolkit/json/json.h>

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace oz::accounting {

using DoubleMap = std::vector<std::pair<QString, double>>;

[[nodiscard]] tk::Json spanArg(const DateSpan &span);
// The parameters of a request that takes only a span: {"span": spanArg(span)}.
[[nodiscard]] tk::Json spanParameters(const DateSpan &span);
[[nodiscard]] tk::Json optDayArg(const std::optional<QDate> &day);
// A text or null.
[[nodiscard]] tk::Json optTextArg(const std::optional<QString> &text);
// A list of texts (ids), in order.
[[nodiscard]] tk::Json textListArg(const QStringList &texts);
// A text as typed, trimmed; null when nothing is left.
[[nodiscard]] tk::Json trimmedTextArg(const QString &text);
// Throws DecodeError unless the value is an object whose every value is a number.
[[nodiscard]] DoubleMap doubleMapOf(const tk::Json &json);

} // namespace oz::accounting
