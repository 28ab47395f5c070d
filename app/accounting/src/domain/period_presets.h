#pragma once
// The standard periods that reports and registers offer: this and last month, quarter and
// financial year, and the last 90 days, each a span of whole days counted from today.
#include "accounting/src/data/date_span.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace oz::accounting {

struct PeriodPreset {
    QString label;
    DateSpan span;

    friend bool operator==(const PeriodPreset &, const PeriodPreset &) = default;
};

// The seven periods around `today` for a financial year starting in `fiscalYearStartMonth`
// (1 to 12), in the order a period menu lists them.
[[nodiscard]] std::vector<PeriodPreset> periodPresets(QDate today, int fiscalYearStartMonth);
// The same around today's local date.
[[nodiscard]] std::vector<PeriodPreset> periodPresets(int fiscalYearStartMonth);

// The first preset whose start and end both equal the span's, or none.
[[nodiscard]] std::optional<PeriodPreset> presetMatching(const std::vector<PeriodPreset> &presets, const DateSpan &span);

} // namespace oz::accounting
