#pragma once
// The tags a stock note may carry and what the screens show of them. A write-off's note starts
// with "[WRITEOFF:CODE]" and the user's words; a batch's note may hold "[BATCH:supplier=…,
// po=…,cost=…,expiry=…]", written by the receiving side and only read here. Pure functions.
#include "core/wire/date_time.h"

#include <QString>

#include <optional>

namespace oz {

// What a stock movement's note reads as: a write-off tag becomes its reason's label
// ("Damaged · torn edge", an unknown code as written), a leading batch tag is dropped, any
// other note is shown trimmed; none for a note with nothing to show. A note that runs over
// several lines after its tag is shown whole.
[[nodiscard]] std::optional<QString> fmtTransactionNote(const QString &note);

// The note without its batch tags and the blanks after them, trimmed.
[[nodiscard]] QString stripBatchTag(const QString &note);

enum class ExpiryState { fresh, expiringSoon, expired };

// What the first batch tag of a note says; none without such a tag.
struct BatchMeta {
    std::optional<QString> supplier;
    std::optional<QString> po;
    std::optional<QString> cost;
    std::optional<QString> expiry;

    [[nodiscard]] static std::optional<BatchMeta> fromNote(const QString &note);
    [[nodiscard]] bool isEmpty() const { return !supplier && !po && !cost && !expiry; }

    friend bool operator==(const BatchMeta &, const BatchMeta &) = default;
};

// An expiry written year-month-day is expired once its local midnight has passed (so on the
// day itself), expiring soon within 90 whole days; anything that does not read as such a date
// is fresh. Out-of-range months and days roll over, as a calendar counts on.
[[nodiscard]] ExpiryState expiryStateOf(const QString &expiry, const DateTime &now);
// Every "yyyy-MM-dd" in the value written "dd/MM/yyyy"; the rest as written.
[[nodiscard]] QString expiryText(const QString &expiry);

} // namespace oz
