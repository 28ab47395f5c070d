#pragma once
// Where a tax period stands with its return, as the tax pages and the dashboard word it: a
// period with a filed return is filed; an ended one waits to be filed, overdue once its due
// date has passed; a period still running is open.
//
//   label(periodStatus({.filed = false, .ended = true, .overdue = true}))   // "Overdue"
#include <QString>

namespace oz::accounting {

enum class TaxPeriodStatus { filed, overdue, toFile, open };

// What the status is decided from; a period works these out by today's date.
struct TaxPeriodFacts {
    bool filed = false;
    bool ended = false;
    bool overdue = false;

    friend bool operator==(const TaxPeriodFacts &, const TaxPeriodFacts &) = default;
};

[[nodiscard]] TaxPeriodStatus periodStatus(const TaxPeriodFacts &facts);

// "Filed", "Overdue", "To file" or "Open".
[[nodiscard]] QString label(TaxPeriodStatus status);

} // namespace oz::accounting
