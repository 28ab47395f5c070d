#pragma once
// The small-area table as the pricing settings dialog reads and writes it: texts of two
// columns per row, made from the stored points and read back into points on save.
#include "accounting/src/intents/catalog_intents.h"

#include <QString>

#include <optional>
#include <vector>

namespace oz::accounting {

struct MultiplierRowTexts {
    QString area;
    QString multiplier;
};

// A whole number without decimals ("1"), anything else in its shortest decimal form ("0.25").
[[nodiscard]] QString multiplierPointText(double value);

// The rows in order as points, rows with neither number left out, nothing sorted or checked
// against a range; none when a row holds one number only. Commas are ignored ("1,000" is
// 1000); a blank or unreadable text is no number.
[[nodiscard]] std::optional<std::vector<MultiplierPoint>> multiplierPointsOf(const std::vector<MultiplierRowTexts> &rows);

} // namespace oz::accounting
