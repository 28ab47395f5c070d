#pragma once
// How the production and project reports turn the server's figures into what they show: reals
// written in full, truncated percentages and shares, the wedges of a ring chart, and the colour
// rules of utilisation and ranking.
#include "states/printer_state.h"

#include <QRgb>
#include <QString>

#include <vector>

namespace oz {

// The shortest decimal that reads back to the same value, always with a fractional part:
// 87.5 gives "87.5", forty gives "40.0".
[[nodiscard]] QString realInFull(double value);
// Cut towards zero to a whole number.
[[nodiscard]] qint64 truncatedValue(double value);
// The truncated share of `count` in `total` as a percentage, with "%"; "0%" when total is 0.
[[nodiscard]] QString shareText(qint64 count, qint64 total);

// One wedge of a ring, in radians, clockwise from 12 o'clock.
struct RingWedge {
    double start = 0;
    double sweep = 0;
    friend bool operator==(const RingWedge &, const RingWedge &) = default;
};
// One wedge per count, each starting where the one before ended; none when the counts sum to 0.
[[nodiscard]] std::vector<RingWedge> ringWedges(const std::vector<qint64> &counts);

// A printer's utilisation colour: red below 40, amber below 70, green from 70.
[[nodiscard]] QRgb utilisationColour(qint64 percent);
// A ranked printer's colour: amber below 85, green from 85.
[[nodiscard]] QRgb rankingColour(qint64 percent);
// The five most utilised printers, highest first; equals keep the server's order.
[[nodiscard]] std::vector<PrinterUtilizationData> rankedByUtilisation(const std::vector<PrinterUtilizationData> &rows);

} // namespace oz
