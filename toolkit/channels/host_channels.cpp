#include "toolkit/channels/host_channels.h"

#include <algorithm>
#include <cmath>

namespace tk::host {

bool isPreferenceValue(const Json &value)
{
    if (value.is_string() || value.is_boolean() || value.is_number_integer())
        return true;
    // JSON has no text for infinities and NaN: they would read back as null.
    if (value.is_number_float())
        return std::isfinite(value.get<double>());
    return value.is_array() && std::all_of(value.begin(), value.end(), [](const Json &item) { return item.is_string(); });
}

} // namespace tk::host
