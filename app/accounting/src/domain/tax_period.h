#pragma once
// One tax period of the books: its days, when its return is due, and the return filed for it.
#include "accounting/src/data/date_span.h"
#include "accounting/src/data/schema/tax_return.h"
#include "accounting/src/domain/tax_period_status.h"

#include <toolkit/json/json.h>

#include <QDate>

#include <optional>

namespace oz::accounting {

struct TaxPeriod {
    DateSpan span; // both days included
    QDate dueDate; // of the return and its payment
    std::optional<TaxReturn> filed;

    // Throws DecodeError on a missing or mistyped key.
    [[nodiscard]] static TaxPeriod fromJson(const tk::Json &json);

    // By today's local date: a period that ends today has not ended, and a return due today
    // is not overdue yet. A filed period is never overdue.
    [[nodiscard]] bool hasEnded() const;
    [[nodiscard]] bool isOverdue() const;
    // Filed, overdue, to file or open, by the same facts.
    [[nodiscard]] TaxPeriodStatus status() const;

    friend bool operator==(const TaxPeriod &, const TaxPeriod &) = default;
};

} // namespace oz::accounting
