/*
 * Holds the arithmetic that keeps counts inside the 64-bit range by stopping at its ends, and
 * reads a JSON object of counts into an ordered list.
 */
#include "core/wire/record_rules.h"

#include <cmath>
#include <limits>

namespace oz {

qint64 saturatingInteger(double value)
{
    constexpr auto kMin = std::numeric_limits<qint64>::min();
    constexpr auto kMax = std::numeric_limits<qint64>::max();
    // NaN compares false with both bounds below and would reach the cast, which is undefined for
    // it.
    if (std::isnan(value))
        return 0;
    if (value <= double(kMin))
        return kMin;
    if (value >= double(kMax)) // 2^63: the first double past the range
        return kMax;
    return qint64(value);
}

qint64 saturatingAdd(qint64 a, qint64 b)
{
    qint64 sum = 0;
    if (!__builtin_add_overflow(a, b, &sum))
        return sum;
    // Overflow needs operands of the same sign, so b alone tells which end was passed.
    return b > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
}

qint64 saturatingSubtract(qint64 a, qint64 b)
{
    qint64 difference = 0;
    if (!__builtin_sub_overflow(a, b, &difference))
        return difference;
    // Subtracting a negative can only pass the top: 0 minus the minimum gives the maximum.
    return b < 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
}

CountMap requiredCountMap(const JsonReader &reader, std::string_view key)
{
    const JsonReader counts = reader.object(key);
    CountMap map;
    for (const auto &[name, value] : counts.json().members())
        map.emplace_back(qStringOf(name), counts.as<qint64>(name, value));
    return map;
}

} // namespace oz
