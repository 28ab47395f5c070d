#pragma once
// One period of the cost ratio chart: its labels, its sales, and its costs per a fixed amount of
// sales (none when the period sold nothing, so there is nothing to measure against).
#include <QString>
#include <QtGlobal>

#include <optional>

namespace oz::accounting {

struct RatioPoint {
    QString label;
    QString title;
    qint64 sales = 0;
    std::optional<qint64> costPerSales;
    std::optional<qint64> otherPerSales;

    friend bool operator==(const RatioPoint &, const RatioPoint &) = default;
};

} // namespace oz::accounting
